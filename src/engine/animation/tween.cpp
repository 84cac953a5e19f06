/*
 * Runs tweens: timed changes of a property from its value at the start to a given end. Start puts
 * a shared state in the running list, and the Tween handle reaches it through a weak pointer, so a
 * handle outlives its tween harmlessly. Each frame Step advances every state through its delay,
 * its start and its eased progress to Finish. Ending a tween only marks it finished; Step alone
 * takes it off the list, after its loop. Setters bind target objects by reference, so the links
 * are checked before a step touches them.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/process_state.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace TweenDetail {
struct State {
    std::vector<Link> links;  // the target first
    // Called once, when the delay is over: it captures the start value and returns the function
    // stored in `apply`.
    Begin begin;
    std::function<void(float)> apply;
    float duration = 0;
    float delay = 0;
    Ease ease;
    bool realTime = false;
    std::function<void()> onStart, onUpdate, onComplete;
    // The frame of creation, in which no time passes for the tween.
    std::uint64_t startFrame = 0;
    double waited = 0;
    double elapsed = 0;
    bool started = false;
    bool finished = false;

    // One lost link is enough to end the tween.
    bool Holds() const {
        return std::all_of(links.begin(), links.end(), [](const Link& link) { return link.Holds(); });
    }
};

bool Link::Holds() const {
    // The lifeline comes first: the component and object may be asked about their state only while
    // it lives.
    if (!Lives(lifeline)) return false;
    if (component && component->IsBeingDestroyed()) return false;
    return !(object && object->IsBeingDestroyed());
}
}  // namespace TweenDetail

using TweenDetail::State;

namespace {
// Frame times add up in single precision; a tween must not miss its end by a rounding step.
constexpr double TimeTolerance = 1e-5;

std::vector<std::shared_ptr<State>>& Running() {
    static Static<std::vector<std::shared_ptr<State>>> running;
    return *running;
}

void Apply(State& state, float fraction) {
    state.apply(state.ease.Evaluate(fraction));
    // Applying the value can run code that kills this tween, which then gets no further update.
    if (state.onUpdate && !state.finished) state.onUpdate();
}

void Finish(State& state) {
    // Marked before the callbacks run, so that a Kill from inside one returns early and does not
    // finish the tween twice.
    state.finished = true;
    state.apply(state.ease.Evaluate(1));
    if (state.onUpdate) state.onUpdate();
    if (state.onComplete) state.onComplete();
}

/// Runs the start callback, then reads the target's start; false when the callback ended the tween.
bool Begin(State& state) {
    state.started = true;
    if (state.onStart) state.onStart();
    // The start callback may have killed the tween or destroyed its target, so both are checked
    // again before the target is read.
    if (state.finished || !state.Holds()) {
        state.finished = true;
        return false;
    }
    state.apply = state.begin();
    return true;
}

void Place(State& state) {
    // A zero duration ends here too, which keeps it out of the division below.
    if (state.duration <= 0 || state.elapsed + TimeTolerance >= state.duration) {
        Finish(state);
        return;
    }
    Apply(state, static_cast<float>(state.elapsed / state.duration));
}

void Advance(State& state) {
    if (state.finished) return;
    if (!state.Holds()) {
        state.finished = true;
        return;
    }
    // A tween made earlier in this frame is placed at its start first, and does not skip ahead by
    // a frame time that passed before it existed.
    const double delta = state.startFrame == Time::FrameCount() ? 0.0
                         : state.realTime                       ? Time::UnscaledDeltaTime()
                                                                : Time::DeltaTime();
    double time = delta;
    if (!state.started) {
        state.waited += delta;
        if (state.waited + TimeTolerance < state.delay) return;
        // Time beyond the delay counts towards the tween: a delay of 0.1 with 0.112 waited starts
        // it 0.012 in. The tolerance can let it start a hair early, where the difference would be
        // negative.
        time = std::max(0.0, state.waited - state.delay);
        if (!Begin(state)) return;
    }
    state.elapsed += time;
    Place(state);
}

/// Reads the property when the tween starts and blends it from there to the end value.
template <typename Get, typename Set, typename V>
TweenDetail::Begin BlendFrom(Get get, Set set, V to) {
    return [get, set, to] { return [set, from = get(), to](float p) { set(Blend(from, to, p)); }; };
}

/// Tweens a property that the transform reads and sets whole.
template <typename V>
TweenDetail::Begin Property(Transform& target, V (Transform::*get)() const, void (Transform::*set)(const V&),
                            const V& to) {
    // Capturing the target by reference relies on the target being the tween's first link.
    return BlendFrom([&target, get] { return (target.*get)(); },
                     [&target, set](const V& value) { (target.*set)(value); }, to);
}

Vector3 HopOffset(float progress, float height, int jumps) {
    const float along = progress * static_cast<float>(jumps);
    const float within = along - std::floor(along);
    return Maths::Up * (height * 4 * within * (1 - within));
}

TweenDetail::Begin JumpBegin(Transform& target, const Vector3& to, float height, int jumps, bool local) {
    // Fewer than one jump counts as one.
    jumps = std::max(jumps, 1);
    return [&target, to, height, jumps, local] {
        const Vector3 from = local ? target.LocalPosition() : target.Position();
        return [&target, from, to, height, jumps, local](float p) {
            const Vector3 position = Blend(from, to, p) + HopOffset(p, height, jumps);
            if (local)
                target.SetLocalPosition(position);
            else
                target.SetPosition(position);
        };
    };
}
}  // namespace

// Does nothing once the state is gone, so chained setters on an old handle have no effect.
Tween& Tween::Change(const std::function<void(TweenDetail::State&)>& change) {
    if (auto state = _state.lock()) change(*state);
    return *this;
}

Tween& Tween::SetEase(const Ease& ease) {
    return Change([&](State& state) { state.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
    return Change([&](State& state) { state.delay = std::max(seconds, 0.f); });
}

Tween& Tween::SetRealTime(bool realTime) {
    return Change([&](State& state) { state.realTime = realTime; });
}

// Added behind the target, which must stay first because Tweens::Kill matches on the first link. A
// further link can end the tween by going away, but killing by that link does not find it.
Tween& Tween::AddLink(TweenDetail::Link link) {
    return Change([&](State& state) { state.links.push_back(std::move(link)); });
}

// A tween holds one callback of each sort; setting another replaces it. The same goes for the two
// below.
Tween& Tween::OnStart(std::function<void()> callback) {
    return Change([&](State& state) { state.onStart = std::move(callback); });
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    return Change([&](State& state) { state.onUpdate = std::move(callback); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return Change([&](State& state) { state.onComplete = std::move(callback); });
}

// Without `complete` the target stays where the tween has it and the completion callback does not
// run. With it, the target jumps to the end value; a lost link turns this into a plain kill.
void Tween::Kill(bool complete) {
    auto state = _state.lock();
    if (!state || state->finished) return;
    if (!complete || !state->Holds()) {
        state->finished = true;
        return;
    }
    // A tween still in its delay has no start value or apply function yet, so it begins now and
    // skips the rest of the wait.
    if (!state->started && !Begin(*state)) return;
    Finish(*state);
}

// True during the delay as well.
bool Tween::IsActive() const {
    auto state = _state.lock();
    return state && !state->finished && state->Holds();
}

Tween Tweens::Start(TweenDetail::Link target, float duration, TweenDetail::Begin begin) {
    auto state = std::make_shared<State>();
    state->links.push_back(std::move(target));
    // A negative duration counts as 0, which finishes the tween in the step that starts it.
    state->duration = std::max(duration, 0.f);
    state->begin = std::move(begin);
    state->startFrame = Time::FrameCount();
    Running().push_back(state);
    return Tween(state);
}

Tween Tweens::Move(Transform& target, const Vector3& position, float duration) {
    return Start(TweenDetail::LinkTo(target), duration,
                 Property(target, &Transform::Position, &Transform::SetPosition, position));
}

Tween Tweens::LocalMove(Transform& target, const Vector3& localPosition, float duration) {
    return Start(TweenDetail::LinkTo(target), duration,
                 Property(target, &Transform::LocalPosition, &Transform::SetLocalPosition, localPosition));
}

Tween Tweens::MoveY(Transform& target, float height, float duration) {
    return Start(TweenDetail::LinkTo(target), duration,
                 BlendFrom([&target] { return target.Position().y; },
                           [&target](float y) {
                               // The position is read anew each time, so that whatever else moves
                               // x and z meanwhile keeps its effect.
                               Vector3 position = target.Position();
                               position.y = y;
                               target.SetPosition(position);
                           },
                           height));
}

Tween Tweens::Jump(Transform& target, const Vector3& position, float height, int jumps, float duration) {
    return Start(TweenDetail::LinkTo(target), duration, JumpBegin(target, position, height, jumps, false));
}

Tween Tweens::LocalJump(Transform& target, const Vector3& localPosition, float height, int jumps,
                        float duration) {
    // The hop is added to the local position, so it rises along the parent's up axis, not the
    // world's.
    return Start(TweenDetail::LinkTo(target), duration,
                 JumpBegin(target, localPosition, height, jumps, true));
}

Tween Tweens::Rotate(Transform& target, const Quaternion& rotation, float duration) {
    return Start(TweenDetail::LinkTo(target), duration,
                 Property(target, &Transform::Rotation, &Transform::SetRotation, rotation));
}

Tween Tweens::LocalRotate(Transform& target, const Quaternion& localRotation, float duration) {
    return Start(TweenDetail::LinkTo(target), duration,
                 Property(target, &Transform::LocalRotation, &Transform::SetLocalRotation, localRotation));
}

Tween Tweens::Scale(Transform& target, const Vector3& localScale, float duration) {
    return Start(TweenDetail::LinkTo(target), duration,
                 Property(target, &Transform::LocalScale, &Transform::SetLocalScale, localScale));
}

TweenDetail::Begin Tweens::FadeBegin(IColored& target, float alpha) {
    return BlendFrom([&target] { return target.GetColor().a; },
                     [&target](float a) {
                         // Only alpha is replaced; a change of the other channels during the fade
                         // survives.
                         Color color = target.GetColor();
                         color.a = a;
                         target.SetColor(color);
                     },
                     alpha);
}

int Tweens::Kill(const Lifetime& target, bool complete) {
    const auto lifeline = target.Lifeline();
    std::vector<std::shared_ptr<State>> matching;
    for (const auto& state : Running()) {
        const auto& own = state->links.front().lifeline;
        // Neither lifeline ordering before the other means that both share one owner, which
        // identifies the target without comparing addresses.
        if (!state->finished && !own.owner_before(lifeline) && !lifeline.owner_before(own))
            matching.push_back(state);
    }
    // Completing runs callbacks, which may start or kill tweens; the list is taken first.
    for (const auto& state : matching) Tween(state).Kill(complete);
    // Counts the tweens that matched at the call, even if a callback ended one of them before its
    // turn.
    return static_cast<int>(matching.size());
}

void Tweens::Step() {
    auto& running = Running();
    // Tweens started by callbacks during the loop are added behind this count and wait for the
    // next frame.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto state = running[i];  // a callback may start tweens and so move the list
        Advance(*state);
    }
    // Erasing waits until here because the loop goes by index; it also drops the tweens killed
    // since the last step.
    std::erase_if(running, [](const auto& state) { return state->finished; });
}
