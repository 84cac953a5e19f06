#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/process_state.h"

/// The enabled components of one kind, in the order they were enabled; they add and remove themselves.
template <typename T>
class EnabledList {
public:
    static const std::vector<T*>& All() { return List(); }
    static void Add(T& item) { List().push_back(&item); }
    static void Remove(T& item) { std::erase(List(), &item); }

private:
    static std::vector<T*>& List() {
        static Static<std::vector<T*>> list;
        return *list;
    }
};
