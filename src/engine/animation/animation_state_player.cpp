/*
 * Plays keyframed clips on transforms and named float parameters, as a state machine that moves on
 * by bools or at a clip's end. OnCreate binds the curves of each state to channels and enters the
 * first state; StepAll then drives each active player through Step, which takes a due transition,
 * advances time, samples the channels and blends from the values Enter captured. Bindings hold
 * addresses of the states and of their curves' keys, so neither may move once bound.
 */
#include "engine/animation/animation_state_player.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ease.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace {
// Players add themselves in OnCreate and nothing takes them out by name; StepAll drops the
// references that have gone empty.
std::vector<Ref<AnimationStatePlayer>>& Players() {
    static Static<std::vector<Ref<AnimationStatePlayer>>> players;
    return *players;
}

enum class Part { Position, Rotation, Scale };

// Relies on the enum listing position, then rotation, then scale. Callers deal with parameter
// channels first, and Bind has turned away None for the rest.
Part PartOf(AnimatedProperty property) {
    if (property <= AnimatedProperty::LocalPositionZ) return Part::Position;
    if (property <= AnimatedProperty::LocalRotationZ) return Part::Rotation;
    return Part::Scale;
}

// Needs the properties in x, y, z order from 1 up: value 5 gives (5 - 1) % 3 = 1, the y axis.
int AxisOf(AnimatedProperty property) { return (static_cast<int>(property) - 1) % 3; }
}  // namespace

void ClipCurve::Describe(Type<ClipCurve>& type) {
    type.Field("target", &ClipCurve::target);
    type.Field("property", &ClipCurve::property);
    type.Field("parameter", &ClipCurve::parameter);
    // Only the keys are required, so a curve without property or parameter loads and is turned
    // away in Bind.
    type.Required("keys", &ClipCurve::keys);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("curves", &AnimationClip::curves);
    type.Field("length", &AnimationClip::length, {.min = 0});
    type.Field("loop", &AnimationClip::loop);
}

// A set length wins, even over later keys. Otherwise the latest last key counts, so curves ending
// at 0.8 and 1.2 give 1.2; this takes each curve's keys to be in time order. Without keys the
// result is 0, which Step must not divide by.
float AnimationClip::Duration() const {
    if (length > 0) return length;
    float last = 0;
    for (const ClipCurve& curve : curves)
        if (!curve.keys.Empty()) last = std::max(last, curve.keys.Keys().back().time);
    return last;
}

void AnimationTransition::Describe(Type<AnimationTransition>& type) {
    type.Required("to", &AnimationTransition::to);
    type.Field("when", &AnimationTransition::when);
    type.Field("is", &AnimationTransition::is);
}

void AnimationState::Describe(Type<AnimationState>& type) {
    type.Required("name", &AnimationState::name);
    type.Required("clip", &AnimationState::clip);
    type.Field("transitions", &AnimationState::transitions);
}

void AnimationStatePlayer::Describe(Type<AnimationStatePlayer>& type) {
    type.Field("states", &AnimationStatePlayer::states);
    type.Field("defaultState", &AnimationStatePlayer::defaultState);
    type.Field("speed", &AnimationStatePlayer::speed);
    type.Field("crossfade", &AnimationStatePlayer::crossfade, {.min = 0});
    type.Operation("Play", &AnimationStatePlayer::Play);
}

void AnimationStatePlayer::OnCreate() {
    Bind();
    Players().emplace_back(this);
    // With no states _current stays null, and Step then does nothing.
    if (_bound.empty()) return;
    const Bound* first = defaultState.empty() ? &_bound.front() : FindState(defaultState);
    if (!first) {
        Log::Error("{} has no state '{}' to start in", Component::Describe(), defaultState);
        first = &_bound.front();
    }
    Enter(first);
}

void AnimationStatePlayer::Bind() {
    for (const AnimationState& state : states) {
        // A state without a clip is bound too, so that it can be entered and left by its
        // transitions.
        Bound& bound = _bound.emplace_back(Bound{&state, {}});
        if (!state.clip) continue;
        for (const ClipCurve& curve : state.clip->curves) {
            Channel channel{nullptr, curve.property, curve.parameter, &curve.keys};
            if (curve.parameter.empty() && curve.property == AnimatedProperty::None) {
                Log::Error("{}: a curve of {} names neither a property nor a parameter",
                           Component::Describe(), state.clip->AssetPath());
                continue;
            }
            // A parameter takes precedence: such a curve never looks for a target. A curve that
            // cannot be bound is logged and skipped, and the others still play.
            if (curve.parameter.empty()) {
                Transform* target =
                    curve.target.empty() ? &GetTransform() : GetTransform().Find(curve.target);
                if (!target) {
                    Log::Error("{}: {} animates '{}', which is not below it", Component::Describe(),
                               state.clip->AssetPath(), curve.target);
                    continue;
                }
                channel.transform = target;
                // The angles are read from the transform once and then kept here, shared by all
                // states. Euler angles read back from a rotation are not unique, so changing one
                // axis of a fresh reading could disturb the other two.
                _euler.try_emplace(target, target->LocalEulerAngles());
            }
            bound.channels.push_back(std::move(channel));
        }
    }
}

const AnimationStatePlayer::Bound* AnimationStatePlayer::FindState(std::string_view name) const {
    for (const Bound& bound : _bound)
        if (bound.state->name == name) return &bound;
    return nullptr;
}

void AnimationStatePlayer::Play(const std::string& stateName) {
    const Bound* state = FindState(stateName);
    if (!state) {
        Log::Warning("{} has no state '{}' to play", Component::Describe(), stateName);
        return;
    }
    // Playing the current state again lets it run on instead of restarting it.
    if (state != _current) Enter(state);
}

// Captures the present values before the new clip writes, so a fade starts from the current pose
// even when it cuts into another fade. _fadeFrom runs parallel to the state's channels, index by
// index.
void AnimationStatePlayer::Enter(const Bound* state) {
    _current = state;
    _time = 0;
    _fadeTime = 0;
    _enteredFrame = Time::FrameCount();
    _fadeFrom.clear();
    for (const Channel& channel : state->channels) _fadeFrom.push_back(Read(channel));
}

void AnimationStatePlayer::SetBool(const std::string& name, bool value) { _bools[name] = value; }

// A bool never set reads as false, so a transition waiting for false can fire from the start.
bool AnimationStatePlayer::GetBool(const std::string& name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

float AnimationStatePlayer::GetFloat(const std::string& name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.f : it->second;
}

std::string AnimationStatePlayer::CurrentState() const { return _current ? _current->state->name : ""; }

// Needs a current state. The first due transition in list order wins, passing over unknown targets
// and the current state itself. An empty condition waits for the clip to end, which a looping or
// missing clip never does.
const AnimationStatePlayer::Bound* AnimationStatePlayer::DueTransition() const {
    const AnimationClip* clip = _current->state->clip.get();
    const bool ended = clip && !clip->loop && _time >= clip->Duration();
    for (const AnimationTransition& transition : _current->state->transitions) {
        const bool due = transition.when.empty() ? ended : GetBool(transition.when) == transition.is;
        if (!due) continue;
        const Bound* next = FindState(transition.to);
        if (next && next != _current) return next;
    }
    return nullptr;
}

void AnimationStatePlayer::StepAll() {
    auto& players = Players();
    std::erase_if(players, [](const auto& player) { return !player; });
    // The count is fixed and the list indexed, so a player created during the loop neither breaks
    // it nor steps before the next call.
    const std::size_t count = players.size();
    for (std::size_t i = 0; i < count; ++i)
        if (AnimationStatePlayer* player = players[i].Get(); player && player->IsActiveAndEnabled())
            player->Step();
}

void AnimationStatePlayer::Step() {
    if (!_current) return;
    if (const Bound* next = DueTransition()) Enter(next);
    // No time passes in the frame a state is entered, so its clip is first sampled at 0.
    const float delta = _enteredFrame == Time::FrameCount() ? 0.f : Time::DeltaTime();
    // Speed scales the clip but not the fade, which keeps its length in seconds.
    _time += delta * speed;
    _fadeTime += delta;
    const AnimationClip* clip = _current->state->clip.get();
    if (!clip) return;
    const float duration = clip->Duration();
    float at = std::clamp(_time, 0.f, duration);
    // Wraps by floor, so time 2.5 in a clip of 1 gives 0.5, and -0.25 under a negative speed gives
    // 0.75.
    if (clip->loop && duration > 0) at = _time - std::floor(_time / duration) * duration;
    // A fade of 0.25 seconds has weight 0.4 after 0.1; a crossfade of 0 gives full weight at once
    // and avoids the division.
    const float weight = crossfade > 0 ? std::min(_fadeTime / crossfade, 1.f) : 1.f;
    for (std::size_t i = 0; i < _current->channels.size(); ++i) {
        const Channel& channel = _current->channels[i];
        const float sampled = channel.curve->Evaluate(at);
        const float from = _fadeFrom[i];
        // Angles blend the short way round, so a turn from 350 to 10 degrees does not spin backwards.
        const bool angle = channel.parameter.empty() && PartOf(channel.property) == Part::Rotation;
        // From 350 to 10 at weight 0.5 the angle is 350 + 20 * 0.5 = 360. At full weight the
        // sample itself is written, which drops any extra turn the blend had built up.
        Write(channel, weight >= 1 ? sampled
                       : angle     ? from + Maths::DeltaAngle(from, sampled) * weight
                                   : Blend(from, sampled, weight));
    }
}

float AnimationStatePlayer::Read(const Channel& channel) {
    if (!channel.parameter.empty()) return GetFloat(channel.parameter);
    // A target that no longer exists reads as 0 here and is passed over in Write.
    const Transform* found = channel.transform.Get();
    if (!found) return 0;
    const Transform& transform = *found;
    const int axis = AxisOf(channel.property);
    switch (PartOf(channel.property)) {
        case Part::Position: return transform.LocalPosition()[axis];
        case Part::Rotation: return _euler[&transform][axis];
        case Part::Scale: return transform.LocalScale()[axis];
    }
    return 0;
}

// Changes one axis and puts the other two back as they were, so the x, y and z channels of one
// vector add up over a step.
void AnimationStatePlayer::Write(const Channel& channel, float value) {
    if (!channel.parameter.empty()) {
        _floats[channel.parameter] = value;
        return;
    }
    Transform* transform = channel.transform.Get();
    if (!transform) return;
    const int axis = AxisOf(channel.property);
    switch (PartOf(channel.property)) {
        case Part::Position: {
            Vector3 position = transform->LocalPosition();
            position[axis] = value;
            transform->SetLocalPosition(position);
            return;
        }
        case Part::Rotation: {
            // A reference into the kept angles, so the next axis written in this step starts from
            // this change.
            Vector3& euler = _euler[transform];
            euler[axis] = value;
            transform->SetLocalEulerAngles(euler);
            return;
        }
        case Part::Scale: {
            Vector3 scale = transform->LocalScale();
            scale[axis] = value;
            transform->SetLocalScale(scale);
            return;
        }
    }
}
