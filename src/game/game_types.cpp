#include "game/game_types.h"

#include "game/ads/ads_types.h"
#include "game/app/app_types.h"
#include "game/audio/sound_types.h"
#include "game/core/core_types.h"
#include "game/interaction/interaction_types.h"
#include "game/inventory/inventory_types.h"
#include "game/localization/localization_types.h"

void RegisterGameTypes(TypeRegistry& registry) {
    RegisterCoreTypes(registry);
    RegisterAppTypes(registry);
    RegisterAudioGameTypes(registry);
    RegisterInteractionTypes(registry);
    RegisterInventoryTypes(registry);
    RegisterLocalizationTypes(registry);
    RegisterAdsTypes(registry);
}
