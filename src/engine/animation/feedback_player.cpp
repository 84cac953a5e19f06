/*
 * Implements the reactions that a feedback player runs, and the table that builds them from
 * content by name. Playing the player starts each reaction; the value reactions run a linear tween
 * from 0 to 1 and pass its fraction to At, which shapes the motion around the resting value. Every
 * At here returns the rest at fraction 1, so a finished play leaves no trace.
 */
#include "engine/animation/feedback_player.h"

#include <cmath>
#include <map>
#include <numbers>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/colored.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/transform.h"

namespace {
// With several coloured components on an object, the first in component order is the one used.
IColored* ColoredOn(SceneObject& object) {
    for (const auto& component : object.Components())
        if (auto* colored = ComponentCast<IColored>(component.get())) return colored;
    return nullptr;
}

/// Rises from 0 and swings about it, dying away to exactly 0 at the end.
float Swing(float fraction, float swings, float phase = 0) {
    // One swing is half a sine wave, so 3 swings go up, down and up. With 3 swings and no phase,
    // fraction 1/6 gives sin(pi/2) * 5/6, about 0.83. The last factor makes the end 0 whatever the
    // phase.
    return std::sin(std::numbers::pi_v<float> * swings * fraction + phase) * (1 - fraction);
}
}  // namespace

void Feedback::Describe(Type<Feedback>& type) {
    type.Field("target", &Feedback::target);
    type.Field("delay", &Feedback::delay, {.min = 0});
}

SceneObject* Feedback::TargetOf(FeedbackPlayer& player) {
    // The choice sticks: changing `target` after this has no effect.
    if (!_resolved) _resolved = target ? target : Ref<SceneObject>(player.Object());
    return _resolved->Get();
}

void ScalePunch::Describe(Type<ScalePunch>& type) {
    type.Inherit<ValueFeedback<Vector3>>();
    type.Field("amount", &ScalePunch::amount);
    type.Field("oscillations", &ScalePunch::oscillations, {.min = 1});
}

Vector3 ScalePunch::At(const Vector3& rest, float fraction) const {
    return rest + amount * Swing(fraction, static_cast<float>(oscillations));
}

void PositionShake::Describe(Type<PositionShake>& type) {
    type.Inherit<ValueFeedback<Vector3>>();
    type.Required("strength", &PositionShake::strength);
    type.Field("vibrato", &PositionShake::vibrato, {.min = 1});
}

Vector3 PositionShake::At(const Vector3& rest, float fraction) const {
    // Each axis shakes at its own pace, so the motion looks restless without drawing random numbers
    // that the game's other draws depend on.
    const auto swings = static_cast<float>(2 * vibrato);
    // Swings are half waves, hence the doubling: a vibrato of 10 gives x 20 of them, y 27.4 and z
    // 14.6. The phases start y and z away from rest, y at sin(1.1), about 0.89 of its strength.
    return rest + strength * Vector3(Swing(fraction, swings), Swing(fraction, swings * 1.37f, 1.1f),
                                     Swing(fraction, swings * 0.73f, 2.3f));
}

void ColorFlash::Describe(Type<ColorFlash>& type) {
    type.Inherit<ValueFeedback<Color>>();
    type.Field("color", &ColorFlash::color);
}

std::optional<Color> ColorFlash::Get(SceneObject& object) const {
    IColored* colored = ColoredOn(object);
    if (!colored) {
        Log::Warning("{} has no picture or text for a colour flash", object.Name());
        // No value makes Prepare fail, so no tween starts for this target.
        return std::nullopt;
    }
    return colored->GetColor();
}

void ColorFlash::Set(SceneObject& object, const Color& value) const {
    if (IColored* colored = ColoredOn(object)) colored->SetColor(value);
}

// Runs backwards from the flash colour at 0 to the rest at 1, alpha included.
Color ColorFlash::At(const Color& rest, float fraction) const { return Blend(color, rest, fraction); }

std::map<std::string, FeedbackKinds::Kind, std::less<>>& FeedbackKinds::Kinds() {
    static Static<std::map<std::string, Kind, std::less<>>> kinds;
    return *kinds;
}

// A name added again replaces the earlier kind.
void FeedbackKinds::Add(const std::string& name, Kind kind) { Kinds()[name] = std::move(kind); }

std::unique_ptr<Feedback> FeedbackKinds::Read(const Node& node, FieldContext& context) {
    if (!node.IsMap() || node.entries.size() != 1)
        throw ContentError(node, "a feedback is written as {Kind: {fields}}");
    const auto& [name, fields] = node.entries.front();
    auto found = Kinds().find(name);
    if (found == Kinds().end()) {
        std::string known;
        for (const auto& [kindName, kind] : Kinds()) known += (known.empty() ? "" : ", ") + kindName;
        throw ContentError(node, "'" + name + "' is not a kind of feedback; the kinds are: " + known);
    }
    const Kind& kind = found->second;
    std::unique_ptr<Feedback> feedback = kind.make();
    // Copied because the node is const and a null one has to become an empty map.
    Node given = fields;
    if (given.IsNull()) given.kind = Node::Kind::Map;  // `- ScalePunch:` takes every default
    // The fields are written through an untyped pointer, so `self` first converts the base
    // reference to the concrete type's own address.
    ReadFields(kind.info, kind.self(*feedback), given, context);
    return feedback;
}

void FeedbackPlayer::Describe(Type<FeedbackPlayer>& type) {
    type.Field("feedbacks", &FeedbackPlayer::feedbacks);
    type.Field("realTime", &FeedbackPlayer::realTime);
    type.Field("playOnEnable", &FeedbackPlayer::playOnEnable);
    type.Operation("PlayFeedbacks", &FeedbackPlayer::PlayFeedbacks);
    type.Operation("StopFeedbacks", &FeedbackPlayer::StopFeedbacks);
    type.Operation("RestoreInitialValues", &FeedbackPlayer::RestoreInitialValues);
}

void FeedbackPlayer::OnCreate() {
    // Called to fix each target now, while an empty one can still be told from a destroyed one.
    for (const auto& feedback : feedbacks) feedback->TargetOf(*this);
}

void FeedbackPlayer::OnEnable() {
    if (!playOnEnable) return;
    StopFeedbacks();
    // Restoring also forgets the rest of an unfinished play, so the new play swings around the
    // initial value.
    RestoreInitialValues();
    PlayFeedbacks();
}

void FeedbackPlayer::PlayFeedbacks() {
    for (const auto& feedback : feedbacks) feedback->Play(*this);
}

void FeedbackPlayer::StopFeedbacks() {
    // A stopped value reaction keeps its remembered rest, so playing it again swings around that
    // and not around the value it was stopped at.
    for (const auto& feedback : feedbacks) feedback->Stop();
}

void FeedbackPlayer::RestoreInitialValues() {
    for (const auto& feedback : feedbacks) feedback->RestoreInitialValues(*this);
}
