#pragma once

#include <functional>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/scene/type.h"

/// The kinds of pointer event an interface element can take.
enum class PointerEventType {
    PointerDown,
    PointerUp,
    PointerClick,
    PointerEnter,
    PointerExit,
    BeginDrag,
    Drag,
    EndDrag
};

/// What an element hears of one pointer: which finger or mouse button, where it is and was pressed, and
/// how far it moved this frame, in screen pixels from the lower left.
struct PointerEventData {
    int pointerId = 0;
    MouseButton button = MouseButton::Left;
    Vector2 position{0};
    Vector2 pressPosition{0};
    Vector2 delta{0};
    /// The object the pointer went down on, and the one it is over now.
    Ref<SceneObject> pressObject;
    Ref<SceneObject> hoverObject;
};

/// A component that takes pointer events. Those it does not take go on to its object's parents.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual bool TakesPointerEvent(PointerEventType type) const = 0;

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    /// Up over the element it went down on.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

/// Calls, wired in content or added in code, for chosen pointer events on its element.
class EventTrigger : public Component, public PointerTarget {
public:
    struct Entry {
        PointerEventType event = PointerEventType::PointerClick;
        EventList<> calls;
        std::vector<std::function<void(const PointerEventData&)>> listeners;

        static void Describe(Type<Entry>& type);
    };

    std::vector<Entry> triggers;

    static void Describe(Type<EventTrigger>& type);
    /// An entry for one kind of event with one listener, which receives the event's data.
    static Entry MakeEntry(PointerEventType event, std::function<void(const PointerEventData&)> listener);

    bool TakesPointerEvent(PointerEventType type) const override;
    void OnPointerDown(const PointerEventData& data) override { Fire(PointerEventType::PointerDown, data); }
    void OnPointerUp(const PointerEventData& data) override { Fire(PointerEventType::PointerUp, data); }
    void OnPointerClick(const PointerEventData& data) override { Fire(PointerEventType::PointerClick, data); }
    void OnPointerEnter(const PointerEventData& data) override { Fire(PointerEventType::PointerEnter, data); }
    void OnPointerExit(const PointerEventData& data) override { Fire(PointerEventType::PointerExit, data); }
    void OnBeginDrag(const PointerEventData& data) override { Fire(PointerEventType::BeginDrag, data); }
    void OnDrag(const PointerEventData& data) override { Fire(PointerEventType::Drag, data); }
    void OnEndDrag(const PointerEventData& data) override { Fire(PointerEventType::EndDrag, data); }

private:
    void Fire(PointerEventType type, const PointerEventData& data);
};

template <>
struct EnumNames<PointerEventType> {
    static constexpr std::pair<const char*, PointerEventType> values[] = {
        {"PointerDown", PointerEventType::PointerDown},
        {"PointerUp", PointerEventType::PointerUp},
        {"PointerClick", PointerEventType::PointerClick},
        {"PointerEnter", PointerEventType::PointerEnter},
        {"PointerExit", PointerEventType::PointerExit},
        {"BeginDrag", PointerEventType::BeginDrag},
        {"Drag", PointerEventType::Drag},
        {"EndDrag", PointerEventType::EndDrag}};
};
