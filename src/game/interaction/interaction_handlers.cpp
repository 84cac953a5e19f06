/*
 * Turns the start, continuation and end of the interact input into attempts to interact with a
 * target: at once on a press, on every continued step, after enough fast presses, or after a long
 * enough hold. Each handler makes itself the one its Instance() returns, the latest created taking
 * over. The two gradual handlers keep their count between calls, read their limits from the target
 * and report through AnnounceProgress, which the visualizer at the end shows as an image fill.
 */
#include "game/interaction/interaction_handlers.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "game/interaction/interaction_input.h"
#include "game/interaction/interactive.h"

namespace {
// Reports nothing back, so the handlers treat the attempt itself as the interaction.
void Interact(Interactive& target, const std::shared_ptr<ItemInstance>& item, Vector3 mouseDelta = {}) {
    target.TryToInteract({.InteractionItem = item, .MouseDelta = mouseDelta});
}

// An instant interaction (nothing to fill) is complete as soon as anything was done toward it.
float Fraction(float done, float needed) {
    // Not clamped: 1 done of 4 needed gives 0.25, and 5 of 4 gives 1.25.
    if (needed > 0) return done / needed;
    return done > 0 ? 1.f : 0.f;
}
}  // namespace

void BaseInteractionHandlerWithProgress::AnnounceProgress() {
    const float progress = GetCurrentProgress();
    // Compares with the value last announced, not last computed, so very small steps add up until
    // they are worth announcing.
    if (std::abs(progress - _lastProgress) <= 0.00001f) return;
    _lastProgress = progress;
    OnProgressChanged.Raise(progress);
}

Static<Ref<SingleClickInteractionHandler>> SingleClickInteractionHandler::_instance;

SingleClickInteractionHandler* SingleClickInteractionHandler::Instance() { return _instance->Get(); }

void SingleClickInteractionHandler::OnCreate() { *_instance = this; }

void SingleClickInteractionHandler::StartHandling(Interactive& target,
                                                  const std::shared_ptr<ItemInstance>& item) {
    Interact(target, item);
}

Static<Ref<HoldToInteractionHandler>> HoldToInteractionHandler::_instance;

HoldToInteractionHandler* HoldToInteractionHandler::Instance() { return _instance->Get(); }

void HoldToInteractionHandler::OnCreate() { *_instance = this; }

void HoldToInteractionHandler::ContinueHandling(Interactive& target,
                                                const std::shared_ptr<ItemInstance>& item) {
    const MouseData* mouse = MouseData::Instance();
    // Without a MouseData the delta is zero, and the target is still interacted with.
    const Vector2 delta = (mouse ? mouse->GetMousePositionDelta() : Vector2(0)) *
                          target.GetHoldToInteractSettings().mouseDeltaMultiplier;
    Interact(target, item, {delta, 0});
}

Static<Ref<MultipleClicksInteractionHandler>> MultipleClicksInteractionHandler::_instance;

MultipleClicksInteractionHandler* MultipleClicksInteractionHandler::Instance() { return _instance->Get(); }

void MultipleClicksInteractionHandler::OnCreate() {
    *_instance = this;
    AnnounceProgress();
}

void MultipleClicksInteractionHandler::StartHandling(Interactive& target,
                                                     const std::shared_ptr<ItemInstance>& item) {
    // A change of target drops what was gathered on the old one, and this press adds nothing.
    if (&target != _lastInteractionTarget.Get()) {
        _clicksValue = 0;
        _lastInteractionTarget = &target;
        _interactionCalled = false;
        return;
    }
    // After an interaction the full value stays until the next press, which clears it here and
    // then counts as the first of a new round.
    if (_interactionCalled) {
        _clicksValue = 0;
        _interactionCalled = false;
    }
    const MultipleFastClicksSettings& settings = target.GetMultipleFastClicksSettings();
    // With a gain of 1, 3 required and no drain, the first press picks the target, the next three
    // bring 1, 2 and 3, and the last of them interacts. Any drain between presses makes more of
    // them necessary.
    _clicksValue += settings.valueGainPerClick;
    if (_clicksValue < settings.valueRequired) return;
    Interact(target, item);
    // Counted as done even when the target was switched off, so the next press starts afresh.
    _interactionCalled = true;
}

void MultipleClicksInteractionHandler::OnFrame() {
    const Interactive* target = _lastInteractionTarget.Get();
    // The drain rests once the value is used up, the target is gone or the interaction was made.
    if (_clicksValue <= 0 || !target || _interactionCalled) return;
    // Not clamped at 0: the next press adds to whatever the last step left.
    _clicksValue -= Time::DeltaTime() * target->GetMultipleFastClicksSettings().valueIdleDecreaseSpeed;
    AnnounceProgress();
}

float MultipleClicksInteractionHandler::GetCurrentProgress() const {
    const Interactive* target = _lastInteractionTarget.Get();
    if (!target) return 0;
    return Fraction(_clicksValue, target->GetMultipleFastClicksSettings().valueRequired);
}

Static<Ref<HoldBeforeInteractionHandler>> HoldBeforeInteractionHandler::_instance;

HoldBeforeInteractionHandler* HoldBeforeInteractionHandler::Instance() { return _instance->Get(); }

void HoldBeforeInteractionHandler::OnCreate() {
    *_instance = this;
    AnnounceProgress();
}

void HoldBeforeInteractionHandler::StartHandling(Interactive& target, const std::shared_ptr<ItemInstance>&) {
    // Kept because GetCurrentProgress gets no target and needs the hold time of this one.
    _currentInteractive = &target;
    _holdingTimePassed = 0;
    _interactionCalled = false;
    _isHolding = true;
}

void HoldBeforeInteractionHandler::ContinueHandling(Interactive& target,
                                                    const std::shared_ptr<ItemInstance>& item) {
    // Steps without a StartHandling before them are ignored, and one hold interacts at most once
    // however long it lasts.
    if (!_isHolding || _interactionCalled) return;
    _holdingTimePassed += Time::DeltaTime();
    // Progress is measured against the target kept by StartHandling but the limit below against
    // the one passed in, so a caller must keep to one target throughout a hold.
    AnnounceProgress();
    // With a hold time of 0.5 and frames of 0.2 seconds, the time runs 0.2, 0.4, 0.6 and the third
    // step interacts. A hold time of 0 interacts on the first continued step, not on the press
    // itself.
    if (_holdingTimePassed < target.GetHoldBeforeInteractSettings().holdTime) return;
    Interact(target, item);
    _interactionCalled = true;
}

void HoldBeforeInteractionHandler::StopHandling(Interactive&, const std::shared_ptr<ItemInstance>&) {
    _isHolding = false;
}

float HoldBeforeInteractionHandler::GetCurrentProgress() const {
    const Interactive* target = _currentInteractive.Get();
    if (!target) return 0;
    return Fraction(_holdingTimePassed, target->GetHoldBeforeInteractSettings().holdTime);
}

void BaseInteranctionHandlerWithProgressVisualizer::Describe(
    Type<BaseInteranctionHandlerWithProgressVisualizer>& type) {
    using V = BaseInteranctionHandlerWithProgressVisualizer;
    // Takes any handler with progress, so a HoldBeforeInteractionHandler fits here as well.
    type.Required("multipleClicksInteractionHandler", &V::multipleClicksInteractionHandler)
        .Required("progressFillIndicator", &V::progressFillIndicator)
        .Field("timeBeforeStopVisualizing", &V::timeBeforeStopVisualizing, {.min = 0});
}

void BaseInteranctionHandlerWithProgressVisualizer::OnFirstFrame() {
    if (multipleClicksInteractionHandler)
        multipleClicksInteractionHandler->OnProgressChanged.Subscribe(
            *this, [this](float progress) { OnProgressUpdated(progress); });
}

// The handler is silent while its progress stands still, so each call means movement and restarts
// the wait before the image empties.
void BaseInteranctionHandlerWithProgressVisualizer::OnProgressUpdated(float progress) {
    StartVisualization();
    UpdateIndicator(progress);
}

void BaseInteranctionHandlerWithProgressVisualizer::StartVisualization() {
    _isVisualizing = true;
    ResetTimeSinceLastVisualizationUpdate();
}

void BaseInteranctionHandlerWithProgressVisualizer::UpdateVisualization() {
    if (!_isVisualizing) return;
    _timePassedAfterVisualizationUpdated += Time::DeltaTime();
    // The wait must be exceeded, not just reached; at 0 the image empties on the first frame that
    // adds any time.
    if (_timePassedAfterVisualizationUpdated > timeBeforeStopVisualizing) StopVisualizing();
}

void BaseInteranctionHandlerWithProgressVisualizer::StopVisualizing() {
    _isVisualizing = false;
    // Only the image is emptied: the handler keeps its value, and its next announcement brings the
    // fill straight back.
    UpdateIndicator(0);
}

void BaseInteranctionHandlerWithProgressVisualizer::UpdateIndicator(float progress) {
    if (progressFillIndicator) progressFillIndicator->SetFillAmount(progress);
}
