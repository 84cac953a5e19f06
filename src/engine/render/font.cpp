/*
 * Measures characters and draws their glyphs through FreeType, keeping advances and atlas places
 * by character and pixel size. FromFile has to open the face before metrics or glyphs are asked
 * for. Measuring and drawing share one FreeType face, whose size and glyph slot change as they go,
 * so the size is set before each use and the slot is read right after loading. When the atlas has
 * no room, a glyph comes back empty, and the first GetGlyph of a later frame clears the atlas.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace {
constexpr int AtlasSize = 1024;
// The free pixel between glyphs keeps filtered sampling at one glyph's edge from picking up its
// neighbour.
constexpr int GlyphPadding = 1;

// FreeType gives these measures in 64ths of a pixel: 832 becomes 13.
float FromFixed(FT_Pos value) { return static_cast<float>(value) / 64.f; }

// The size fills the upper 32 bits and the character the lower, so no two pairs share a key.
std::uint64_t GlyphKey(char32_t character, int pixelSize) {
    return (static_cast<std::uint64_t>(pixelSize) << 32) | character;
}
}  // namespace

/// Each font keeps a FreeType library of its own, so that no face outlives the library it came from.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // 0 is below the smallest size SetSize allows, so its first call does reach FreeType.
    int currentSize = 0;
    std::string family;

    std::map<std::uint64_t, float> advances;
    std::map<std::uint64_t, Glyph> glyphs;
    std::shared_ptr<Texture> atlas;
    // Shelf packing: glyphs fill a row left to right; a new row starts above the tallest of the last.
    int penX = GlyphPadding;
    int rowY = GlyphPadding;
    int rowHeight = 0;
    bool full = false;
    // The frame in which room ran out. The atlas is not cleared within it, because glyphs already
    // handed out in that frame still point at their places.
    std::uint64_t fullInFrame = 0;

    ~Face() {
        // The face goes first, since closing the library frees its faces too. Either may be null
        // when FromFile threw halfway.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    void SetSize(int pixelSize) {
        pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
        if (pixelSize == currentSize) return;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        currentSize = pixelSize;
    }

    // Advance and GetGlyph both load through here with the same light hinting, so measured widths
    // suit the drawn shapes. The loaded glyph lasts only until the next load.
    bool Load(char32_t character, int pixelSize, FT_Int32 flags) {
        SetSize(pixelSize);
        return FT_Load_Char(face, character, flags | FT_LOAD_TARGET_LIGHT) == 0;
    }

    // Also gives the atlas its size, so it must run before the first Blit. Advances stay, as they
    // do not depend on the atlas.
    void ClearAtlas() {
        glyphs.clear();
        penX = GlyphPadding;
        rowY = GlyphPadding;
        rowHeight = 0;
        full = false;
        atlas->SetPixels(AtlasSize, AtlasSize, std::vector<std::uint8_t>(AtlasSize * AtlasSize * 4, 0));
    }

    /// A free place for a w × h picture, or false when the atlas has none.
    bool Reserve(int w, int h, int& x, int& y) {
        if (w + 2 * GlyphPadding > AtlasSize || h + 2 * GlyphPadding > AtlasSize) return false;
        // At penX 1000 a glyph 30 wide would end at 1031, so a new row begins: with rowY 1 and a
        // tallest glyph of 20, at 22.
        if (penX + w + GlyphPadding > AtlasSize) {
            rowY += rowHeight + GlyphPadding;
            penX = GlyphPadding;
            rowHeight = 0;
        }
        if (rowY + h + GlyphPadding > AtlasSize) return false;
        x = penX;
        y = rowY;
        penX += w + GlyphPadding;
        rowHeight = std::max(rowHeight, h);
        return true;
    }

    /// Copies the rendered bitmap, whose rows run from the top, into the atlas, whose rows run from the
    /// bottom.
    void Blit(const FT_Bitmap& bitmap, int x, int y) {
        auto& pixels = atlas->EditPixels();
        const int rows = static_cast<int>(bitmap.rows);
        const int width = static_cast<int>(bitmap.width);
        for (int row = 0; row < rows; ++row) {
            // Rows lie pitch bytes apart, which can be more than the width.
            const unsigned char* source = bitmap.buffer + row * bitmap.pitch;
            // Of 10 rows placed at y 50, the top one goes to atlas row 59 and the last to 50.
            const int atlasRow = y + rows - 1 - row;
            for (int column = 0; column < width; ++column) {
                std::uint8_t* target =
                    &pixels[(static_cast<std::size_t>(atlasRow) * AtlasSize + x + column) * 4];
                std::fill(target, target + 4, source[column]);
            }
        }
        atlas->Changed();
    }
};

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& file, const std::string& name) {
    const std::string named = name.empty() ? file.string() : name;
    auto font = std::make_shared<Font>();
    Face& face = *font->_face;
    if (FT_Init_FreeType(&face.library) != 0) throw ContentError(named + ": the glyph library did not start");
    if (FT_New_Face(face.library, file.c_str(), 0, &face.face) != 0)
        throw ContentError(named + ": not a font the game can read");
    if (!FT_IS_SCALABLE(face.face)) throw ContentError(named + ": the font has no outlines");
    FT_Select_Charmap(face.face, FT_ENCODING_UNICODE);
    face.family = face.face->family_name ? face.face->family_name : "";
    face.ClearAtlas();
    return font;
}

void Font::RegisterLoader() {
    auto load = [](const std::filesystem::path& file, const std::string& name) -> std::shared_ptr<Asset> {
        return FromFile(file, name);
    };
    Resources::AddLoader(".ttf", load);
    Resources::AddLoader(".otf", load);
}

Font::Font() : _face(std::make_unique<Face>()) { _face->atlas = std::make_shared<Texture>(); }

Font::~Font() = default;

Font::LineMetrics Font::Line(int pixelSize) const {
    _face->SetSize(pixelSize);
    const FT_Size_Metrics& metrics = _face->face->size->metrics;
    return {FromFixed(metrics.ascender), FromFixed(metrics.descender), FromFixed(metrics.height)};
}

float Font::Advance(char32_t character, int pixelSize) const {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    const auto key = GlyphKey(character, pixelSize);
    if (auto found = _face->advances.find(key); found != _face->advances.end()) return found->second;
    const float advance =
        _face->Load(character, pixelSize, FT_LOAD_DEFAULT) ? FromFixed(_face->face->glyph->advance.x) : 0.f;
    // A failed load is kept as 0 as well, so it is not tried again.
    _face->advances.emplace(key, advance);
    return advance;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
    if (!HasKerning()) return 0;
    // FreeType scales kerning to the face's current size, which an earlier call may have left at
    // another value.
    _face->SetSize(pixelSize);
    FT_Vector delta{};
    FT_Get_Kerning(_face->face, FT_Get_Char_Index(_face->face, left), FT_Get_Char_Index(_face->face, right),
                   FT_KERNING_DEFAULT, &delta);
    return FromFixed(delta.x);
}

bool Font::HasKerning() const { return FT_HAS_KERNING(_face->face); }

bool Font::HasCharacter(char32_t character) const { return FT_Get_Char_Index(_face->face, character) != 0; }

const std::string& Font::FamilyName() const { return _face->family; }

Font::Glyph Font::GetGlyph(char32_t character, int pixelSize) {
    Face& face = *_face;
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    // Comes before the lookup, since clearing makes the cached places void.
    if (face.full && face.fullInFrame != Time::FrameCount()) face.ClearAtlas();
    const auto key = GlyphKey(character, pixelSize);
    if (auto found = face.glyphs.find(key); found != face.glyphs.end()) return found->second;

    if (!face.Load(character, pixelSize, FT_LOAD_RENDER)) return face.glyphs[key] = Glyph{};
    const FT_GlyphSlot slot = face.face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // A space has no picture. The empty glyph is cached, unlike the one returned for a full atlas,
    // which must be tried again later.
    if (width == 0 || height == 0) return face.glyphs[key] = Glyph{};
    int x = 0;
    int y = 0;
    if (!face.Reserve(width, height, x, y)) {
        if (!face.full) Log::Info("the glyph atlas of {} is full; it starts afresh", face.family);
        face.full = true;
        face.fullInFrame = Time::FrameCount();
        return Glyph{};
    }
    face.Blit(bitmap, x, y);
    const float size = AtlasSize;
    Glyph glyph;
    // bitmap_top is the height of the top edge above the baseline, so taking off the height gives
    // the bottom edge: 9 - 12 = -3 for a letter that hangs below the line.
    glyph.offset = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top - height)};
    glyph.size = {static_cast<float>(width), static_cast<float>(height)};
    glyph.uvMin = {static_cast<float>(x) / size, static_cast<float>(y) / size};
    glyph.uvMax = {static_cast<float>(x + width) / size, static_cast<float>(y + height) / size};
    return face.glyphs[key] = glyph;
}

std::shared_ptr<const Texture> Font::Atlas() const { return _face->atlas; }
