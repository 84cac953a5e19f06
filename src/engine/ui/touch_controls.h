#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/type.h"
#include "engine/ui/controls.h"
#include "engine/ui/pointer_events.h"

/// The on-screen controls read by name: buttons and axes held by any number of fingers at once, and the
/// keys and mouse bound to the same names.
class TouchControls {
public:
    static bool GetButtonDown(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    /// Movement axes ("Horizontal", "Vertical") from -1 to 1; look axes ("Mouse X", "Mouse Y") as this
    /// frame's movement.
    static float GetAxis(std::string_view name);

    /// For the on-screen controls: a finger holds a button, or lets it go.
    static void Press(std::string_view name, int pointerId);
    static void Release(std::string_view name, int pointerId);
    /// For a button hidden under its fingers, in the middle of a frame whose readers may have looked
    /// already: lets them go at once, and reports the release with the next frame's, so that none misses it.
    static void ReleaseAtNextFrame(std::string_view name, int pointerId);
    /// A held axis value (a stick), kept until changed.
    static void SetAxis(std::string_view name, float value);
    /// Movement that counts for this frame only (a look drag).
    static void AddAxisDelta(std::string_view name, float delta);
    /// Forgets last frame's presses, releases and movement; the interface calls it as the frame starts.
    static void BeginFrame();
};

/// A key named as content names it, checked when the content is read.
struct BoundKey {
    std::string name;
};

template <>
struct FieldReader<BoundKey> {
    static void Read(const Node& node, FieldContext& context, BoundKey& out);
};

/// Keys and mouse buttons that count as the on-screen controls of the same names while it is enabled.
class TouchBindings : public Component {
public:
    struct ButtonBinding {
        std::string name;
        std::vector<BoundKey> keys;
        /// Mouse buttons count only while the cursor is locked: a free mouse is a finger.
        std::vector<MouseButton> mouseButtons;

        static void Describe(Type<ButtonBinding>& type);
    };
    struct AxisBinding {
        std::string name;
        std::vector<BoundKey> positive;
        std::vector<BoundKey> negative;
        /// An axis of the engine's input added in (the locked mouse's "Mouse X"), times the scale.
        std::string inputAxis;
        float scale = 1;

        static void Describe(Type<AxisBinding>& type);
    };

    std::vector<ButtonBinding> buttons;
    std::vector<AxisBinding> axes;

    static void Describe(Type<TouchBindings>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A stick: a finger that lands on it steers two axes by how far it moves from where it landed (or from
/// the stick's centre), up to `radius`.
class TouchStick : public Component, public PointerTarget {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    /// How far the finger moves for a full deflection, in canvas units.
    float radius = 80;
    /// Deflections below this share count as none.
    float deadZone = 0.1f;
    /// The stick appears where the thumb lands instead of staying in place.
    bool floating = true;
    /// The ring that moves to the thumb, and the knob that follows it inside.
    Ref<RectTransform> background;
    Ref<RectTransform> knob;

    static void Describe(Type<TouchStick>& type);

    Vector2 Value() const { return _value; }
    bool TakesPointerEvent(PointerEventType type) const override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    float Scale() const;
    void Steer(Vector2 screenPoint);
    void Let();

    int _finger = NoFinger;
    Vector2 _centre{0};
    Vector2 _value{0};
    Vector2 _restingPosition{0};
    static constexpr int NoFinger = -1000;
};

/// An area where dragging fingers look around: their movement feeds the look axes.
class TouchLookArea : public Component, public PointerTarget {
public:
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    /// Axis units per canvas unit of finger movement.
    float sensitivity = 0.1f;

    static void Describe(Type<TouchLookArea>& type);

    bool TakesPointerEvent(PointerEventType type) const override;
    void OnDrag(const PointerEventData& data) override;
};

/// A named on-screen button ("Interact", "Jump", "Drop"): held while any finger that went down on it stays.
class TouchButton : public Control {
public:
    std::string buttonName;

    static void Describe(Type<TouchButton>& type);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    std::set<int> _fingers;
};

template <>
struct EnumNames<MouseButton> {
    static constexpr std::pair<const char*, MouseButton> values[] = {
        {"Left", MouseButton::Left}, {"Right", MouseButton::Right}, {"Middle", MouseButton::Middle}};
};
