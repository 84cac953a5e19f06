#pragma once

#include <string>

#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/core/toggle_if_parameter.h"

/// Asks a public web site at a steady pace whether the internet can be reached, and keeps the answer.
class InternetConnectionChecker : public Component {
public:
    float initialDelay = 0;                        ///< Seconds of game time before the first check.
    float checkInterval = 0;                       ///< Seconds of game time after each answer.
    bool simulateNoInternetInEditor = false;       ///< Kept for the content; the check does not read it.
    std::string checkUrl = "https://example.com";  ///< Asked with a HEAD request; any success counts.

    static void Describe(Type<InternetConnectionChecker>& type);

    static InternetConnectionChecker* Instance();
    /// Whether the last check was answered; false until the first answer.
    static bool IsConnected();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine CheckRoutine();

    static Static<Ref<InternetConnectionChecker>> _instance;
    static Static<bool> _isConnected;
};

/// Holds the scene's warning that the internet cannot be reached.
class NoInternetConnectionWarningManager : public Component {
public:
    Ref<SceneObject> warningPanel;

    static void Describe(Type<NoInternetConnectionWarningManager>& type);

    static NoInternetConnectionWarningManager* Instance();
    /// Shows the live manager's panel; nothing without a manager.
    static void ShowWarning();

private:
    void OnCreate() override;

    static Static<Ref<NoInternetConnectionWarningManager>> _instance;
};

/// Shows its objects while the internet answers; it looks again only when asked to update.
class ToggleIfInternetConnection : public ToggleIfParameter {
public:
    static void Describe(Type<ToggleIfInternetConnection>& type) { type.Inherit<ToggleIfParameter>(); }
    bool ParameterIsTrue() const override { return InternetConnectionChecker::IsConnected(); }
};
