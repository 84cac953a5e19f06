/*
 * Keeps the build's scene list and carries out scene changes. Load and LoadAsync only queue a
 * request, which pairs a scene index with a future for its file; FinishLoads, which the engine
 * calls every frame, works through the queue in order and swaps the scenes. Open passes the queue
 * by and swaps at once. The list, the active name and the queue share one process-wide state.
 */
#include "engine/runtime/scenes.h"

#include <deque>
#include <filesystem>
#include <future>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"

namespace {
struct PendingLoad {
    std::shared_ptr<SceneLoad> load;
    int index;
    // Shared because FinishLoads copies the entry out of the queue, and a plain future cannot be
    // copied.
    std::shared_future<std::shared_ptr<const Node>> file;
};

struct State {
    std::vector<std::string> paths;
    std::string activeName;
    std::deque<PendingLoad> pending;
};

State& Current() {
    static Static<State> state;
    return *state;
}

}  // namespace

// The load comes back already done, so that a caller waiting on IsDone does not wait forever; the
// open scene stays.
std::shared_ptr<SceneLoad> Scenes::Refused(const std::string& what) {
    Log::Error("no scene {} in the build", what);
    auto load = std::make_shared<SceneLoad>();
    load->_done = true;
    return load;
}

int Scenes::Count() { return static_cast<int>(Current().paths.size()); }

std::string Scenes::NameAt(int index) {
    if (index < 0 || index >= Count()) return {};
    return std::filesystem::path(Current().paths[index]).stem().string();
}

// When two folders hold files of the same name, the one listed first is found.
int Scenes::IndexOf(const std::string& name) {
    for (int i = 0; i < Count(); ++i)
        if (NameAt(i) == name) return i;
    return -1;
}

std::string Scenes::ActiveName() { return Current().activeName; }

void Scenes::SetBuildList(std::vector<std::string> paths) { Current().paths = std::move(paths); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
    if (index < 0 || index >= Count()) return Refused(std::to_string(index));
    auto load = std::make_shared<SceneLoad>();
    // Copied, so that the loading thread does not read the shared state.
    const std::string path = Current().paths[index];
    // If reading throws, the future keeps the exception and FinishLoads meets it at get().
    auto file = std::async(std::launch::async, [path] { return Resources::ReadNode(path); }).share();
    Current().pending.push_back({load, index, std::move(file)});
    return load;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name) {
    const int index = IndexOf(name);
    return index < 0 ? Refused("named '" + name + "'") : LoadAsync(index);
}

std::shared_ptr<SceneLoad> Scenes::Load(int index) {
    if (index < 0 || index >= Count()) return Refused(std::to_string(index));
    auto load = std::make_shared<SceneLoad>();
    std::promise<std::shared_ptr<const Node>> file;
    // Read on the calling thread, so a bad file throws to the caller and nothing is queued.
    file.set_value(Resources::ReadNode(Current().paths[index]));
    Current().pending.push_back({load, index, file.get_future().share()});
    return load;
}

void Scenes::FinishLoads() {
    // A load always finishes in the frame after its request, waiting for the file if it must, so that
    // the same input gives the same game however fast the disk is.
    auto& pending = Current().pending;
    while (!pending.empty()) {
        PendingLoad load = pending.front();
        // Removed before the scene is built, so a load that throws is not tried again in the next
        // frame.
        pending.pop_front();
        World::Current().DestroyOpenScene();
        BuildScene(*load.file.get());
        Current().activeName = NameAt(load.index);
        load.load->_done = true;
        Log::Info("scene {} is open", Current().activeName);
    }
}

void Scenes::Open(int index) {
    // The queued loads log a bad index and carry on; this one throws, as Start has no earlier
    // scene to stay in.
    if (index < 0 || index >= Count()) throw ContentError("build.yaml: no scene " + std::to_string(index));
    World::Current().DestroyOpenScene();
    BuildScene(*Resources::ReadNode(Current().paths[index]));
    Current().activeName = NameAt(index);
}
