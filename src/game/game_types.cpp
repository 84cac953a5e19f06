/*
 * Registers the game's types by calling one function for each area of the game. A new type belongs
 * in the function of its own area, as RegisterHeldObjectTypes does for carried objects; only a new
 * area needs another call here.
 */
#include "game/game_types.h"

#include "game/ads/ads_types.h"
#include "game/app/app_types.h"
#include "game/audio/sound_types.h"
#include "game/core/core_types.h"
#include "game/economy/economy_types.h"
#include "game/fishing/fishing_types.h"
#include "game/held_objects/held_object_types.h"
#include "game/interaction/interaction_types.h"
#include "game/inventory/inventory_types.h"
#include "game/localization/localization_types.h"
#include "game/world/world_types.h"

void RegisterGameTypes(TypeRegistry& registry) {
    RegisterCoreTypes(registry);
    RegisterAppTypes(registry);
    RegisterAudioGameTypes(registry);
    RegisterInteractionTypes(registry);
    RegisterInventoryTypes(registry);
    RegisterEconomyTypes(registry);
    RegisterFishingTypes(registry);
    RegisterWorldTypes(registry);
    RegisterHeldObjectTypes(registry);
    RegisterLocalizationTypes(registry);
    RegisterAdsTypes(registry);
}
