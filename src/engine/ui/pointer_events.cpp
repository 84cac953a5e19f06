/*
 * Lets an element react to chosen pointer events: each On... handler passes its kind to Fire,
 * which runs the matching entries, while TakesPointerEvent reports which kinds have an entry.
 */
#include "engine/ui/pointer_events.h"

#include <algorithm>

void EventTrigger::Entry::Describe(Type<Entry>& type) {
    // Listeners are not described here, only the event and its calls.
    type.Field("event", &Entry::event).Field("calls", &Entry::calls);
}

void EventTrigger::Describe(Type<EventTrigger>& type) { type.Field("triggers", &EventTrigger::triggers); }

EventTrigger::Entry EventTrigger::MakeEntry(PointerEventType event,
                                            std::function<void(const PointerEventData&)> listener) {
    Entry entry;
    entry.event = event;
    entry.listeners.push_back(std::move(listener));
    return entry;
}

bool EventTrigger::TakesPointerEvent(PointerEventType type) const {
    return std::any_of(triggers.begin(), triggers.end(), [type](const Entry& e) { return e.event == type; });
}

void EventTrigger::Fire(PointerEventType type, const PointerEventData& data) {
    // A listener may change the list: each entry present now runs once, from a copy.
    const auto entries = triggers;
    for (const Entry& entry : entries) {
        if (entry.event != type) continue;
        // Listeners run before the entry's calls and alone receive the data; empty functions are
        // skipped, since calling one would throw.
        for (const auto& listener : entry.listeners)
            if (listener) listener(data);
        entry.calls.Invoke();
    }
}
