/*
 * Counts live objects by type and subscribers by event, and returns the figures in one map under
 * readable names. A caller can take it before and after a reload and compare the two maps whole,
 * where a leftover object or a subscription never removed shows up as a higher number beside its
 * name.
 */
#include "support/census.h"

#include "engine/scene/world.h"
#include "game/ads/ads_manager.h"
#include "game/ads/analytics.h"
#include "game/app/dev_helper.h"
#include "game/app/developer_mode.h"
#include "game/app/internet_connection.h"
#include "game/app/pause.h"
#include "game/app/scene_loader.h"
#include "game/app/settings_manager.h"
#include "game/app/volume_setting_applier.h"
#include "game/economy/currency_wallet.h"
#include "game/economy/sell_station.h"
#include "game/fishing/equipment.h"
#include "game/fishing/fish_collection.h"
#include "game/fishing/fishing_manager.h"
#include "game/interaction/input_modes.h"
#include "game/localization/font_localization.h"
#include "game/localization/language_buttons.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localized_views.h"

std::map<std::string, std::size_t> Census() {
    // A type with no objects is entered as 0 and not left out, so two censuses have the same keys
    // and differ in their numbers alone.
    std::map<std::string, std::size_t> count{
        {"money wallets", FindObjectsOfType<MoneyWallet>().size()},
        {"bonds wallets", FindObjectsOfType<BondsWallet>().size()},
        {"developer helpers", FindObjectsOfType<DevHelper>().size()},
        {"connection checkers", FindObjectsOfType<InternetConnectionChecker>().size()},
        {"ads managers", FindObjectsOfType<AdsManager>().size()},
        {"analytics managers", FindObjectsOfType<AnalyticsManager>().size()},
        {"scene loaders", FindObjectsOfType<SceneLoader>().size()},
        {"pause managers", FindObjectsOfType<PauseManager>().size()},
        {"input managers", FindObjectsOfType<GameInputManager>().size()},
        {"volume appliers", FindObjectsOfType<VolumeSettingApplier>().size()},
        {"localized labels", FindObjectsOfType<TextLocalization>().size()},
        {"localized fonts", FindObjectsOfType<LocalizeTextFont>().size()},
        {"language buttons", FindObjectsOfType<LanguageButton>().size()},
    };
    // Generic because the events carry different arguments, and by reference so that the event
    // itself is counted. The prefix keeps the names of events apart from those of objects. Each
    // name must be used once, as a second event under the same name would overwrite the first
    // one's count.
    const auto subscribers = [&](const std::string& name, const auto& event) {
        count["subscribers of " + name] = event.SubscriberCount();
    };
    // These events are reached through static functions, so they can be counted even when no
    // object of their class exists.
    subscribers("language change", LocalizationManager::OnLanguageChangedEvent());
    subscribers("language change to", LocalizationManager::OnLanguageChangedToEvent());
    subscribers("Money", MoneyWallet::OnBalanceUpdatedEvent());
    subscribers("Bonds", BondsWallet::OnBalanceUpdatedEvent());
    subscribers("developer mode", DeveloperMode::OnIsEnabledChangedEvent());
    subscribers("pause", PauseManager::OnPausedToggledEvent());
    subscribers("settings changed", SettingsManager::OnSettingsChangedEvent());
    subscribers("settings loaded", SettingsManager::OnSettingsLoadedEvent());
    subscribers("input mode", GameInputManager::OnInputUpdatedEvent());
    subscribers("sales", SellStation::OnAnyStationSellAnythingEvent());
    subscribers("sold counts", SellStation::OnSoldItemCountEvent());
    subscribers("casts", FishingManager::OnStartFishingEvent());
    subscribers("catches", FishingManager::OnFishCaughtEvent());
    subscribers("collection", FishCollectionManager::OnCollectionUpdatedEvent());
    subscribers("bobber", ActiveBobberManager::OnUpdatedEvent());
    // These last four belong to the AdsManager instance, so one must exist when the census is
    // taken. Their counts are those of the present instance.
    subscribers("interstitial closed", AdsManager::Instance()->InterstitialAdClosed);
    subscribers("interstitial failed", AdsManager::Instance()->InterstitialAdFailedToShow);
    subscribers("interstitial not ready", AdsManager::Instance()->InterstitialAdNotReady);
    subscribers("rewarded not ready", AdsManager::Instance()->rewardedAdNotReady);
    return count;
}
