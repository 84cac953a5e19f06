#pragma once

#include <vector>

#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "game/ads/house_ads.h"
#include "game/core/toggle_if_parameter.h"
#include "game/core/toggleable.h"

/// Counts down in real time to the next interstitial and asks for it; others may hold it off.
class AdsController : public AToggleableEnabled {
public:
    float timeToAds = 120;  ///< Real seconds between timed interstitials.
    bool showAdOnStart = false;

    static void Describe(Type<AdsController>& type);
    static AdsController* Instance();
    float TimeUntilInterstitial() const { return _timeToAdsTimer; }

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
    void ShowStartAdIfNeeded();
    void ShowAds();

    float _timeToAdsTimer = 0;
    bool _startAdShown = false;

    static Static<Ref<AdsController>> _instance;
};

/// Decides whether interstitials run at all: unless told to always show them, it holds the countdown off.
class NoAdsManager : public Component {
public:
    Ref<AdsController> adsController;
    bool alwaysShowAds = false;

    static void Describe(Type<NoAdsManager>& type);
    static NoAdsManager* Instance();
    static bool IsInitialized();
    static bool AdsAllowedToShow();
    void ToggleAlwaysShowAds();

private:
    void OnCreate() override;
    void OnEnable() override;
    void UpdateAdsStatus();
    bool AdsShouldBeEnabled() const { return alwaysShowAds; }

    static Static<Ref<NoAdsManager>> _instance;
};

/// The warning a few seconds before an interstitial, with the seconds left.
class TimeUntilInterstitialPanel : public Component {
public:
    Ref<SceneObject> timePanel;
    Ref<Text> timeText;
    float threshhold = 4;  ///< Seconds left from which the warning shows.

    static void Describe(Type<TimeUntilInterstitialPanel>& type);

private:
    void OnFrame() override;
};

/// Shows and hides objects while an interstitial is about to come, held off or not.
class ToggleIfAdIsAboutToBeShown : public ToggleIfParameter {
public:
    float threshold = 4;

    static void Describe(Type<ToggleIfAdIsAboutToBeShown>& type);
    bool ParameterIsTrue() const override;

private:
    void OnFrame() override { UpdateState(); }
};

/// After a rewarded ad swaps two lists of objects for a while of game time, so that pause stops it.
class CooldownOnRewardedAdShown : public Component {
public:
    float cooldownTime = 0;
    Ref<RewardedAd> rewardedAdObject;
    std::vector<Ref<SceneObject>> hideDuringCooldown;
    std::vector<Ref<SceneObject>> showDuringCooldown;

    static void Describe(Type<CooldownOnRewardedAdShown>& type);
    void RestartCooldown();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnCooldownActiveUpdated();

    bool _cooldownActive = false;
    float _cooldownTimeLeft = 0;
};
