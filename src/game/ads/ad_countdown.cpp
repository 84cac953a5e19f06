/*
 * Times interstitials and drives the objects that depend on that timing. NoAdsManager switches
 * AdsController on or off from alwaysShowAds; while on, the controller counts down and asks
 * AdsManager for an ad at zero. The warning panel and the toggle read the time left through the
 * controller's static instance every frame, and treat a missing controller as no ad coming.
 * CooldownOnRewardedAdShown is independent of these and starts from a RewardedAd's event.
 */
#include "game/ads/ad_countdown.h"

#include <fmt/format.h>

#include "engine/base/maths.h"
#include "engine/scene/time.h"
#include "game/ads/ads_manager.h"
#include "game/core/static_functions.h"

Static<Ref<AdsController>> AdsController::_instance;
Static<Ref<NoAdsManager>> NoAdsManager::_instance;

void AdsController::Describe(Type<AdsController>& type) {
    type.Inherit<AToggleableEnabled>()
        .Field("timeToAds", &AdsController::timeToAds, {.min = 0})
        .Field("showAdOnStart", &AdsController::showAdOnStart);
}

AdsController* AdsController::Instance() { return _instance->Get(); }

void AdsController::OnCreate() {
    *_instance = this;
    _timeToAdsTimer = timeToAds;
}

void AdsController::OnFrame() {
    // While disabled the timer keeps its value, so the countdown later resumes where it stopped.
    // The start ad waits too.
    if (IsDisabled()) return;
    ShowStartAdIfNeeded();
    // Real time: a pause does not put the next interstitial off.
    _timeToAdsTimer -= Time::UnscaledDeltaTime();
    if (_timeToAdsTimer <= 0) ShowAds();
}

void AdsController::ShowStartAdIfNeeded() {
    // Until a NoAdsManager exists this returns without setting the flag, so the next frame tries
    // again.
    if (!showAdOnStart || _startAdShown || !NoAdsManager::IsInitialized()) return;
    if (NoAdsManager::AdsAllowedToShow())
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
    // Set even if ads were not allowed or none was ready: the start ad gets a single attempt.
    _startAdShown = true;
}

void AdsController::ShowAds() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
    // Restarts whether or not an ad was shown, so a missed one waits a full interval. The
    // overshoot is dropped: from -0.02 the timer goes to 120, not 119.98.
    _timeToAdsTimer = timeToAds;
}

void NoAdsManager::Describe(Type<NoAdsManager>& type) {
    type.Required("adsController", &NoAdsManager::adsController)
        .Field("alwaysShowAds", &NoAdsManager::alwaysShowAds)
        .Operation("ToggleAlwaysShowAds", &NoAdsManager::ToggleAlwaysShowAds);
}

NoAdsManager* NoAdsManager::Instance() { return _instance->Get(); }
bool NoAdsManager::IsInitialized() { return Instance() != nullptr; }
bool NoAdsManager::AdsAllowedToShow() { return IsInitialized() && Instance()->AdsShouldBeEnabled(); }

void NoAdsManager::OnCreate() { *_instance = this; }
// With alwaysShowAds at its default of false, this switches the countdown off until it is toggled.
void NoAdsManager::OnEnable() { UpdateAdsStatus(); }

void NoAdsManager::ToggleAlwaysShowAds() {
    alwaysShowAds = !alwaysShowAds;
    UpdateAdsStatus();
}

void NoAdsManager::UpdateAdsStatus() {
    if (adsController) adsController->SetEnabled(AdsShouldBeEnabled(), *this);
}

void TimeUntilInterstitialPanel::Describe(Type<TimeUntilInterstitialPanel>& type) {
    type.Required("timePanel", &TimeUntilInterstitialPanel::timePanel)
        .Required("timeText", &TimeUntilInterstitialPanel::timeText)
        .Field("threshhold", &TimeUntilInterstitialPanel::threshhold, {.min = 0});
}

void TimeUntilInterstitialPanel::OnFrame() {
    const AdsController* controller = AdsController::Instance();
    // A disabled controller gives no warning, since its countdown stands still and would bring no
    // ad.
    const bool warn =
        controller && controller->TimeUntilInterstitial() <= threshhold && controller->IsEnabled();
    if (warn && timeText)
        timeText->SetText(
            fmt::format("{} {} {}", "AD in", Maths::ToInt(controller->TimeUntilInterstitial()), "sec"));
    if (timePanel) timePanel->SetActive(warn);
}

void ToggleIfAdIsAboutToBeShown::Describe(Type<ToggleIfAdIsAboutToBeShown>& type) {
    type.Inherit<ToggleIfParameter>().Field("threshold", &ToggleIfAdIsAboutToBeShown::threshold);
}

bool ToggleIfAdIsAboutToBeShown::ParameterIsTrue() const {
    const AdsController* controller = AdsController::Instance();
    // A countdown held at 3 seconds with a threshold of 4 keeps this true for as long as it is
    // held.
    return controller && controller->TimeUntilInterstitial() <= threshold;
}

void CooldownOnRewardedAdShown::Describe(Type<CooldownOnRewardedAdShown>& type) {
    type.Required("rewardedAdObject", &CooldownOnRewardedAdShown::rewardedAdObject)
        .Field("cooldownTime", &CooldownOnRewardedAdShown::cooldownTime, {.min = 0})
        .Field("hideDuringCooldown", &CooldownOnRewardedAdShown::hideDuringCooldown)
        .Field("showDuringCooldown", &CooldownOnRewardedAdShown::showDuringCooldown);
}

void CooldownOnRewardedAdShown::OnFirstFrame() {
    if (rewardedAdObject) rewardedAdObject->OnAdShownEvent.Subscribe(*this, [this] { RestartCooldown(); });
    // Puts both lists into their state outside a cooldown, however the scene had them.
    OnCooldownActiveUpdated();
}

void CooldownOnRewardedAdShown::RestartCooldown() {
    _cooldownActive = true;
    // Starts over rather than adding: with a cooldownTime of 30 and 10 seconds left, it goes back
    // to 30, not 40.
    _cooldownTimeLeft = cooldownTime;
    OnCooldownActiveUpdated();
}

void CooldownOnRewardedAdShown::OnFrame() {
    if (!_cooldownActive) return;
    _cooldownTimeLeft -= Time::DeltaTime();
    // A cooldownTime of 0 therefore ends at the next OnFrame.
    if (_cooldownTimeLeft > 0) return;
    _cooldownActive = false;
    OnCooldownActiveUpdated();
}

void CooldownOnRewardedAdShown::OnCooldownActiveUpdated() {
    StaticFunctions::SetActive(hideDuringCooldown, !_cooldownActive);
    StaticFunctions::SetActive(showDuringCooldown, _cooldownActive);
}
