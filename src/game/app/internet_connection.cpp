/*
 * Polls a web address for as long as its routine runs and keeps the last result in a static flag
 * that IsConnected reads. A separate manager holds a warning panel that ShowWarning switches on;
 * the checker does not call it, so the caller decides when to warn.
 */
#include "game/app/internet_connection.h"

#include <memory>

#include "engine/services/web_request.h"
#include "game/core/single_instance.h"

Static<Ref<InternetConnectionChecker>> InternetConnectionChecker::_instance;
Static<bool> InternetConnectionChecker::_isConnected;

void InternetConnectionChecker::Describe(Type<InternetConnectionChecker>& type) {
    type.Field("initialDelay", &InternetConnectionChecker::initialDelay, {.min = 0})
        .Field("checkInterval", &InternetConnectionChecker::checkInterval, {.min = 0})
        .Field("simulateNoInternetInEditor", &InternetConnectionChecker::simulateNoInternetInEditor)
        .Field("checkUrl", &InternetConnectionChecker::checkUrl);
}

InternetConnectionChecker* InternetConnectionChecker::Instance() { return _instance->Get(); }

bool InternetConnectionChecker::IsConnected() { return *_isConnected; }

void InternetConnectionChecker::OnCreate() { BecomePersistentInstance(_instance, *this); }

void InternetConnectionChecker::OnFirstFrame() { StartRoutine(CheckRoutine()); }

Routine InternetConnectionChecker::CheckRoutine() {
    co_await Seconds(initialDelay);
    for (;;) {
        auto request = WebRequest::Head(checkUrl);
        // Capturing by reference works across the wait because the request is a local of this
        // routine and lives as long as it does. Until the answer comes, IsConnected keeps the
        // previous result.
        co_await Until([&request] { return request->IsDone(); });
        *_isConnected = request->GetResult() == WebRequest::Result::Success;
        // Releases the finished request instead of holding it through the pause.
        request.reset();
        // The pause starts after the answer: with an interval of 10 and an answer that takes 2
        // seconds, checks begin about 12 seconds apart.
        co_await Seconds(checkInterval);
    }
}

Static<Ref<NoInternetConnectionWarningManager>> NoInternetConnectionWarningManager::_instance;

void NoInternetConnectionWarningManager::Describe(Type<NoInternetConnectionWarningManager>& type) {
    type.Field("warningPanel", &NoInternetConnectionWarningManager::warningPanel);
}

NoInternetConnectionWarningManager* NoInternetConnectionWarningManager::Instance() {
    return _instance->Get();
}

void NoInternetConnectionWarningManager::ShowWarning() {
    NoInternetConnectionWarningManager* manager = Instance();
    if (manager && manager->warningPanel) manager->warningPanel->SetActive(true);
}

// Assigned without a test, so the manager created last is the one ShowWarning uses.
void NoInternetConnectionWarningManager::OnCreate() { *_instance = this; }
