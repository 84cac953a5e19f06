#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/lifetime.h"

/// A code event: calls its subscribers in order of subscription. Every subscription has an owner and
/// ends with it. A handler may subscribe, unsubscribe, raise again or destroy the publisher; a
/// subscriber added during a raise is first called at the next one.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using SubscriptionId = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionId Subscribe(const Lifetime& owner, Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{++_state->lastId, owner.Lifeline(), std::move(handler)});
        _state->entries.push_back(entry);
        return entry->id;
    }

    /// Ends every subscription of this owner.
    void Unsubscribe(const Lifetime& owner) {
        auto lifeline = owner.Lifeline();
        Remove([&](const Entry& e) {
            return !e.owner.owner_before(lifeline) && !lifeline.owner_before(e.owner);
        });
    }

    void Unsubscribe(SubscriptionId id) {
        Remove([id](const Entry& e) { return e.id == id; });
    }

    /// Subscriptions whose owner still lives, for checks that nothing is left subscribed.
    std::size_t SubscriberCount() const {
        return static_cast<std::size_t>(
            std::count_if(_state->entries.begin(), _state->entries.end(),
                          [](const auto& e) { return !e->removed && Lives(e->owner); }));
    }

    bool HasSubscribers() const { return SubscriberCount() > 0; }

    void Raise(Args... args) {
        auto state = _state;  // keeps the list alive if a handler destroys this event
        ++state->raising;
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto entry = state->entries[i];
            if (!entry->removed && Lives(entry->owner)) entry->handler(args...);
        }
        if (--state->raising == 0) state->Compact();
    }

private:
    struct Entry {
        SubscriptionId id;
        std::weak_ptr<const bool> owner;
        Handler handler;
        bool removed = false;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        SubscriptionId lastId = 0;
        int raising = 0;

        void Compact() {
            std::erase_if(entries, [](const auto& e) { return e->removed || !Lives(e->owner); });
        }
    };

    template <typename Match>
    void Remove(Match match) {
        for (auto& entry : _state->entries)
            if (match(*entry)) entry->removed = true;
        if (_state->raising == 0) _state->Compact();
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};
