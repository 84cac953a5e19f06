/*
 * Requests from static calls, wired events and the boot component all end in TryLoadScene, which
 * accepts one only while _isLoading is false. An accepted request raises that flag and starts a
 * routine that waits for the load and lowers it again. A refused request is dropped, not queued,
 * so the caller must ask again, as the boot routine does.
 */
#include "game/app/scene_loader.h"

#include "engine/runtime/scenes.h"
#include "game/core/single_instance.h"

Static<Ref<SceneLoader>> SceneLoader::_instance;

SceneLoader* SceneLoader::Instance() { return _instance->Get(); }

bool SceneLoader::TryLoadSceneStatic(int sceneIndex) {
    // Having no loader counts as a refusal.
    SceneLoader* loader = Instance();
    return loader && loader->TryLoadScene(sceneIndex);
}

bool SceneLoader::TryLoadSceneStatic(const std::string& sceneName) {
    SceneLoader* loader = Instance();
    return loader && loader->TryLoadScene(sceneName);
}

void SceneLoader::OnCreate() { BecomePersistentInstance(_instance, *this); }

bool SceneLoader::TryLoadScene(int sceneIndex) {
    // With three scenes in the list, 0 to 2 pass and 3 is refused.
    if (sceneIndex < 0 || _isLoading || sceneIndex >= Scenes::Count()) return false;
    _isLoading = true;
    StartRoutine(LoadSceneRoutine(sceneIndex));
    return true;
}

bool SceneLoader::TryLoadScene(const std::string& sceneName) {
    if (_isLoading) return false;
    // Raised before the routine starts, because the routine lowers it: raising it after a load
    // that finished at once could leave the loader busy for good.
    _isLoading = true;
    StartRoutine(LoadSceneRoutine(sceneName));
    return true;
}

Routine SceneLoader::LoadSceneRoutine(int sceneIndex) {
    auto load = Scenes::LoadAsync(sceneIndex);
    co_await Until([&load] { return load->IsDone(); });
    _isLoading = false;
}

// Takes the name by value: the coroutine can outlive the call, and a reference to the caller's
// string could dangle after the wait.
Routine SceneLoader::LoadSceneRoutine(std::string sceneName) {
    // An unknown name gives a finished load at once, so the loader is idle again.
    auto load = Scenes::LoadAsync(sceneName);
    co_await Until([&load] { return load->IsDone(); });
    _isLoading = false;
}

void SceneLoaderMediator::Describe(Type<SceneLoaderMediator>& type) {
    type.Operation("LoadScene", &SceneLoaderMediator::LoadScene);
}

void SceneLoaderMediator::LoadScene(int sceneIndex) { SceneLoader::TryLoadSceneStatic(sceneIndex); }

void OnStartSceneLoader::Describe(Type<OnStartSceneLoader>& type) {
    type.Field("sceneIndex", &OnStartSceneLoader::sceneIndex);
    type.Field("initialDelay", &OnStartSceneLoader::initialDelay, {.min = 0});
    type.Field("retryFrequency", &OnStartSceneLoader::retryFrequency, {.min = 0});
}

void OnStartSceneLoader::OnFirstFrame() { StartRoutine(BootRoutine()); }

// Ends once a request is accepted, not once the scene is loaded.
Routine OnStartSceneLoader::BootRoutine() {
    co_await Seconds(initialDelay);
    while (!SceneLoader::TryLoadSceneStatic(sceneIndex)) co_await Seconds(retryFrequency);
}
