/*
 * Enters the ad and analytics components in the given type registry, each under a string equal to
 * its class name.
 */
#include "game/ads/ads_types.h"

#include "engine/scene/type.h"
#include "game/ads/ad_countdown.h"
#include "game/ads/ads_manager.h"
#include "game/ads/analytics.h"
#include "game/ads/house_ads.h"

// Each name is a literal of its own, so renaming a class alone leaves its registered name as it
// was. Nothing is created here; the calls only fill the registry passed in.
void RegisterAdsTypes(TypeRegistry& registry) {
    registry.Component<AdsManager>("AdsManager");
    registry.Component<HouseAdsNetwork>("HouseAdsNetwork");
    registry.Component<AdCard>("AdCard");
    registry.Component<RewardedAd>("RewardedAd");
    registry.Component<AdsController>("AdsController");
    registry.Component<NoAdsManager>("NoAdsManager");
    registry.Component<TimeUntilInterstitialPanel>("TimeUntilInterstitialPanel");
    registry.Component<ToggleIfAdIsAboutToBeShown>("ToggleIfAdIsAboutToBeShown");
    registry.Component<CooldownOnRewardedAdShown>("CooldownOnRewardedAdShown");
    registry.Component<AnalyticsInitializer>("AnalyticsInitializer");
    registry.Component<AnalyticsManager>("AnalyticsManager");
}
