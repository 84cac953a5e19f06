#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/base/lifetime.h"

/// A weak reference to a scene object or component: absent once its target is destroyed, and never
/// equal to a later object that happens to live at the same address.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _lifeline = static_cast<const Lifetime*>(target)->Lifeline();
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null once it is gone.
    T* Get() const { return Lives(_lifeline) ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* _target = nullptr;
    std::weak_ptr<const bool> _lifeline;
};
