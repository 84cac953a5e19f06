#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"

/// The kinds of advertisement, numbered as ad networks number them.
enum class AdType { Interstitial = 1, Rewarded = 2 };

/// How a consent flow ended.
enum class ConsentStatus { Unknown = 0, Required = 1, NotRequired = 2, Obtained = 3 };

/// What the game needs of an ad network: start it, ask whether an ad is ready, show it, and hear how it
/// went. The events are raised on the main thread, between frames.
class AdsProvider {
public:
    virtual ~AdsProvider() = default;

    /// Starts the network after its consent flow, which reports how it ended.
    virtual void Start(std::function<void(ConsentStatus)> onConsent) = 0;
    virtual bool IsReady(AdType type) const = 0;
    /// Shows an ad that is ready; one that is not ready is the network's to report.
    virtual void Show(AdType type) = 0;

    Event<std::string> OnInterstitialFailedToShow;
    Event<> OnInterstitialClosed;
    Event<> OnRewardedCompleted;
};

/// The game's one ad network, chosen before the ads start; without one there are no ads to show.
class Ads {
public:
    static void SetProvider(std::shared_ptr<AdsProvider> provider);
    /// The chosen network, or null.
    static const std::shared_ptr<AdsProvider>& Provider();
};

/// What the game needs of an analytics network. Reports are the network's own business.
class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;
    virtual void Initialize() = 0;
};

/// The game's one analytics network; the built-in one sends nothing anywhere.
class Analytics {
public:
    static void SetProvider(std::shared_ptr<AnalyticsProvider> provider);
    static AnalyticsProvider& Provider();
};
