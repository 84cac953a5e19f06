/*
 * Keeps the process-wide choice of ad network and analytics network in one shared state. The ad
 * network may be null, while the analytics pointer is kept non-null.
 */
#include "engine/services/ads.h"

#include "engine/base/process_state.h"

namespace {
/// The built-in analytics: it sends nothing anywhere.
class SilentAnalytics final : public AnalyticsProvider {
public:
    void Initialize() override {}
};

struct State {
    std::shared_ptr<AdsProvider> ads;
    std::shared_ptr<AnalyticsProvider> analytics = std::make_shared<SilentAnalytics>();
};

State& Current() {
    static Static<State> state;
    return *state;
}
}  // namespace

void Ads::SetProvider(std::shared_ptr<AdsProvider> provider) { Current().ads = std::move(provider); }
const std::shared_ptr<AdsProvider>& Ads::Provider() { return Current().ads; }

void Analytics::SetProvider(std::shared_ptr<AnalyticsProvider> provider) {
    // A null provider puts the silent one back, so Provider can dereference the pointer without a
    // check.
    Current().analytics = provider ? std::move(provider) : std::make_shared<SilentAnalytics>();
}
AnalyticsProvider& Analytics::Provider() { return *Current().analytics; }
