/*
 * Plays the part of an ad network with a card made from a template. HouseAdsNetwork installs the
 * provider, Start begins the loads, and Show makes a card and hands it a weak link back. The card
 * counts its time on screen and reports once through CardClosed, which starts the next load and
 * raises the event for that kind of ad. RewardedAd sits on the asking side: it requests a show and
 * waits for the completion event.
 */
#include "game/ads/house_ads.h"

#include "engine/base/log.h"
#include "engine/content/instantiate.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

HouseAds::HouseAds(std::shared_ptr<const TemplateAsset> card, float loadSeconds)
    : _card(std::move(card)), _loadSeconds(loadSeconds) {}

void HouseAds::Start(std::function<void(ConsentStatus)> onConsent) {
    _started = true;
    Load(AdType::Interstitial);
    Load(AdType::Rewarded);
    // Both loads are already under way when the callback runs, and an empty callback is allowed.
    if (onConsent) onConsent(ConsentStatus::NotRequired);
}

// Loading is only a wait: called at real time 10 with 3 load seconds, the kind is ready from 13.
// Calling again restarts the wait.
void HouseAds::Load(AdType type) { _readyAt[type] = Time::RealTime() + _loadSeconds; }

// The showing flag is shared, so an open card of either kind makes both kinds unready.
bool HouseAds::IsReady(AdType type) const {
    const auto loaded = _readyAt.find(type);
    return _started && !_showing && loaded != _readyAt.end() && Time::RealTime() >= loaded->second;
}

void HouseAds::Show(AdType type) {
    if (!IsReady(type)) {
        if (type == AdType::Interstitial) OnInterstitialFailedToShow.Raise("no ad has loaded");
        return;
    }
    AdCard* card = nullptr;
    try {
        // Without a template the card stays null and takes the same failure path as a content
        // error.
        if (_card) card = Instantiate(*_card).GetComponent<AdCard>();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    if (!card) {
        Log::Error("the ad card cannot be shown");
        // The wait starts again before the failure is raised, so a listener that asks at once
        // meets the new load time.
        Load(type);
        if (type == AdType::Interstitial) OnInterstitialFailedToShow.Raise("the ad card cannot be shown");
        return;
    }
    _showing = true;
    // weak_from_this needs this object to be owned by a shared_ptr, as HouseAdsNetwork arranges.
    // With an empty link the card's report would go nowhere and the showing flag would stay set.
    card->Open(weak_from_this(), type);
}

// State is settled before the events, so listeners find no card showing and the next load begun.
// An interstitial counts as closed either way; a rewarded ad taken away unwatched raises nothing.
void HouseAds::CardClosed(AdType type, bool watched) {
    _showing = false;
    Load(type);
    if (type == AdType::Interstitial)
        OnInterstitialClosed.Raise();
    else if (watched)
        OnRewardedCompleted.Raise();
}

void HouseAdsNetwork::Describe(Type<HouseAdsNetwork>& type) {
    type.Required("card", &HouseAdsNetwork::card)
        .Field("loadSeconds", &HouseAdsNetwork::loadSeconds, {.min = 0});
}

void HouseAdsNetwork::OnCreate() {
    if (!Ads::Provider()) Ads::SetProvider(std::make_shared<HouseAds>(card.asset, loadSeconds));
}

void AdCard::Describe(Type<AdCard>& type) {
    type.Field("closableAfter", &AdCard::closableAfter, {.min = 0})
        .Field("closeButton", &AdCard::closeButton)
        .Field("waitMark", &AdCard::waitMark)
        .Operation("Close", &AdCard::Close);
}

void AdCard::Open(std::weak_ptr<HouseAds> network, AdType type) {
    _network = std::move(network);
    _type = type;
    // With a delay of 0 the card is closable at once, without waiting for a frame.
    ShowClosable(closableAfter <= 0);
}

void AdCard::OnFrame() {
    if (_closable) return;
    // Unscaled time lets the countdown run on while game time is slowed or stopped.
    _shownFor += Time::UnscaledDeltaTime();
    if (_shownFor >= closableAfter) ShowClosable(true);
}

void AdCard::ShowClosable(bool closable) {
    _closable = closable;
    if (closeButton) closeButton->SetActive(closable);
    if (waitMark) waitMark->SetActive(!closable);
}

void AdCard::Close() {
    // The second test ignores another press while the object is already on its way out.
    if (!_closable || IsBeingDestroyed()) return;
    // This must come before the destruction, whose own report says unwatched; only the first
    // report counts.
    Report(true);
    Destroy(Object());
}

void AdCard::OnDestroy() { Report(false); }

void AdCard::Report(bool watched) {
    auto network = _network.lock();
    // Dropping the link first makes any later report a no-op, while the locked pointer keeps the
    // network alive through the call.
    _network.reset();
    if (network) network->CardClosed(_type, watched);
}

void RewardedAd::Describe(Type<RewardedAd>& type) {
    type.Field("onAdShown", &RewardedAd::onAdShown)
        .Field("onAdNotReady", &RewardedAd::onAdNotReady)
        .Operation("ShowAd", &RewardedAd::ShowAd);
}

void RewardedAd::OnFirstFrame() {
    if (const auto& network = Ads::Provider())
        network->OnRewardedCompleted.Subscribe(*this, [this] { Watched(); });
}

void RewardedAd::ShowAd() {
    const auto& network = Ads::Provider();
    if (!network || !network->IsReady(AdType::Rewarded)) {
        onAdNotReady.Invoke();
        return;
    }
    _waiting = true;
    network->Show(AdType::Rewarded);
}

void RewardedAd::Watched() {
    // The completion event reaches all its subscribers, so one that has not asked for an ad
    // ignores it.
    if (!_waiting) return;
    _waiting = false;
    OnAdShownEvent.Raise();
    onAdShown.Invoke();
}
