#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

class FeedbackPlayer;
class FishingInputManager;
class FishingManager;
class FishingMiniGameManager;
class SelectedVolumeUseController;
namespace Inventory {
class SelectedVolumeController;
}

/// Plays for the player: casts the held rod whenever no cast runs and clicks through the mini-game, at
/// a steady pace, with the very inputs a player would give. It goes off by itself when, between casts,
/// the aim leaves the water or the rod leaves the hand.
class AutoFishing : public Component {
public:
    Ref<FishingManager> fishingManager;
    Ref<FishingMiniGameManager> fishingMiniGameManager;
    Ref<FishingInputManager> fishingInputManager;
    Ref<SelectedVolumeUseController> selectedVolumeUseController;
    Ref<Inventory::SelectedVolumeController> selectedVolumeController;
    Ref<FeedbackPlayer> notPointedAtFishingSurfaceFeedback;
    Ref<FeedbackPlayer> notHoldingRodFeedback;
    float inputFrequency = 0;  ///< Seconds between simulated inputs.
    std::vector<Ref<SceneObject>> isActiveIndicators;

    static void Describe(Type<AutoFishing>& type);

    bool IsActive() const { return _isActive; }
    void TryToggleAutoFishing();
    /// Turns on only while the aim is on water with a rod in hand; otherwise says which is missing.
    void TryActivate();
    void Activate();
    void DeActivate();
    void OnUpdated();
    bool IsNotHoldingRod() const;

private:
    void OnFirstFrame() override { OnUpdated(); }
    void OnFrame() override;
    void SimulateInput();
    bool MiniGameActive() const;

    bool _isActive = false;
    float _timeSinceLastInput = 0;
};
