/*
 * Holds a picture's pixels and converts them from and to PNG. Loading and replacing both go
 * through SetPixels, which checks the size and raises the version. stb_image is compiled into this
 * source file, for PNG only and without its file functions, so LoadPng reads the bytes itself and
 * decodes from memory. FlipRows turns the row order round in both directions.
 */
#include "engine/render/texture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace {
constexpr int BytesPerPixel = 4;

/// PNG files hold their rows from the top down; ours run from the bottom up.
std::vector<std::uint8_t> FlipRows(const std::uint8_t* pixels, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * BytesPerPixel;
    std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(height));
    // Row y lands in row height - 1 - y: with three rows, 0 goes to 2, 1 stays and 2 goes to 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(
            pixels + row * static_cast<std::size_t>(y), row,
            flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)));
    return flipped;
}
}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba) {
    SetPixels(width, height, std::move(rgba));
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    // The signs are tested first because a negative size would turn into a huge number in the
    // cast. Nothing has been changed yet when this throws; 0 × 0 with no bytes passes.
    if (width < 0 || height < 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel)
        throw std::invalid_argument("a texture's pixels must be width × height × 4 bytes");
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    Changed();
}

Color Texture::Pixel(int x, int y) const {
    // Outside the picture the answer is transparent black, not the nearest edge pixel.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    // In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * BytesPerPixel];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

// Opens `file`; `path` serves only to name the picture in errors.
std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file, const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) throw ContentError(path + ": cannot be read");
    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, which is what FlipRows and
    // SetPixels count on; `channels` receives the file's own number and goes unused.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                            &channels, BytesPerPixel);
    if (!pixels)
        throw ContentError(path + ": not a picture the game can read (" + stbi_failure_reason() + ")");
    auto texture = std::make_shared<Texture>(width, height, FlipRows(pixels, width, height));
    stbi_image_free(pixels);
    return texture;
}

bool Texture::WritePng(const std::filesystem::path& file) const {
    const auto rows = FlipRows(_pixels.data(), _width, _height);
    // An empty picture skips the encoder and ends in the error line below.
    if (_width > 0 && _height > 0 &&
        stbi_write_png(file.string().c_str(), _width, _height, BytesPerPixel, rows.data(),
                       _width * BytesPerPixel))
        return true;
    Log::Error("could not write the picture {}", file.string());
    return false;
}
