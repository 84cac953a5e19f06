#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

/// The process-wide developer-mode flag; off at start and never saved.
class DeveloperMode {
public:
    static bool IsEnabled();
    static bool IsDisabled() { return !IsEnabled(); }
    /// Stores the flag and announces it, changed or not.
    static void SetDeveloperModeEnabled(bool value);
    static Event<>& OnIsEnabledChangedEvent();
};

/// Developer actions for wired calls, such as a developer panel's buttons.
class DeveloperModeFunctions : public Component {
public:
    static void Describe(Type<DeveloperModeFunctions>& type);

    /// Deletes every saved preference; what is loaded already keeps its values until it saves again.
    void ClearPP();
    /// Money actions; without a Money wallet they do nothing.
    void AddMoney(int count);
    /// Never below 0; a negative count changes nothing.
    void RemoveMoney(int count);
    void AddFireplaceFuel(int count);
};

/// Lets wired calls switch developer mode and report it.
class DeveloperModeMediator : public Component {
public:
    static void Describe(Type<DeveloperModeMediator>& type);

    void SetDeveloperModeEnabled(bool value);
    void ToggleDeveloperMode();
    void DebugDevModeState();
};

/// Shows its indicator while developer mode is on.
class DeveloperModeIndicator : public Component {
public:
    Ref<SceneObject> activeIndicator;

    static void Describe(Type<DeveloperModeIndicator>& type);
    void UpdateIndicator();

private:
    void OnEnable() override;
    void OnDisable() override;
};
