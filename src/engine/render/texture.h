#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/asset.h"

/// A picture: RGBA pixels kept on the CPU, copied to the GPU when first drawn and again after a change.
/// Rows run from the bottom up, like screen coordinates: texture coordinate (0, 0) is the bottom-left
/// corner and (1, 1) the top right.
class Texture : public Asset {
public:
    Texture() = default;
    /// Four bytes a pixel, width × height pixels, bottom row first.
    Texture(int width, int height, std::vector<std::uint8_t> rgba);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    /// The pixel at x from the left and y from the bottom.
    Color Pixel(int x, int y) const;

    /// Replaces the picture; the GPU's copy follows at the next draw.
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    /// Changes in place; call Changed afterwards so that the GPU's copy follows.
    std::vector<std::uint8_t>& EditPixels() { return _pixels; }
    void Changed() { ++_version; }
    /// Grows with every change, so that the renderer knows when to copy the pixels again.
    std::uint64_t Version() const { return _version; }

    /// Reads a PNG file; throws ContentError naming the file when it cannot.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file, const std::string& path);
    /// Writes the picture as a PNG file; false, with an error line, when it cannot.
    bool WritePng(const std::filesystem::path& file) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _version = 0;
};
