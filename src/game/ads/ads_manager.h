#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/services/ads.h"

/// Someone who asked for an ad and wants to hear when it starts and when it was watched through.
class IAdsCompletionManager {
public:
    virtual ~IAdsCompletionManager() = default;
    virtual void OnAdCompleted() = 0;
    virtual void OnAdStarted() = 0;
};

/// The game's one door to the ad network: it starts the network once, shows ads that are ready, and
/// turns the network's reports into events of its own and into its requester's callback.
class AdsManager : public Component {
public:
    Event<> InterstitialAdFailedToShow;
    Event<> InterstitialAdClosed;
    Event<> InterstitialAdNotReady;
    Event<> rewardedAdNotReady;

    static AdsManager* Instance();

    /// A requester must outlive its request or be replaced by a later one.
    void ShowInterstitial(IAdsCompletionManager* requester = nullptr);
    void ShowRewardedVideo(IAdsCompletionManager* requester,
                           const std::function<void()>& notReadyCallback = {});

    void InterstitialAdShowFailedEvent(const std::string& error);
    void InterstitialAdClosedEvent();
    void RewardedAdCompletedEvent();

    bool IsConsentObtained() const { return _isConsentObtained; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    /// Before the network has started nothing counts as ready.
    bool IsReady(AdType type) const;

    std::shared_ptr<AdsProvider> _manager;
    IAdsCompletionManager* _requester = nullptr;
    bool _isConsentObtained = false;

    static Static<Ref<AdsManager>> _instance;
};
