#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"

class FeedbackPlayer;

/// One reaction of a feedback player, played on a target after a delay.
class Feedback {
public:
    Ref<SceneObject> target;  ///< Empty: the player's own object.
    float delay = 0;          ///< Seconds between the player's start and this reaction's.

    virtual ~Feedback() = default;
    static void Describe(Type<Feedback>& type);

    virtual void Play(FeedbackPlayer& player) = 0;
    /// Leaves the target where the reaction has it.
    virtual void Stop() {}
    /// Puts the target back as it was when the player first played or restored.
    virtual void RestoreInitialValues(FeedbackPlayer&) {}

protected:
    /// The target, or null once it is gone; an empty target means the player's object.
    SceneObject* TargetOf(FeedbackPlayer& player);

private:
    friend class FeedbackPlayer;
    // Resolved once, so that a target destroyed later is not mistaken for one left empty.
    std::optional<Ref<SceneObject>> _resolved;
};

/// A reaction that moves one value of its target away from where it rests and back over its duration.
/// Played again before it is over, it starts again around the same resting value.
template <typename V>
class ValueFeedback : public Feedback {
public:
    float duration = 0.3f;

    static void Describe(Type<ValueFeedback>& type) {
        type.template Inherit<Feedback>();
        type.Field("duration", &ValueFeedback::duration, {.min = 0});
    }

    void Play(FeedbackPlayer& player) override;
    void Stop() override { _tween.Kill(); }
    void RestoreInitialValues(FeedbackPlayer& player) override;

protected:
    /// The value on the target, or none when the target has nothing this reaction can change.
    virtual std::optional<V> Get(SceneObject& object) const = 0;
    virtual void Set(SceneObject& object, const V& value) const = 0;
    /// The value at a fraction of the duration, given the resting value; the rest itself at 1.
    virtual V At(const V& rest, float fraction) const = 0;

private:
    /// Remembers the initial value on first use; false when the target cannot take this reaction.
    bool Prepare(SceneObject& object);

    Tween _tween;
    std::optional<V> _initial;
    std::optional<V> _rest;  // while a play is unfinished, the value it swings around
};

/// A reaction on one whole property of the target's transform.
template <Vector3 (Transform::*GetValue)() const, void (Transform::*SetValue)(const Vector3&)>
class TransformFeedback : public ValueFeedback<Vector3> {
protected:
    std::optional<Vector3> Get(SceneObject& object) const override {
        return (object.GetTransform().*GetValue)();
    }
    void Set(SceneObject& object, const Vector3& value) const override {
        (object.GetTransform().*SetValue)(value);
    }
};

/// Swells the target's scale by `amount` and lets it wobble back to rest.
class ScalePunch : public TransformFeedback<&Transform::LocalScale, &Transform::SetLocalScale> {
public:
    Vector3 amount{0.2f};
    int oscillations = 3;  ///< Swings over the duration.

    static void Describe(Type<ScalePunch>& type);

protected:
    Vector3 At(const Vector3& rest, float fraction) const override;
};

/// Shakes the target's local position by up to `strength` on each axis, calming down to rest.
class PositionShake : public TransformFeedback<&Transform::LocalPosition, &Transform::SetLocalPosition> {
public:
    Vector3 strength{0};
    int vibrato = 10;  ///< Shakes over the duration.

    static void Describe(Type<PositionShake>& type);

protected:
    Vector3 At(const Vector3& rest, float fraction) const override;
};

/// Turns a picture or text to `color` at once and fades it back to its own colour.
class ColorFlash : public ValueFeedback<Color> {
public:
    Color color;

    static void Describe(Type<ColorFlash>& type);

protected:
    std::optional<Color> Get(SceneObject& object) const override;
    void Set(SceneObject& object, const Color& value) const override;
    Color At(const Color& rest, float fraction) const override;
};

/// The kinds of reaction that content can list, by name. Other folders add theirs (a sound cue) here.
class FeedbackKinds {
public:
    template <std::derived_from<Feedback> T>
    static void Add(const std::string& name) {
        Kind kind;
        Type<T> type(kind.info);
        T::Describe(type);
        kind.info.name = name;
        kind.make = [] { return std::make_unique<T>(); };
        kind.self = [](Feedback& feedback) -> void* { return static_cast<T*>(&feedback); };
        Add(name, std::move(kind));
    }

    /// One reaction written as `{Kind: {fields}}`.
    static std::unique_ptr<Feedback> Read(const Node& node, FieldContext& context);

private:
    struct Kind {
        TypeInfo info;
        std::function<std::unique_ptr<Feedback>()> make;
        std::function<void*(Feedback&)> self;
    };
    static std::map<std::string, Kind, std::less<>>& Kinds();
    static void Add(const std::string& name, Kind kind);
};

template <>
struct FieldReader<std::unique_ptr<Feedback>> {
    static void Read(const Node& node, FieldContext& context, std::unique_ptr<Feedback>& out) {
        out = FeedbackKinds::Read(node, context);
    }
};

/// Plays a configured list of reactions at once: a punch of a card, a shake of a button, a flash.
/// To replay one from the start: stop it, restore its initial values, play it.
class FeedbackPlayer : public Component {
public:
    std::vector<std::unique_ptr<Feedback>> feedbacks;
    bool realTime = false;      ///< Plays through pause and any time scale.
    bool playOnEnable = false;  ///< Plays anew each time its object turns active, as a panel that pops up.

    static void Describe(Type<FeedbackPlayer>& type);

    void PlayFeedbacks();
    void StopFeedbacks();
    void RestoreInitialValues();

private:
    void OnCreate() override;
    void OnEnable() override;
};

template <typename V>
bool ValueFeedback<V>::Prepare(SceneObject& object) {
    const std::optional<V> now = Get(object);
    if (!now) return false;
    if (!_initial) _initial = now;
    return true;
}

template <typename V>
void ValueFeedback<V>::Play(FeedbackPlayer& player) {
    SceneObject* object = TargetOf(player);
    if (!object || !Prepare(*object)) return;
    _tween.Kill();
    if (!_rest) _rest = Get(*object);
    _tween = Tweens::Value(player, 0.f, 1.f, duration,
                           [this, object, rest = *_rest](float t) { Set(*object, At(rest, t)); })
                 .SetLink(*object)
                 .SetEase(EaseType::Linear)
                 .SetDelay(delay)
                 .SetRealTime(player.realTime)
                 .OnComplete([this] { _rest.reset(); });
}

template <typename V>
void ValueFeedback<V>::RestoreInitialValues(FeedbackPlayer& player) {
    SceneObject* object = TargetOf(player);
    if (!object || !Prepare(*object)) return;
    Set(*object, *_initial);
    _rest.reset();
}
