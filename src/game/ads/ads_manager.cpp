/*
 * Passes ad requests to the provider when an ad is ready, and turns its reports into events and
 * callbacks. The provider is fetched and started in OnFirstFrame; requests made before that end as
 * not ready. A single _requester slot holds the latest caller.
 */
#include "game/ads/ads_manager.h"

#include "game/core/single_instance.h"

Static<Ref<AdsManager>> AdsManager::_instance;

AdsManager* AdsManager::Instance() { return _instance->Get(); }

void AdsManager::OnCreate() { BecomePersistentInstance(_instance, *this, DuplicateRemoves::Object); }

void AdsManager::OnFirstFrame() {
    if (Instance() != this) return;
    _manager = Ads::Provider();
    if (!_manager) return;
    // Captures a Ref instead of a bare this, because the consent answer may arrive after the
    // component is gone.
    _manager->Start([self = Ref<AdsManager>(this)](ConsentStatus status) {
        if (self) self->_isConsentObtained = status == ConsentStatus::Obtained;
    });
    _manager->OnInterstitialFailedToShow.Subscribe(
        *this, [this](const std::string& error) { InterstitialAdShowFailedEvent(error); });
    _manager->OnInterstitialClosed.Subscribe(*this, [this] { InterstitialAdClosedEvent(); });
    _manager->OnRewardedCompleted.Subscribe(*this, [this] { RewardedAdCompletedEvent(); });
}

bool AdsManager::IsReady(AdType type) const { return _manager && _manager->IsReady(type); }

void AdsManager::ShowInterstitial(IAdsCompletionManager* requester) {
    // Stored before the readiness check, so even a request that finds no ad replaces the former
    // requester.
    _requester = requester;
    if (!IsReady(AdType::Interstitial)) {
        InterstitialAdNotReady.Raise();
        return;
    }
    // Told before Show, so that the start is heard ahead of anything Show may report at once.
    if (_requester) _requester->OnAdStarted();
    _manager->Show(AdType::Interstitial);
}

void AdsManager::ShowRewardedVideo(IAdsCompletionManager* requester,
                                   const std::function<void()>& notReadyCallback) {
    _requester = requester;
    if (!IsReady(AdType::Rewarded)) {
        rewardedAdNotReady.Raise();
        if (notReadyCallback) notReadyCallback();
        return;
    }
    if (_requester) _requester->OnAdStarted();
    _manager->Show(AdType::Rewarded);
}

void AdsManager::InterstitialAdShowFailedEvent(const std::string& /*error*/) {
    InterstitialAdFailedToShow.Raise();
}

// Raises the event only; OnAdCompleted is kept for rewarded ads.
void AdsManager::InterstitialAdClosedEvent() { InterstitialAdClosed.Raise(); }

void AdsManager::RewardedAdCompletedEvent() {
    // Forgotten before it is paid, so that a requester who asks again from its callback keeps that request.
    IAdsCompletionManager* requester = _requester;
    _requester = nullptr;
    if (requester) requester->OnAdCompleted();
}
