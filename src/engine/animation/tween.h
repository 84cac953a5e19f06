#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/lifetime.h"
#include "engine/base/maths.h"
#include "engine/scene/colored.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

class Transform;

namespace TweenDetail {
struct State;

/// Something a tween lives no longer than: once it is gone, or on its way out, the tween stops.
struct Link {
    std::weak_ptr<const bool> lifeline;
    const Component* component = nullptr;
    const SceneObject* object = nullptr;

    bool Holds() const;
};

template <typename T>
Link LinkTo(const T& owner) {
    Link link{owner.Lifeline()};
    if constexpr (std::derived_from<T, Component>)
        link.component = &owner;
    else if constexpr (std::derived_from<T, SceneObject>)
        link.object = &owner;
    return link;
}

/// Reads the tweened property's start when the tween starts, and returns what sets it at a progress.
using Begin = std::function<std::function<void(float progress)>()>;
}  // namespace TweenDetail

/// A handle on a running tween: set it up right after starting it, kill it later. A copy refers to the
/// same tween; a handle outliving its tween does nothing.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(const Ease& ease);
    /// Seconds to wait before the tween starts; its start callback runs when they are over.
    Tween& SetDelay(float seconds);
    /// Runs in real time, through pause and any time scale.
    Tween& SetRealTime(bool realTime = true);
    /// Also stops the tween when this owner goes, such as the component whose callbacks it calls.
    template <typename T>
    Tween& SetLink(const T& owner) {
        return AddLink(TweenDetail::LinkTo(owner));
    }
    /// Once, when the delay is over, before the tween reads where its target starts.
    Tween& OnStart(std::function<void()> callback);
    /// After each step that moves the target.
    Tween& OnUpdate(std::function<void()> callback);
    /// Once, after the last step; never for a tween that is killed without completing.
    Tween& OnComplete(std::function<void()> callback);

    /// Stops the tween where it is, or, completing it, puts it at its end and runs its callbacks.
    void Kill(bool complete = false);
    /// Still waiting or playing, and its target still there.
    bool IsActive() const;

private:
    friend class Tweens;
    explicit Tween(const std::shared_ptr<TweenDetail::State>& state) : _state(state) {}
    Tween& AddLink(TweenDetail::Link link);
    Tween& Change(const std::function<void(TweenDetail::State&)>& change);

    std::weak_ptr<TweenDetail::State> _state;
};

/// Starts tweens: each changes one property of its target over a duration and dies with the target.
/// They advance in the frame's animation step, counting from the frame after the one they start in.
class Tweens {
public:
    static Tween Move(Transform& target, const Vector3& position, float duration);
    static Tween LocalMove(Transform& target, const Vector3& localPosition, float duration);
    /// Moves only the world height.
    static Tween MoveY(Transform& target, float height, float duration);
    /// Moves along the straight line to the position while lifting the target in `jumps` arcs of
    /// `height` above it (a negative height dips below); ends on the position.
    static Tween Jump(Transform& target, const Vector3& position, float height, int jumps, float duration);
    static Tween LocalJump(Transform& target, const Vector3& localPosition, float height, int jumps,
                           float duration);
    static Tween Rotate(Transform& target, const Quaternion& rotation, float duration);
    static Tween LocalRotate(Transform& target, const Quaternion& localRotation, float duration);
    static Tween Scale(Transform& target, const Vector3& localScale, float duration);

    /// Changes the alpha of a picture or text, keeping its colour.
    template <std::derived_from<IColored> T>
    static Tween Fade(T& target, float alpha, float duration) {
        return Start(TweenDetail::LinkTo(target), duration, FadeBegin(target, alpha));
    }

    /// Hands the setter each value from `from` to `to` (floats, vectors or colours); the tween lives no
    /// longer than `owner`.
    template <typename Owner, typename V>
    requires std::same_as<V, float> || std::same_as<V, Vector3> || std::same_as<V, Color>
    static Tween Value(const Owner& owner, const V& from, const V& to, float duration,
                       std::type_identity_t<std::function<void(V)>> setter) {
        return Start(TweenDetail::LinkTo(owner), duration, [from, to, setter = std::move(setter)] {
            return [from, to, setter](float p) { setter(Blend(from, to, p)); };
        });
    }

    /// Kills every tween started on this target (not those merely linked to it); returns how many.
    static int Kill(const Lifetime& target, bool complete = false);

    /// Advances every tween by the frame's time; the runtime calls this once a frame.
    static void Step();

private:
    static Tween Start(TweenDetail::Link target, float duration, TweenDetail::Begin begin);
    static TweenDetail::Begin FadeBegin(IColored& target, float alpha);
};
