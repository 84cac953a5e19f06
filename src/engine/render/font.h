#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/maths.h"
#include "engine/scene/asset.h"

class Texture;

/// A typeface from a .ttf file: line and glyph metrics with kerning at any pixel size, and glyphs drawn on
/// first use into one coverage atlas shared by every text in this font.
class Font : public Asset {
public:
    /// Reads a font file; throws ContentError, naming it as `name` (or its path), when it is not one.
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& file, const std::string& name = {});
    /// Teaches the resources to load .ttf and .otf files as fonts.
    static void RegisterLoader();

    Font();
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// In pixels at a size: the height above the baseline, the depth below it (negative), and the
    /// distance from one baseline to the next.
    struct LineMetrics {
        float ascender = 0;
        float descender = 0;
        float lineHeight = 0;
    };
    /// A glyph in the atlas: where its picture sits from the pen on the baseline and how big it is (pixels,
    /// y up), and its corners in the atlas. An empty size means nothing to draw, as for a space.
    struct Glyph {
        Vector2 offset{0};
        Vector2 size{0};
        Vector2 uvMin{0};
        Vector2 uvMax{0};
    };

    /// Sizes are the em square in whole pixels, kept between 1 and MaxPixelSize.
    static constexpr int MaxPixelSize = 256;

    LineMetrics Line(int pixelSize) const;
    /// How far the pen moves after this character, in pixels.
    float Advance(char32_t character, int pixelSize) const;
    /// The change of the pen between two characters; 0 when the font has no kerning table.
    float Kerning(char32_t left, char32_t right, int pixelSize) const;
    bool HasKerning() const;
    bool HasCharacter(char32_t character) const;
    const std::string& FamilyName() const;

    /// Draws the glyph into the atlas on first use. When the atlas is full the glyph comes back empty and
    /// the atlas starts afresh in the next frame.
    Glyph GetGlyph(char32_t character, int pixelSize);
    /// The coverage atlas: the same value in all four channels.
    std::shared_ptr<const Texture> Atlas() const;

private:
    struct Face;
    std::unique_ptr<Face> _face;
};
