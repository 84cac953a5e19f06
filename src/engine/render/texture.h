#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/asset.h"

/// A picture kept on the CPU as RGBA bytes, rows from the bottom up (v = 0 is the bottom row); the
/// renderer uploads it again whenever its version changes.
class Texture : public Asset {
public:
    Texture() = default;
    Texture(int width, int height, std::vector<std::uint8_t> pixels)
        : _width(width), _height(height), _pixels(std::move(pixels)) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    /// Counts changes of size or pixels, so that an upload can tell it is stale.
    std::uint64_t Version() const { return _version; }

    /// New size and pixels (width × height × 4 bytes).
    void Replace(int width, int height, std::vector<std::uint8_t> pixels) {
        _width = width;
        _height = height;
        _pixels = std::move(pixels);
        ++_version;
    }
    /// Pixels to change in place; the version moves on.
    std::vector<std::uint8_t>& EditPixels() {
        ++_version;
        return _pixels;
    }

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _version = 0;
};
