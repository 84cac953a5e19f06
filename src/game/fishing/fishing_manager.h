#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "game/core/toggle_if_parameter.h"
#include "game/inventory/items_probabilities.h"

class FeedbackPlayer;
class FishingMiniGameManager;
class FishingRodInstance;
class ItemInstance;
class ItemsVolume;
class PlayerCrosshair;
namespace Inventory {
class InventoryPresenter;
class SelectedVolumeController;
}  // namespace Inventory

/// Plays a reaction again from its start: stopped, set back to where it began, played.
void ReplayFeedback(FeedbackPlayer* feedback);

/// Water that can be fished, with what it yields.
class FishingSurface : public Component {
public:
    std::shared_ptr<ItemsProbabilities> CatchItemsProbabilities;

    static void Describe(Type<FishingSurface>& type);
};

/// One cast of the rod in hand at the water under the crosshair: the wait for a bite, the click game,
/// and the catch into the fish inventory. It follows the rod in hand, and a cast ends when that rod
/// leaves the hand.
class FishingManager : public Component {
public:
    /// What one cast drew when it started.
    struct FishingProcessConfig {
        float TimeBeforeFishCatchRange = 0;  ///< The wait for this cast, in seconds.
        int ClicksRequiredToCatch = 0;
        std::shared_ptr<ItemConfig> ItemToCatch;
    };

    Ref<FishingMiniGameManager> fishingMiniGameManager;
    Ref<Inventory::InventoryPresenter> fishInventory;
    Ref<Inventory::SelectedVolumeController> selectedVolumeController;
    Ref<PlayerCrosshair> fishingCrosshair;
    Vector2 timeBeforeFishCatchRange{0};  ///< Shortest and longest wait, in seconds.
    Vector2Int timesToClickRange{0};      ///< Fewest and most clicks, both possible.

    static void Describe(Type<FishingManager>& type);
    static FishingManager* Instance() { return _instance->Get(); }
    static Event<>& OnStartFishingEvent() { return *_onStartFishingEvent; }
    static Event<std::shared_ptr<ItemInstance>>& OnFishCaughtEvent() { return *_onFishCaughtEvent; }

    /// As worked out in the last frame: no cast runs, a rod is in hand, and the crosshair is on water.
    bool CanStartFishing() const { return _canStartFishing; }
    bool IsFishing() const { return _isFishing; }
    bool IsPointingAtFishingSurface() const;
    FishingRodInstance* CurrentRod() const { return _currentRodInstance.get(); }

    /// Casts when the last frame allowed it and the crosshair is still on water.
    void StartFishing();
    /// Ends any cast without a catch; also tells the mini-game and the rod when none ran.
    void StopFishing();
    void OnCurrentVolumeChangedFromTo(const std::shared_ptr<ItemsVolume>& from,
                                      const std::shared_ptr<ItemsVolume>& to);

private:
    void OnCreate() override { *_instance = this; }
    void OnEnable() override;
    void OnFrame() override;
    void OnHeldStackUpdated();
    FishingSurface* PointedSurface() const;
    float CatchLuck() const;
    Routine FishingRoutine(FishingProcessConfig config);
    void CompleteFishing(const FishingProcessConfig& config);

    std::shared_ptr<FishingRodInstance> _currentRodInstance;
    std::weak_ptr<ItemsVolume> _heldStack;
    bool _canStartFishing = false;
    bool _isFishing = false;
    bool _followsSelection = false;
    RoutineHandle _fishingRoutine;

    static Static<Ref<FishingManager>> _instance;
    static Static<Event<>> _onStartFishingEvent;
    static Static<Event<std::shared_ptr<ItemInstance>>> _onFishCaughtEvent;
};

/// Shows its objects while a cast may start.
class CanStartFishingIndicator : public ToggleIfParameter {
public:
    Ref<FishingManager> fishingManager;

    static void Describe(Type<CanStartFishingIndicator>& type);
    bool ParameterIsTrue() const override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool _previousState = false;
};
