#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "support/test_game.h"

/// Helpers for tests that draw: a small off-screen picture, and the test models.
namespace Drawing {
inline constexpr int Width = 320;
inline constexpr int Height = 180;

/// The files with the test models added under models/.
TestGame::Files WithTestModels(TestGame::Files files);
/// Draws off screen at Width × Height.
void OffScreen(EngineOptions& options);
/// Steps one frame and returns its picture; with STILLWATER_TEST_PICTURES set, also saves it there.
std::shared_ptr<Texture> Picture(TestGame& game, const std::string& name);
/// Whether two colours match within a tolerance per channel.
bool Near(const Color& a, const Color& b, float tolerance = 0.06f);
}  // namespace Drawing
