#pragma once

#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// How the developer helper behaves in a build.
struct DevHelperSettings {
    bool destroyOutOfEditor = false;  ///< Removes the helper when the game runs outside the editor.

    static void Describe(Type<DevHelperSettings>& type);
};

/// Developer keys that reload the open scene or jump to another one at once.
class DevHelper : public Component {
public:
    Key sceneReloadKey = Key::None;
    Key sceneLoadKey = Key::None;
    int sceneToLoadIndex = 0;  ///< Build index of the scene the load key opens.
    DevHelperSettings settings;

    static void Describe(Type<DevHelper>& type);
    static DevHelper* Instance();

private:
    void OnCreate() override;
    void OnFrame() override;

    static Static<Ref<DevHelper>> _instance;
};

/// Lets wired calls speed up or slow down game time, within bounds.
class TimescaleController : public Component {
public:
    static constexpr float MaxTimeScale = 10;
    static constexpr double MinTimeScale = 0.025;

    static void Describe(Type<TimescaleController>& type);

    void IncreaseTimeScale(float timeScaleDelta);
    /// Ignored outside the bounds.
    void SetTimeScale(float timeScale);
    void ResetTimeScale();
};
