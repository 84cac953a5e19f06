/*
 * Implements the shared helpers for drawing tests: test models read from disk, options for a small
 * off-screen display, and a frame stepped and captured as a texture.
 */
#include "engine/render/drawing.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/render/renderer.h"

namespace Drawing {

TestGame::Files WithTestModels(TestGame::Files files) {
    for (const char* name : {"cube.gltf", "shore.gltf"}) {
        std::ifstream in(std::string(STILLWATER_TEST_DATA_DIR) + "/models/" + name);
        std::stringstream text;
        text << in.rdbuf();
        // Replaces an entry the caller passed under the same path.
        files[std::string("models/") + name] = text.str();
    }
    return files;
}

void OffScreen(EngineOptions& options) {
    options.display = Display::OffScreen;
    options.width = Width;
    options.height = Height;
}

std::shared_ptr<Texture> Picture(TestGame& game, const std::string& name) {
    // The frame has to run first, as Capture returns what was drawn last.
    game.Frames(1);
    Renderer& renderer = *game.GetEngine().GetRenderer();
    if (const char* folder = std::getenv("STILLWATER_TEST_PICTURES"))
        renderer.SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    return renderer.Capture();
}

// Alpha is left out of the comparison, and a difference equal to the tolerance still matches.
bool Near(const Color& a, const Color& b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace Drawing
