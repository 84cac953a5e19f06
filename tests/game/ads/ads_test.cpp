/*
 * Checks how ads are requested, counted down, shown and paid for, along with the start of
 * analytics. Most tests install a FakeAds provider, build a small scene and step frames by hand,
 * so that elapsed time is a matter of counting frames. FakeAds never completes an ad by itself: a
 * test raises OnRewardedCompleted to play that part. The house ads test instead uses the network
 * component in its scene, with real loading times and cards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/ads/ad_countdown.h"
#include "game/ads/ads_manager.h"
#include "game/ads/analytics.h"
#include "game/ads/house_ads.h"
#include "game/game_types.h"
#include "support/test_game.h"

namespace {
/// An ad network whose readiness the test sets, counting what it was asked to show.
class FakeAds final : public AdsProvider {
public:
    bool ready = false;
    int shown = 0;
    // Consent is answered inside the call, so it is already there once the manager's first frame
    // has run.
    void Start(std::function<void(ConsentStatus)> onConsent) override { onConsent(ConsentStatus::Obtained); }
    bool IsReady(AdType) const override { return ready; }
    void Show(AdType) override { ++shown; }
};

struct Requester : IAdsCompletionManager {
    int started = 0, completed = 0;
    void OnAdStarted() override { ++started; }
    void OnAdCompleted() override { ++completed; }
};

// Owns the subscriptions made in a test. It is declared after the game and before the counters'
// last use, so the handlers have a living owner throughout.
struct Listener : Lifetime {};

// The provider is shared with the engine, so the returned pointer lets a test change readiness and
// raise events while the game runs.
std::shared_ptr<FakeAds> InstallFakeAds() {
    auto ads = std::make_shared<FakeAds>();
    Ads::SetProvider(ads);
    return ads;
}
}  // namespace

TEST(AdsManager, ShowsOnlyWhatIsReadyAndPaysTheLastRequesterOnce) {
    TestGame game({}, RegisterGameTypes);
    auto ads = InstallFakeAds();
    Listener listener;
    int notReady = 0, rewardedNotReady = 0, callbackAfterEvent = 0;
    AdsManager& early = *game.Build("- {name: Ads, components: {AdsManager: {}}}").GetComponent<AdsManager>();
    early.InterstitialAdNotReady.Subscribe(listener, [&] { ++notReady; });
    ads->ready = true;
    // The provider is ready but the manager has not had its first frame, so this raises the first
    // of the two not-ready events counted below.
    early.ShowInterstitial();
    EXPECT_EQ(ads->shown, 0) << "before the manager has started nothing is ready";
    game.Frames(1);
    EXPECT_TRUE(early.IsConsentObtained());

    game.Build("- {name: Second ads, components: {AdsManager: {}}}");
    // The second manager finds an instance already there and takes its whole object away; the
    // first stays in place.
    game.Frames(1);
    EXPECT_EQ(AdsManager::Instance(), &early);
    EXPECT_EQ(World::Current().Find("Second ads"), nullptr);

    Requester requester;
    ads->ready = false;
    // Even a refused request stores its requester: nothing is shown and started stays 0, yet the
    // first completion below pays it.
    early.ShowInterstitial(&requester);
    EXPECT_EQ(notReady, 2);
    EXPECT_EQ(requester.started, 0);
    ads->OnRewardedCompleted.Raise();
    ads->OnRewardedCompleted.Raise();
    EXPECT_EQ(requester.completed, 1) << "the stored requester is paid once and forgotten";

    early.rewardedAdNotReady.Subscribe(listener, [&] { ++rewardedNotReady; });
    // The callback copies the event counter as it runs. A copy of 1 proves that the event came
    // first; the other order would leave 0.
    early.ShowRewardedVideo(&requester, [&] { callbackAfterEvent = rewardedNotReady; });
    EXPECT_EQ(callbackAfterEvent, 1) << "the event comes before the callback";
    ads->ready = true;
    early.ShowRewardedVideo(&requester);
    EXPECT_EQ(requester.started, 1);
    EXPECT_EQ(ads->shown, 1);

    // A requester that asks again as it is paid keeps its new request.
    struct AskingAgain : Requester {
        AdsManager* ads = nullptr;
        void OnAdCompleted() override {
            // Asks again from inside the payment. If the manager cleared its requester after this
            // call instead of before it, the new request would be wiped out and completed would
            // stop at 1.
            if (++completed == 1) ads->ShowRewardedVideo(this);
        }
    } again;
    again.ads = &early;
    early.ShowRewardedVideo(&again);
    ads->OnRewardedCompleted.Raise();
    ads->OnRewardedCompleted.Raise();
    EXPECT_EQ(again.completed, 2);
}

TEST(AdsController, CountsDownInRealTimeAndTheRewardedCooldownInGameTime) {
    TestGame game({}, RegisterGameTypes);
    auto ads = InstallFakeAds();
    ads->ready = true;
    game.Build(R"(
- name: Ads
  components: {AdsManager: {}, RewardedAd: {}}
- name: Countdown
  components:
    AdsController: {timeToAds: 10, showAdOnStart: true}
    TimeUntilInterstitialPanel: {timePanel: Warning, timeText: Warning}
    CooldownOnRewardedAdShown: {rewardedAdObject: Ads, cooldownTime: 2, hideDuringCooldown: [Button], showDuringCooldown: [Cooling]}
- {name: Warning, active: false, components: {Text: {}}}
- {name: Button}
- {name: Cooling}
)");
    auto* rewarded = World::Current().Find("Ads")->GetComponent<RewardedAd>();
    SceneObject& warning = *World::Current().Find("Warning");
    game.Frames(1);
    EXPECT_EQ(ads->shown, 0) << "no start ad without a NoAdsManager";

    Time::SetTimeScale(0);  // a pause holds game time only; frames are at most a tenth of a second
    // Five seconds in steps of a tenth. About 5 of the 10 seconds remain, too many for the warning
    // to show.
    game.Frames(50, 0.1f);
    EXPECT_FALSE(warning.ActiveSelf());
    // Now 6.5 seconds have passed besides the short first frame, so a little under 3.5 remain and
    // the text gives 3.
    game.Frames(15, 0.1f);
    EXPECT_TRUE(warning.ActiveSelf());
    EXPECT_EQ(warning.GetComponent<Text>()->GetText(), "AD in 3 sec");
    // The total passes 10.5 seconds, which is enough for one interstitial but far from a second.
    game.Frames(40, 0.1f);
    EXPECT_EQ(ads->shown, 1) << "an interstitial every ten real seconds, paused or not";

    rewarded->ShowAd();
    ads->OnRewardedCompleted.Raise();
    game.Frames(1);
    EXPECT_FALSE(World::Current().Find("Button")->ActiveSelf());
    // Five real seconds are well over the cooldown of 2, but with the time scale still 0 none of
    // it counts.
    game.Frames(50, 0.1f);
    EXPECT_TRUE(World::Current().Find("Cooling")->ActiveSelf()) << "the cooldown stands still in a pause";
    Time::SetTimeScale(1);
    // Three seconds of game time outlast the cooldown of 2, and both lists of objects switch back.
    game.Frames(30, 0.1f);
    EXPECT_TRUE(World::Current().Find("Button")->ActiveSelf());
    EXPECT_FALSE(World::Current().Find("Cooling")->ActiveSelf());
}

// With alwaysShowAds left out, the NoAdsManager holds the controller from the start. Toggling it
// releases both the start ad and the countdown.
TEST(NoAdsManager, HoldsTheCountdownAndTheStartAdUntilAdsAreAllowed) {
    TestGame game({}, RegisterGameTypes);
    auto ads = InstallFakeAds();
    ads->ready = true;
    game.Build(R"(
- name: Ads
  components: {AdsManager: {}}
- name: Countdown
  components:
    AdsController: {timeToAds: 10, showAdOnStart: true}
    NoAdsManager: {adsController: Countdown}
)");
    auto* controller = World::Current().Find("Countdown")->GetComponent<AdsController>();
    game.Frames(50, 0.1f);
    // Compared exactly: five seconds of frames must not have taken anything off the countdown.
    EXPECT_EQ(controller->TimeUntilInterstitial(), 10.f);
    World::Current().Find("Countdown")->GetComponent<NoAdsManager>()->ToggleAlwaysShowAds();
    game.Frames(1, 0.1f);
    EXPECT_EQ(ads->shown, 1) << "the start ad on the first running frame";
    // One frame of 0.1 is gone from 10, so showing the start ad does not restart the countdown.
    EXPECT_FLOAT_EQ(controller->TimeUntilInterstitial(), 9.9f);
}

// Separates two readers of the same countdown: the warning panel hides when the countdown is held,
// while the toggled objects go by the time left alone.
TEST(ToggleIfAdIsAboutToBeShown, KeepsItsObjectsSwitchedWhileTheCountdownIsHeldNearItsEnd) {
    TestGame game({}, RegisterGameTypes);
    InstallFakeAds();
    game.Build(R"(
- name: Countdown
  components:
    AdsController: {timeToAds: 10}
    NoAdsManager: {adsController: Countdown, alwaysShowAds: true}
    TimeUntilInterstitialPanel: {timePanel: Warning, timeText: Warning}
    ToggleIfAdIsAboutToBeShown: {threshold: 4, toggleOn: [Coming], toggleOff: [Calm]}
- {name: Warning, active: false, components: {Text: {}}}
- {name: Coming}
- {name: Calm}
)");
    auto* controller = World::Current().Find("Countdown")->GetComponent<AdsController>();
    auto active = [](const char* name) { return World::Current().Find(name)->ActiveSelf(); };
    // 6.5 seconds leave about 3.5, below the threshold of 4 and still short of an ad.
    game.Frames(65, 0.1f);
    ASSERT_LE(controller->TimeUntilInterstitial(), 4.f);
    EXPECT_TRUE(active("Warning"));
    EXPECT_TRUE(active("Coming"));
    EXPECT_FALSE(active("Calm"));

    World::Current().Find("Countdown")->GetComponent<NoAdsManager>()->ToggleAlwaysShowAds();
    const float held = controller->TimeUntilInterstitial();
    game.Frames(50, 0.1f);
    EXPECT_EQ(controller->TimeUntilInterstitial(), held);
    EXPECT_FALSE(active("Warning")) << "a held countdown gives no warning";
    EXPECT_TRUE(active("Coming")) << "but the objects still expect the ad";
    EXPECT_FALSE(active("Calm"));

    World::Current().Find("Countdown")->GetComponent<NoAdsManager>()->ToggleAlwaysShowAds();
    game.Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(controller->TimeUntilInterstitial(), held - 0.1f) << "it goes on from where it stood";
}

// Rewarded ads and interstitials load separately, 3 seconds each, and both show the same card. The
// card refuses to close until it has been up for 2 seconds.
TEST(HouseAds, ShowsACardAfterLoadingThatClosesOnlyAfterAWhile) {
    TestGame game({{"card.yaml",
                    "name: Card\ncomponents: {AdCard: {closableAfter: 2, closeButton: Close}}\n"
                    "children: [{name: Close}]\n"}},
                  RegisterGameTypes);
    game.Build(R"(
- name: Ads
  components: {HouseAdsNetwork: {card: card.yaml, loadSeconds: 3}, AdsManager: {}, RewardedAd: {}}
)");
    Listener listener;
    int closed = 0, watched = 0;
    AdsManager& manager = *AdsManager::Instance();
    manager.InterstitialAdClosed.Subscribe(listener, [&] { ++closed; });
    auto* rewarded = World::Current().Find("Ads")->GetComponent<RewardedAd>();
    rewarded->OnAdShownEvent.Subscribe(listener, [&] { ++watched; });
    game.Frames(1);
    rewarded->ShowAd();
    EXPECT_EQ(World::Current().Find("Card"), nullptr) << "still loading";
    // Thirty frames of 0.1 make up the 3 loading seconds. The request made too early is not kept,
    // so the ad has to be asked for again.
    game.Frames(30, 0.1f);
    rewarded->ShowAd();
    auto* card = World::Current().Find("Card")->GetComponent<AdCard>();
    // Refused without an effect, which is why the card pointer can be used again further down.
    card->Close();
    game.Frames(1);
    ASSERT_NE(World::Current().Find("Card"), nullptr) << "not closable yet";
    EXPECT_FALSE(World::Current().Find("Card/Close")->ActiveSelf());
    // Two more seconds, on top of the frame above, reach closableAfter and bring up the close
    // button.
    game.Frames(20, 0.1f);
    EXPECT_TRUE(World::Current().Find("Card/Close")->ActiveSelf());
    card->Close();
    // The card leaves the world during the frame after it is closed, so the check needs this step.
    game.Frames(1);
    EXPECT_EQ(World::Current().Find("Card"), nullptr);
    EXPECT_EQ(watched, 1);
    rewarded->ShowAd();
    EXPECT_EQ(World::Current().Find("Card"), nullptr) << "the next rewarded ad is loading";
    manager.ShowInterstitial();
    ASSERT_NE(World::Current().Find("Card"), nullptr) << "the interstitial has loaded meanwhile";
    Destroy(*World::Current().Find("Card"));
    game.Frames(1);
    // The count covers the whole test, so it also shows that closing the rewarded card did not
    // raise the interstitial's event.
    EXPECT_EQ(closed, 1) << "a card taken away still reports";
}

// Both objects carry an initializer, but the provider must be started once. The duplicate manager
// takes its object with it, as the second AdsManager does.
TEST(AnalyticsInitializer, StartsTheNetworkOnceAndASecondManagerRemovesItself) {
    struct CountingAnalytics : AnalyticsProvider {
        int initialized = 0;
        void Initialize() override { ++initialized; }
    };
    TestGame game({}, RegisterGameTypes);
    auto analytics = std::make_shared<CountingAnalytics>();
    Analytics::SetProvider(analytics);
    game.Build("- {name: First, components: {AnalyticsManager: {}, AnalyticsInitializer: {}}}");
    game.Build("- {name: Second, components: {AnalyticsManager: {}, AnalyticsInitializer: {}}}");
    game.Frames(2);
    EXPECT_EQ(analytics->initialized, 1);
    EXPECT_EQ(World::Current().Find("Second"), nullptr);
    AnalyticsManager::Instance()->ReportMissionCompleteEvent(1, 2, 3);
}
