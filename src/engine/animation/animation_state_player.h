#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// What one curve of a clip drives: an axis of a local placement, or a float parameter of the player.
enum class AnimatedProperty {
    None,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalRotationX,
    LocalRotationY,
    LocalRotationZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
};

template <>
struct EnumNames<AnimatedProperty> {
    static constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 9> values{{
        {"localPosition.x", AnimatedProperty::LocalPositionX},
        {"localPosition.y", AnimatedProperty::LocalPositionY},
        {"localPosition.z", AnimatedProperty::LocalPositionZ},
        {"localRotation.x", AnimatedProperty::LocalRotationX},
        {"localRotation.y", AnimatedProperty::LocalRotationY},
        {"localRotation.z", AnimatedProperty::LocalRotationZ},
        {"localScale.x", AnimatedProperty::LocalScaleX},
        {"localScale.y", AnimatedProperty::LocalScaleY},
        {"localScale.z", AnimatedProperty::LocalScaleZ},
    }};
};

/// One curve of a clip, over the clip's seconds. Rotations are Euler degrees.
struct ClipCurve {
    std::string target;  ///< Path of names below the player's object; empty for the object itself.
    AnimatedProperty property = AnimatedProperty::None;
    std::string parameter;  ///< Instead of a property: the player's float parameter that the curve sets.
    Curve keys;

    static void Describe(Type<ClipCurve>& type);
};

/// Keyframed curves that a state player plays together: a door swinging open, a rod's throw.
class AnimationClip : public Asset {
public:
    std::vector<ClipCurve> curves;
    float length = 0;  ///< Seconds; 0 ends the clip at its last key.
    bool loop = false;

    static void Describe(Type<AnimationClip>& type);
    /// Seconds the clip lasts: its length, else the time of its last key.
    float Duration() const;
};

/// A change of state that the player makes by itself: when a bool parameter has a value, or, without
/// one, when the state's clip has played to its end.
struct AnimationTransition {
    std::string to;
    std::string when;  ///< A bool parameter; empty waits for the end of the clip.
    bool is = true;

    static void Describe(Type<AnimationTransition>& type);
};

/// A named state of a player: the clip it plays and where it may go from there.
struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    std::vector<AnimationTransition> transitions;

    static void Describe(Type<AnimationState>& type);
};

/// Plays one named state at a time on its object and the objects below it, sampling the state's clip
/// in the frame's animation step; a new state can blend in from the pose before it. A clip that turns
/// an object sets its whole rotation, keeping the angles it does not animate as they were at creation.
class AnimationStatePlayer : public Component {
public:
    std::vector<AnimationState> states;
    std::string defaultState;  ///< Entered on creation; empty takes the first state.
    float speed = 1;           ///< Clip seconds per second of game time.
    float crossfade = 0;       ///< Seconds over which a new state blends in from the pose before it.

    static void Describe(Type<AnimationStatePlayer>& type);

    /// Goes to the state from its start; playing the current state again changes nothing.
    void Play(const std::string& stateName);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    /// A parameter set by a curve; 0 until one sets it.
    float GetFloat(const std::string& name) const;
    /// The current state's name, or empty without states.
    std::string CurrentState() const;
    /// Clip seconds since the current state began.
    float StateTime() const { return _time; }

    /// Advances every player; the frame's animation step calls this.
    static void StepAll();

private:
    struct Channel {
        Ref<Transform> transform;  // null for a parameter
        AnimatedProperty property = AnimatedProperty::None;
        std::string parameter;
        const Curve* curve = nullptr;
    };
    struct Bound {
        const AnimationState* state = nullptr;
        std::vector<Channel> channels;
    };

    void OnCreate() override;
    void Bind();
    void Enter(const Bound* state);
    const Bound* FindState(std::string_view name) const;
    const Bound* DueTransition() const;
    void Step();
    float Read(const Channel& channel);
    void Write(const Channel& channel, float value);

    std::vector<Bound> _bound;
    const Bound* _current = nullptr;
    std::vector<float> _fadeFrom;  // the current state's channels as they stood when it began
    float _time = 0;
    float _fadeTime = 0;
    std::uint64_t _enteredFrame = 0;
    std::map<std::string, bool, std::less<>> _bools;
    std::map<std::string, float, std::less<>> _floats;
    std::map<const Transform*, Vector3> _euler;  // rotations written as angles, never read back from them
};
