#pragma once

#include <memory>
#include <string>
#include <vector>

/// A scene load under way; done once the new scene has replaced the open ones.
class SceneLoad {
public:
    bool IsDone() const { return _done; }

private:
    friend class Scenes;
    bool _done = false;
};

/// The scenes in the build, and loads that replace every open scene but the objects kept across loads.
class Scenes {
public:
    static int Count();
    /// The scene's name: its file's name without the folder and extension.
    static std::string NameAt(int index);
    static int IndexOf(const std::string& name);
    static std::string ActiveName();

    /// Reads the scene on a loading thread; it replaces the open ones at the start of the next frame.
    /// An index outside the build list or an unknown name logs an error and gives a finished load.
    static std::shared_ptr<SceneLoad> LoadAsync(int index);
    static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
    /// Replaces the open scenes at the start of the next frame.
    static std::shared_ptr<SceneLoad> Load(int index);

    /// The runtime's side: the build list, and carrying out a load whose file is read.
    static void SetBuildList(std::vector<std::string> paths);
    static void FinishLoads();
    /// Builds a scene file now; for the first scene and for tests.
    static void Open(int index);

private:
    static std::shared_ptr<SceneLoad> Refused(const std::string& what);
};
