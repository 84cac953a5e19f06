/*
 * Runs the game for benchmarks in fixed steps of 1/60 second, so game time follows the number of
 * frames and not the clock. The constructor steps the engine until the island scene is active;
 * later calls find objects in the running world or post input, then step frames for it to take
 * effect.
 */
#include "shipped_game.h"

#include <stdexcept>
#include <string>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/runtime/scenes.h"
#include "engine/scene/world.h"
#include "game/fishing/auto_fishing.h"
#include "game/game_types.h"

namespace {
constexpr float FrameSeconds = 1.f / 60.f;

// mkdtemp creates the folder and writes its unique name over the X's in place, so the returned
// pattern is the real path.
std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stillwater-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a save folder for the benchmark");
    return pattern;
}
}  // namespace

ShippedGame::ShippedGame(Display display, int width, int height) : _saveFolder(FreshFolder()) {
    EngineOptions options;
    options.assets = STILLWATER_ASSETS_DIR;
    options.saveFolder = _saveFolder;
    options.seed = 1;
    options.offline = true;
    options.display = display;
    options.width = width;
    options.height = height;
    options.registerTypes = RegisterGameTypes;
    _engine = std::make_unique<Engine>(options);
    _engine->Start();
    for (int frame = 0; Scenes::ActiveName() != "island"; ++frame) {
        // Gives up after 600 frames, ten seconds of game time, instead of looping forever.
        if (frame == 600) throw std::runtime_error("the island did not open");
        _engine->Frame(FrameSeconds);
    }
    Frames(2);
}

ShippedGame::~ShippedGame() {
    // The engine has to be gone before its save folder is removed. A failed removal is ignored, as
    // a destructor must not throw.
    _engine->Quit();
    _engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_saveFolder, ignored);
}

void ShippedGame::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) _engine->Frame(FrameSeconds);
}

bool ShippedGame::StartFishing() {
    AutoFishing* fishing = FindObjectOfType<AutoFishing>();
    if (!fishing) return false;
    fishing->TryActivate();
    return fishing->IsActive();
}

// Each view is measured before turning on, so step 0 is the starting view, and a tie keeps the
// earlier one. The way back undoes the turns made since the best: with heaviest = 5 it is (16 - 5)
// * 90 = 990 pixels back, whether or not the sweep was a full circle.
void ShippedGame::TurnToHeaviestView() {
    constexpr int steps = 16;
    constexpr float stepPixels = 90;
    const auto turn = [this](float pixels) {
        Input::Post(
            {.kind = InputEvent::Kind::MouseMove, .position = Input::MousePosition(), .delta = {pixels, 0}});
        Frames(2);
    };
    Input::Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Tab});
    Frames(1);
    Input::Post({.kind = InputEvent::Kind::KeyUp, .key = Key::Tab});
    Frames(1);
    int heaviest = 0;
    int mostTriangles = -1;
    for (int step = 0; step < steps; ++step) {
        if (const int triangles = _engine->GetRenderer()->Stats().triangles; triangles > mostTriangles) {
            mostTriangles = triangles;
            heaviest = step;
        }
        turn(stepPixels);
    }
    turn(-stepPixels * static_cast<float>(steps - heaviest));
}
