/*
 * Gives developers keys for changing scenes and wired calls for changing game speed. DevHelper
 * keeps one persistent instance and polls its two keys each frame. TimescaleController holds no
 * state of its own: it reads and writes the engine's time scale.
 */
#include "game/app/dev_helper.h"

#include "engine/runtime/scenes.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/single_instance.h"

void DevHelperSettings::Describe(Type<DevHelperSettings>& type) {
    type.Field("destroyOutOfEditor", &DevHelperSettings::destroyOutOfEditor);
}

Static<Ref<DevHelper>> DevHelper::_instance;

void DevHelper::Describe(Type<DevHelper>& type) {
    type.Field("sceneReloadKey", &DevHelper::sceneReloadKey)
        .Field("sceneLoadKey", &DevHelper::sceneLoadKey)
        .Field("sceneToLoadIndex", &DevHelper::sceneToLoadIndex)
        .Field("settings", &DevHelper::settings);
}

DevHelper* DevHelper::Instance() { return _instance->Get(); }

void DevHelper::OnCreate() {
    // Leaving before the instance is claimed keeps a helper that is being removed from becoming
    // the shared one.
    if (settings.destroyOutOfEditor && !Application::InEditor()) {
        Destroy(*this);
        return;
    }
    BecomePersistentInstance(_instance, *this);
}

// The reload key is tested first, so it wins when both keys go down in one frame.
void DevHelper::OnFrame() {
    // Straight to the engine, not through the scene loader: a developer key works even mid-load.
    if (Input::GetKeyDown(sceneReloadKey))
        Scenes::Load(Scenes::IndexOf(Scenes::ActiveName()));
    else if (Input::GetKeyDown(sceneLoadKey))
        Scenes::Load(sceneToLoadIndex);
}

void TimescaleController::Describe(Type<TimescaleController>& type) {
    type.Operation("IncreaseTimeScale", &TimescaleController::IncreaseTimeScale)
        .Operation("SetTimeScale", &TimescaleController::SetTimeScale)
        .Operation("ResetTimeScale", &TimescaleController::ResetTimeScale);
}

// A sum outside the bounds is dropped, not clamped: at 9.5 an increase of 1 gives 10.5 and the
// scale stays 9.5. A negative delta slows the game.
void TimescaleController::IncreaseTimeScale(float timeScaleDelta) {
    SetTimeScale(Time::TimeScale() + timeScaleDelta);
}

void TimescaleController::SetTimeScale(float timeScale) {
    // Written so that a NaN fails both tests.
    if (timeScale <= MaxTimeScale && static_cast<double>(timeScale) >= MinTimeScale)
        Time::SetTimeScale(timeScale);
}

void TimescaleController::ResetTimeScale() { Time::SetTimeScale(1); }
