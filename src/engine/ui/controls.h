#pragma once

#include <set>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/event_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

/// An element the player works with a pointer: it can be switched off, and tints its graphic while
/// hovered, pressed or off.
class Control : public Component, public PointerTarget {
public:
    bool interactable = true;
    /// The graphic tinted; by default the first on the same object.
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.94f, 0.94f, 0.94f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static void Describe(Type<Control>& type);

    void SetInteractable(bool value);
    bool IsPressed() const { return !_pressing.empty(); }
    bool IsHovered() const { return !_hovering.empty(); }

    bool TakesPointerEvent(PointerEventType type) const override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnLateFrame() override { ApplyTint(); }
    void OnDisable() override;
    /// What a subclass takes besides down, up, enter and exit.
    virtual bool TakesMore(PointerEventType) const { return false; }
    void ApplyTint();

private:
    std::set<int> _pressing;
    std::set<int> _hovering;
};

/// A button: a click on it while it is interactable runs its calls.
class Button : public Control {
public:
    EventList<> onClick;
    /// Raised on each click, before the wired calls.
    Event<> OnClickEvent;

    static void Describe(Type<Button>& type);
    /// Acts as if clicked, when interactable.
    void Press();

    void OnPointerClick(const PointerEventData& data) override;

protected:
    bool TakesMore(PointerEventType type) const override { return type == PointerEventType::PointerClick; }
};

/// A value between two limits, set by pressing or dragging along the slider; it shows the value by
/// filling one rectangle and moving another.
class Slider : public Control {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    /// Stretches from the start to the value.
    Ref<RectTransform> fillRect;
    /// Sits at the value; its parent's rectangle is the track the pointer moves along.
    Ref<RectTransform> handleRect;
    EventList<float> onValueChanged;
    /// Raised on each change of the value, before the wired calls.
    Event<float> OnValueChangedEvent;

    static void Describe(Type<Slider>& type);

    float GetValue() const { return value; }
    /// Sets the value, kept within the limits (and whole), and tells the listeners when it changed.
    void SetValue(float newValue);
    /// The same, telling no one.
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void OnCreate() override;
    bool TakesMore(PointerEventType type) const override;

private:
    float Constrain(float newValue) const;
    void Set(float newValue, bool notify);
    void ShowValue();
    void FollowPointer(Vector2 screenPoint);
    Rect Track() const;
};

template <>
struct EnumNames<Slider::Direction> {
    static constexpr std::pair<const char*, Slider::Direction> values[] = {
        {"LeftToRight", Slider::Direction::LeftToRight},
        {"RightToLeft", Slider::Direction::RightToLeft},
        {"BottomToTop", Slider::Direction::BottomToTop},
        {"TopToBottom", Slider::Direction::TopToBottom}};
};
