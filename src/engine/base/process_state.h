#pragma once

#include <functional>
#include <optional>
#include <utility>

/// Process-wide state that lives until the engine shuts down, then starts afresh on next use.
/// Every static of the engine and the game goes through this, so that a test can quit and start again.
class ProcessState {
public:
    /// Registers a reset to run at the next shutdown; resets run newest first.
    static void AtShutdown(std::function<void()> reset);
    /// Runs and forgets every registered reset.
    static void Shutdown();
};

/// One process-wide value, created on first use and destroyed at the engine's shutdown.
template <typename T>
class Static {
public:
    T& Get() {
        if (!_value) {
            _value.emplace();
            ProcessState::AtShutdown([this] { _value.reset(); });
        }
        return *_value;
    }
    T& operator*() { return Get(); }
    T* operator->() { return &Get(); }

private:
    std::optional<T> _value;
};
