#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "engine/runtime/engine.h"
#include "engine/scene/scene_object.h"
#include "support/temp_folder.h"

class TypeRegistry;

/// A real engine on a folder of test content and a fresh save folder, stepped by hand.
class TestGame {
public:
    using Files = std::map<std::string, std::string>;

    /// Writes the files into a fresh assets folder; without a build.yaml it gets one empty scene.
    /// `configure` may change the engine's options before it starts, to draw off screen for instance.
    explicit TestGame(const Files& files = {}, std::function<void(TypeRegistry&)> registerTypes = {},
                      const std::filesystem::path& saveFolder = {},
                      const std::function<void(EngineOptions&)>& configure = {});
    ~TestGame();

    Engine& GetEngine() { return *_engine; }
    const std::filesystem::path& SaveFolder() const { return _saveFolder; }
    const std::filesystem::path& Assets() const { return _assets.Path(); }

    void Frames(int count, float seconds = 1.f / 60.f);
    /// Builds objects from YAML text into the open scene and returns the first root.
    SceneObject& Build(const std::string& yaml);
    /// Stops the engine: quit steps, saved preferences, every process-wide state reset.
    void Stop();

private:
    TempFolder _assets;
    std::unique_ptr<TempFolder> _ownSave;
    std::filesystem::path _saveFolder;
    std::unique_ptr<Engine> _engine;
};

/// The shipped files of these asset folders (not their subfolders), for a test game.
TestGame::Files ShippedFiles(std::initializer_list<const char*> folders);
