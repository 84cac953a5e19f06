/*
 * Ties the fishing classes to the names they are registered under, in one call. Feedback kinds go
 * to FeedbackKinds, while assets and components go to the registry passed in.
 */
#include "game/fishing/fishing_types.h"

#include "engine/scene/type.h"
#include "game/fishing/auto_fishing.h"
#include "game/fishing/equipment.h"
#include "game/fishing/fish_collection.h"
#include "game/fishing/fishing_items.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/fishing_mini_game.h"
#include "game/fishing/interaction_button.h"
#include "game/fishing/luck_meter.h"
#include "game/fishing/received_fishing_item_ui.h"
#include "game/fishing/rod_hand_view.h"
#include "game/fishing/temporary_fishing_areas.h"

// Each name is a string of its own that matches its class today; renaming a class in code does not
// change the string, and whatever looks a type up by name depends on it.
void RegisterFishingTypes(TypeRegistry& registry) {
    // These two do not pass through the registry argument, so calling this function also changes
    // what FeedbackKinds holds.
    FeedbackKinds::Add<ShowForAWhile>("ShowForAWhile");
    FeedbackKinds::Add<SoundCue>("SoundCue");
    registry.Asset<FishingRodConfig>("FishingRodConfig");
    registry.Asset<BobberConfig>("BobberConfig");
    registry.Asset<FishItemConfig>("FishItemConfig");
    registry.Component<FishingSurface>("FishingSurface");
    registry.Component<FishingManager>("FishingManager");
    registry.Component<CanStartFishingIndicator>("CanStartFishingIndicator");
    registry.Component<InteractionButtonVisibilityController>("InteractionButtonVisibilityController");
    registry.Component<ReceivedFishingItemUi>("ReceivedFishingItemUi");
    registry.Component<FishingMiniGameManager>("FishingMiniGameManager");
    // FishingMiniGameManager reaches this one through Instance() and not through a described
    // field. With none created, its frame update finds no input and no click is counted.
    registry.Component<FishingInputManager>("FishingInputManager");
    registry.Component<FishingMiniGameUi>("FishingMiniGameUi");
    registry.Component<ActiveFishingRodManager>("ActiveFishingRodManager");
    registry.Component<ActiveBobberManager>("ActiveBobberManager");
    registry.Component<FishingRodEquipSlot>("FishingRodEquipSlot");
    registry.Component<BobberEquipSlot>("BobberEquipSlot");
    registry.Component<BobberView>("BobberView");
    registry.Component<FishingRodItem3DView>("FishingRodItem3DView");
    registry.Component<IdleChangingLuck>("IdleChangingLuck");
    registry.Component<IdleChangingLuckUi>("IdleChangingLuckUi");
    // Its levels, IdleLuckLevel, have a Describe of their own but no entry here; they are values
    // inside its effectLevels field.
    registry.Component<IdleLuckStartFishingUi>("IdleLuckStartFishingUi");
    registry.Component<TemporaryFishingArea>("TemporaryFishingArea");
    registry.Component<TemporaryFishingAreasManager>("TemporaryFishingAreasManager");
    registry.Component<TemporaryFishingAreaTimer>("TemporaryFishingAreaTimer");
    registry.Component<FaceCamera>("FaceCamera");
    registry.Component<FishCollectionManager>("FishCollectionManager");
    registry.Component<FishCollectionUiSlot>("FishCollectionUiSlot");
    registry.Component<FishCollectionUiSlotsProvider>("FishCollectionUiSlotsProvider");
    registry.Component<FishCollectionUi>("FishCollectionUi");
    registry.Component<AutoFishing>("AutoFishing");
}
