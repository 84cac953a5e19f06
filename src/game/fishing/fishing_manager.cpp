/*
 * Runs a cast from the rod in hand to the caught item. Selection events keep the current rod up to
 * date, and the frame update works out whether a cast may start. StartFishing draws the wait, the
 * clicks and the catch up front, then hands them to a routine that waits, runs the click game and
 * completes the catch. A win and an early end both go through StopFishing, which puts the shared
 * state back so that the next cast can begin.
 */
#include "game/fishing/fishing_manager.h"

#include "engine/animation/feedback_player.h"
#include "engine/base/log.h"
#include "game/core/static_functions.h"
#include "game/fishing/equipment.h"
#include "game/fishing/fishing_items.h"
#include "game/fishing/fishing_mini_game.h"
#include "game/interaction/player_crosshair.h"
#include "game/inventory/inventory_presenter.h"
#include "game/inventory/selected_volume_controller.h"

Static<Ref<FishingManager>> FishingManager::_instance;
// The events are static, so listeners such as IdleLuckStartFishingUi can subscribe without a
// reference to the manager.
Static<Event<>> FishingManager::_onStartFishingEvent;
Static<Event<std::shared_ptr<ItemInstance>>> FishingManager::_onFishCaughtEvent;

namespace {
// The rod that a stack holds, if it holds one.
std::shared_ptr<FishingRodInstance> RodIn(const std::shared_ptr<ItemsVolume>& stack) {
    // This test comes first because the next line dereferences the stack. An item that is not a
    // rod gives null through the cast.
    if (ItemsVolumeExtensions::IsInValidOrEmpty(stack)) return nullptr;
    return std::dynamic_pointer_cast<FishingRodInstance>(stack->ItemInstance());
}
}  // namespace

void ReplayFeedback(FeedbackPlayer* feedback) {
    // Null is accepted because callers pass optional fields straight through, as
    // IdleLuckStartFishingUi does.
    if (!feedback) return;
    feedback->StopFeedbacks();
    feedback->RestoreInitialValues();
    feedback->PlayFeedbacks();
}

void FishingSurface::Describe(Type<FishingSurface>& type) {
    type.Required("CatchItemsProbabilities", &FishingSurface::CatchItemsProbabilities);
}

void FishingManager::Describe(Type<FishingManager>& type) {
    type.Required("fishingMiniGameManager", &FishingManager::fishingMiniGameManager)
        .Required("fishInventory", &FishingManager::fishInventory)
        .Required("selectedVolumeController", &FishingManager::selectedVolumeController)
        .Required("fishingCrosshair", &FishingManager::fishingCrosshair)
        .Field("timeBeforeFishCatchRange", &FishingManager::timeBeforeFishCatchRange)
        .Field("timesToClickRange", &FishingManager::timesToClickRange)
        .Operation("StartFishing", &FishingManager::StartFishing)
        .Operation("StopFishing", &FishingManager::StopFishing);
}

bool FishingManager::IsPointingAtFishingSurface() const { return PointedSurface() != nullptr; }

FishingSurface* FishingManager::PointedSurface() const {
    // Stays null without a crosshair or when the lookup finds no surface, so callers need only the
    // one null test.
    FishingSurface* surface = nullptr;
    if (fishingCrosshair)
        StaticFunctions::NotNullTryGetComponent(fishingCrosshair->GetReachablePointedAtObject(), surface);
    return surface;
}

// Disabling and enabling again must not follow the hand twice.
void FishingManager::OnEnable() {
    // The flag is set only once a controller is there to subscribe to, so an enable without one
    // leaves the next enable free to try again.
    if (_followsSelection || !selectedVolumeController) return;
    _followsSelection = true;
    selectedVolumeController->OnActiveVolumeUpdatedFromToEvent.Subscribe(
        *this, [this](const std::shared_ptr<ItemsVolume>& from, const std::shared_ptr<ItemsVolume>& to) {
            OnCurrentVolumeChangedFromTo(from, to);
        });
    selectedVolumeController->OnActiveVolumeUpdatedEvent.Subscribe(*this, [this] { OnHeldStackUpdated(); });
}

void FishingManager::OnFrame() {
    // Worked out once a frame and read by the indicator and the interact button. The aim is looked
    // up last, only when no cast runs and a rod is in hand.
    _canStartFishing = !_isFishing && _currentRodInstance && IsPointingAtFishingSurface();
}

void FishingManager::OnCurrentVolumeChangedFromTo(const std::shared_ptr<ItemsVolume>& /*from*/,
                                                  const std::shared_ptr<ItemsVolume>& to) {
    // Instances are compared, not stacks: the same rod arriving in another stack keeps its cast,
    // while another rod or an empty hand ends it. This must come before the rod is replaced below,
    // because StopFishing tells _currentRodInstance, which has to be the old rod still.
    if (ItemsVolumeExtensions::IsInValidOrEmpty(to) || to->ItemInstance() != _currentRodInstance)
        StopFishing();
    _heldStack = to;
    _currentRodInstance = RodIn(to);
}

// The held stack itself can change its rod: a new one equipped into it, or the rod taken out.
// A new selection is told here first and handled when its from-to update follows.
void FishingManager::OnHeldStackUpdated() {
    const std::shared_ptr<ItemsVolume>& stack = selectedVolumeController->GetCurrentVolume();
    if (stack != _heldStack.lock()) return;
    std::shared_ptr<FishingRodInstance> held = RodIn(stack);
    // Updates that leave the same rod in the stack end here, so they do not break off a running
    // cast.
    if (held == _currentRodInstance) return;
    StopFishing();
    _currentRodInstance = std::move(held);
}

void FishingManager::StartFishing() {
    if (!_canStartFishing || !_currentRodInstance) return;
    // The aim may have left the water since the last frame; such a cast has nothing to catch.
    FishingSurface* surface = PointedSurface();
    if (!surface) return;

    // Everything is drawn before any state changes, so a failed draw can return without undoing
    // anything. A click range of 3 to 5 may give 3, 4 or 5.
    FishingProcessConfig config;
    config.TimeBeforeFishCatchRange = StaticFunctions::GetRandomValue(timeBeforeFishCatchRange);
    config.ClicksRequiredToCatch = StaticFunctions::GetRandomValue(timesToClickRange);
    config.ItemToCatch = surface->CatchItemsProbabilities->GetRandom(nullptr, true, CatchLuck());
    if (!config.ItemToCatch) {
        Log::Error("{}: the catch table {} names nothing to catch", surface->Component::Describe(),
                   surface->CatchItemsProbabilities->AssetPath());
        return;
    }

    // State, rod and routine are set before the event, so its listeners already find IsFishing()
    // true.
    _isFishing = true;
    _currentRodInstance->StartFishing(fishingCrosshair->GetPointedAtPosition());
    _fishingRoutine = StartRoutine(FishingRoutine(std::move(config)));
    OnStartFishingEvent().Raise();
}

// Rod luck is in whole percent; the catch table takes a fraction.
float FishingManager::CatchLuck() const {
    // A bobber luck of 0.1 and a rod with 25 percent give 0.1 + 0.25 = 0.35. The rod is not tested
    // here; StartFishing has done so before it asks.
    return ActiveBobberManager::GetCurrentBobberLuck() +
           static_cast<float>(_currentRodInstance->Parameters.LuckPercents) / 100;
}

// The config is taken by value so that it lives in the routine across its waits, after
// StartFishing has returned.
Routine FishingManager::FishingRoutine(FishingProcessConfig config) {
    co_await Seconds(config.TimeBeforeFishCatchRange);

    // The mini-game keeps its callback after a stop, so the flag must outlive this routine.
    auto won = std::make_shared<bool>(false);
    fishingMiniGameManager->StartMiniGame(config.ClicksRequiredToCatch, [won] { *won = true; });
    // The callback only sets the flag, so the catch is completed when this wait sees it and not in
    // the middle of the winning click.
    co_await Until([&won] { return *won; });

    CompleteFishing(config);
}

void FishingManager::CompleteFishing(const FishingProcessConfig& config) {
    std::shared_ptr<ItemInstance> item = config.ItemToCatch->CreateInstance();
    fishInventory->AddOne(item);
    // This stops the routine that owns config, so nothing below reads config. The item is held by
    // a local pointer, and listeners hear of the catch after the cast has been cleared.
    StopFishing();
    OnFishCaughtEvent().Raise(item);
}

void FishingManager::StopFishing() {
    // The routine goes first, so it cannot open a click game after the one below is stopped. The
    // rod stays current and can cast again.
    if (_fishingRoutine) StopRoutine(_fishingRoutine);
    _fishingRoutine = {};
    _isFishing = false;
    if (fishingMiniGameManager) fishingMiniGameManager->StopMiniGame();
    if (_currentRodInstance) _currentRodInstance->StopFishing();
}

void CanStartFishingIndicator::Describe(Type<CanStartFishingIndicator>& type) {
    type.Inherit<ToggleIfParameter>().Required("fishingManager", &CanStartFishingIndicator::fishingManager);
}

bool CanStartFishingIndicator::ParameterIsTrue() const {
    return fishingManager && fishingManager->CanStartFishing();
}

void CanStartFishingIndicator::OnFirstFrame() { UpdateState(); }

void CanStartFishingIndicator::OnFrame() {
    // UpdateState runs only when the value differs from the one kept last frame; the first frame
    // sets the starting state without that comparison.
    if (ParameterIsTrue() != _previousState) UpdateState();
    _previousState = ParameterIsTrue();
}
