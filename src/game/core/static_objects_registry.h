#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/process_state.h"

/// A process-wide list of entries of one type, each once, in order of registration, with an event
/// after every change. Entries are handles such as Ref<T>: one whose object is destroyed stays listed
/// until it is unregistered, and reads as absent meanwhile.
template <typename T>
class StaticObjectsRegistry {
public:
    StaticObjectsRegistry() = delete;

    inline static Static<Event<>> OnRegistryUpdatedEvent;

    /// A null entry or one listed already changes nothing.
    static void Register(T newEntry) {
        if (IsNull(newEntry) || Contains(newEntry)) return;
        _objectsList->push_back(std::move(newEntry));
        OnRegistryUpdatedEvent->Raise();
    }

    /// A null entry or one not listed changes nothing.
    static void UnRegister(const T& newEntry) {
        if (IsNull(newEntry)) return;
        auto& list = *_objectsList;
        const auto listed = std::find(list.begin(), list.end(), newEntry);
        if (listed == list.end()) return;
        list.erase(listed);
        OnRegistryUpdatedEvent->Raise();
    }

    /// The live list, not a copy.
    static const std::vector<T>& GetObjectsList() { return *_objectsList; }

private:
    static bool Contains(const T& entry) {
        return std::find(_objectsList->begin(), _objectsList->end(), entry) != _objectsList->end();
    }
    static bool IsNull(const T& entry) {
        if constexpr (requires { entry == nullptr; })
            return entry == nullptr;
        else
            return false;
    }

    inline static Static<std::vector<T>> _objectsList;
};
