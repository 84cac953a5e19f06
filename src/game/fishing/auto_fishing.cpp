/*
 * Counts frame time while active and, once the interval is reached, gives one simulated input to
 * the mini-game if it is active, or to the held item if no cast runs. The toggle turns on through
 * TryActivate, which tests aim and rod, and turns off through DeActivate. Both switches store
 * _isActive first and then call OnUpdated, which brings the indicators in line with it.
 */
#include "game/fishing/auto_fishing.h"

#include "engine/animation/feedback_player.h"
#include "engine/scene/time.h"
#include "game/core/static_functions.h"
#include "game/fishing/fishing_items.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/fishing_mini_game.h"
#include "game/inventory/selected_volume_controller.h"
#include "game/inventory/selected_volume_use_controller.h"

namespace {
// Accepts null because both feedback fields are optional. Stop comes before play so that a
// feedback left running by an earlier refusal is ended first.
void Restart(FeedbackPlayer* feedback) {
    if (!feedback) return;
    feedback->StopFeedbacks();
    feedback->PlayFeedbacks();
}
}  // namespace

void AutoFishing::Describe(Type<AutoFishing>& type) {
    type.Required("fishingManager", &AutoFishing::fishingManager)
        .Required("fishingMiniGameManager", &AutoFishing::fishingMiniGameManager)
        .Required("fishingInputManager", &AutoFishing::fishingInputManager)
        .Required("selectedVolumeUseController", &AutoFishing::selectedVolumeUseController)
        .Required("selectedVolumeController", &AutoFishing::selectedVolumeController)
        .Field("notPointedAtFishingSurfaceFeedback", &AutoFishing::notPointedAtFishingSurfaceFeedback)
        .Field("notHoldingRodFeedback", &AutoFishing::notHoldingRodFeedback)
        .Field("inputFrequency", &AutoFishing::inputFrequency, {.min = 0})
        .Field("isActiveIndicators", &AutoFishing::isActiveIndicators)
        .Operation("TryToggleAutoFishing", &AutoFishing::TryToggleAutoFishing)
        .Operation("TryActivate", &AutoFishing::TryActivate)
        .Operation("Activate", &AutoFishing::Activate)
        .Operation("DeActivate", &AutoFishing::DeActivate)
        .Operation("OnUpdated", &AutoFishing::OnUpdated);
}

void AutoFishing::TryToggleAutoFishing() {
    if (_isActive)
        DeActivate();
    else
        TryActivate();
}

void AutoFishing::TryActivate() {
    if (_isActive) return;
    // Aim is tested before the rod, so when both are missing just the aim feedback plays.
    if (!fishingManager->IsPointingAtFishingSurface())
        Restart(notPointedAtFishingSurfaceFeedback.Get());
    else if (IsNotHoldingRod())
        Restart(notHoldingRodFeedback.Get());
    else
        Activate();
}

// Makes no test of aim or rod itself. The timer keeps its value from the last active spell: with
// 0.4 s left over and an interval of 0.5 s, the first input comes after 0.1 s.
void AutoFishing::Activate() {
    _isActive = true;
    OnUpdated();
}

void AutoFishing::DeActivate() {
    if (!_isActive) return;
    _isActive = false;
    OnUpdated();
}

void AutoFishing::OnUpdated() { StaticFunctions::SetActive(isActiveIndicators, _isActive); }

bool AutoFishing::IsNotHoldingRod() const {
    // The stack must pass the empty test before its instance is read. A null config also counts as
    // no rod, since dynamic_cast of null gives null.
    const auto& stack = selectedVolumeController->GetCurrentVolume();
    if (ItemsVolumeExtensions::IsInValidOrEmpty(stack)) return true;
    return dynamic_cast<const FishingRodConfig*>(stack->ItemInstance()->Config.get()) == nullptr;
}

bool AutoFishing::MiniGameActive() const { return fishingMiniGameManager->MiniGameActive(); }

void AutoFishing::OnFrame() {
    if (!_isActive) return;
    _timeSinceLastInput += Time::DeltaTime();
    // The timer restarts from zero, so overshoot is dropped: at an interval of 0.5 s and frames of
    // 0.2 s, inputs come every 0.6 s. An interval of 0 gives one input per frame.
    if (_timeSinceLastInput >= inputFrequency) SimulateInput();
    // Asked again after the input, which may have changed the state.
    if (MiniGameActive()) return;
    // Only between casts: looking away while the float is out keeps it going.
    if (!fishingManager->IsFishing() && (!fishingManager->IsPointingAtFishingSurface() || IsNotHoldingRod()))
        DeActivate();
}

// An input that falls into the wait for a bite is spent without effect.
void AutoFishing::SimulateInput() {
    _timeSinceLastInput = 0;
    if (MiniGameActive())
        fishingInputManager->SimulateInputThisFrame();
    else if (!fishingManager->IsFishing())
        selectedVolumeUseController->SimulateInput();
}
