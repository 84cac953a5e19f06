#pragma once

#include <filesystem>
#include <memory>

#include "engine/runtime/engine.h"

/// The shipped game on its own assets and a fresh save folder that goes with it, started and played up to
/// the open island, for benchmarks to measure.
class ShippedGame {
public:
    explicit ShippedGame(Display display = Display::None, int width = 1280, int height = 720);
    ~ShippedGame();
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    Engine& GetEngine() { return *_engine; }
    void Frames(int count);
    /// Turns on the rod's auto fishing from where the player starts; false when the aim is not on water.
    bool StartFishing();
    /// Turns the player round on the spot, by the mouse in keys-and-mouse mode, to the heading whose
    /// view draws the most triangles; needs a display.
    void TurnToHeaviestView();

private:
    std::filesystem::path _saveFolder;
    std::unique_ptr<Engine> _engine;
};
