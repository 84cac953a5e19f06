#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/services/ads.h"

class AdCard;

/// Our own ad network: it shows a card of ours over the game, which the player may close after a few
/// seconds. It collects nothing, so its consent flow ends at once. An ad takes a while to load, before
/// the first show and after each one; a card that cannot be made is a failed show.
class HouseAds final : public AdsProvider, public std::enable_shared_from_this<HouseAds> {
public:
    HouseAds(std::shared_ptr<const TemplateAsset> card, float loadSeconds);

    void Start(std::function<void(ConsentStatus)> onConsent) override;
    bool IsReady(AdType type) const override;
    void Show(AdType type) override;

    /// The card's report that it went, closed by the player (watched) or taken away with its scene.
    void CardClosed(AdType type, bool watched);

private:
    void Load(AdType type);

    std::shared_ptr<const TemplateAsset> _card;
    float _loadSeconds;
    bool _started = false;
    bool _showing = false;
    std::map<AdType, double> _readyAt;  ///< Real time at which each kind has loaded.
};

/// Puts our own ad network in place, unless another one is, for the ads manager to start.
class HouseAdsNetwork : public Component {
public:
    Template<AdCard> card;
    float loadSeconds = 3;  ///< Real seconds an ad takes to load.

    static void Describe(Type<HouseAdsNetwork>& type);

private:
    void OnCreate() override;
};

/// The card an ad of ours shows: its close button appears after a few seconds of real time.
class AdCard : public Component {
public:
    float closableAfter = 5;  ///< Real seconds before the player may close it.
    Ref<SceneObject> closeButton;
    Ref<SceneObject> waitMark;  ///< Shown until the card may be closed.

    static void Describe(Type<AdCard>& type);
    /// Tells whose card this is; called right after the copy is made.
    void Open(std::weak_ptr<HouseAds> network, AdType type);
    void Close();

private:
    void OnFrame() override;
    void OnDestroy() override;
    void ShowClosable(bool closable);
    void Report(bool watched);

    std::weak_ptr<HouseAds> _network;  ///< Absent once the card has reported.
    AdType _type = AdType::Interstitial;
    float _shownFor = 0;
    bool _closable = false;
};

/// The rewarded ad of our network, for a button to ask for: it reports when one was watched through.
class RewardedAd : public Component {
public:
    EventList<> onAdShown;
    EventList<> onAdNotReady;
    Event<> OnAdShownEvent;

    static void Describe(Type<RewardedAd>& type);
    void ShowAd();

private:
    void OnFirstFrame() override;
    void Watched();

    bool _waiting = false;
};
