#pragma once

#include <memory>

/// Something that references and subscriptions can outlive: they ask it whether it still lives.
/// Copies and moves get a lifeline of their own, so nothing ever mistakes a new object for an old one.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    // Assignment keeps each side's own lifeline, so self-assignment needs no care.
    Lifetime& operator=(const Lifetime&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~Lifetime() { EndLife(); }

    bool IsAlive() const { return !_ended; }
    std::weak_ptr<const bool> Lifeline() const {
        if (!_alive) _alive = std::make_shared<bool>(!_ended);
        return _alive;
    }

protected:
    /// From here on every reference and subscription reads this as gone.
    void EndLife() {
        _ended = true;
        if (_alive) *_alive = false;
    }

private:
    // Made on the first request only: most things are never referenced, and a flag apiece on the heap
    // would scatter the objects that the frame steps through.
    mutable std::shared_ptr<bool> _alive;
    bool _ended = false;
};

/// Whether the thing behind a lifeline still lives.
inline bool Lives(const std::weak_ptr<const bool>& lifeline) {
    auto alive = lifeline.lock();
    return alive && *alive;
}
