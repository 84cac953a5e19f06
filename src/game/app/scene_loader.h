#pragma once

#include <string>

#include "engine/base/process_state.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// Loads one scene at a time, asynchronously, in place of every open scene; survives the loads itself.
class SceneLoader : public Component {
public:
    static SceneLoader* Instance();
    static bool TryLoadSceneStatic(int sceneIndex);
    static bool TryLoadSceneStatic(const std::string& sceneName);

    /// Refused while a load runs, or for an index outside the build list.
    bool TryLoadScene(int sceneIndex);
    /// Refused only while a load runs: the name is not checked here.
    bool TryLoadScene(const std::string& sceneName);
    bool IsLoading() const { return _isLoading; }

private:
    void OnCreate() override;
    Routine LoadSceneRoutine(int sceneIndex);
    Routine LoadSceneRoutine(std::string sceneName);

    static Static<Ref<SceneLoader>> _instance;
    bool _isLoading = false;
};

/// Lets wired events request a scene load without knowing the loader.
class SceneLoaderMediator : public Component {
public:
    static void Describe(Type<SceneLoaderMediator>& type);
    void LoadScene(int sceneIndex);
};

/// In the boot scene: asks the loader for the first real scene until it accepts.
class OnStartSceneLoader : public Component {
public:
    int sceneIndex = 0;
    float initialDelay = 0;    ///< Seconds of game time before the first request.
    float retryFrequency = 0;  ///< Seconds of game time between refused requests.

    static void Describe(Type<OnStartSceneLoader>& type);

private:
    void OnFirstFrame() override;
    Routine BootRoutine();
};
