#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font.h"
#include "engine/ui/graphic.h"

/// Where the lines of a text sit in their rectangle.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How a text is set: sizes are in canvas units.
struct TextStyle {
    float fontSize = 32;
    /// Picks the largest size between the two limits at which the text fits its rectangle.
    bool autoSize = false;
    float minSize = 12;
    float maxSize = 64;
    TextAlignment alignment = TextAlignment::TopLeft;
    /// Breaks lines at spaces (inside a word when it has none) to keep within the width.
    bool wrap = true;
    /// Distance between baselines, as a share of the font's own.
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// A text set into lines at one pixel size: every glyph's pen point on its baseline, in canvas units.
/// Arranging again into the same one reuses its storage.
struct TextArrangement {
    struct Placed {
        char32_t character = 0;
        Vector2 pen{0};
    };
    struct Line {
        std::size_t first = 0;
        std::size_t count = 0;
        float width = 0;
    };

    int pixelSize = 0;
    /// The size used, in canvas units.
    float fontSize = 0;
    bool fits = true;
    std::vector<Placed> glyphs;
    std::vector<Line> lines;
    /// The text decoded.
    std::u32string characters;
};

/// Decodes UTF-8 in place of what `characters` held; a byte that starts no character reads as U+FFFD.
void DecodeUtf8(std::string_view text, std::u32string& characters);
/// Sets a text into a rectangle, `pixelsPerUnit` pixels of glyph per canvas unit.
void ArrangeText(TextArrangement& arrangement, Font& font, std::string_view utf8, const TextStyle& style,
                 const Rect& area, float pixelsPerUnit);
/// Adds the glyphs of an arrangement to the mesh, each moved by a number of screen pixels.
void DrawText(UiMesh& mesh, Font& font, const TextArrangement& arrangement, Color color,
              Vector2 shiftPixels = {});

/// A label: UTF-8 text in a font, aligned, wrapped and optionally sized to fit its rectangle.
class Text : public Graphic, public TextStyle {
public:
    std::string text;
    std::shared_ptr<Font> font;
    /// A soft copy of the text a little below and to the right, so that it reads over a busy
    /// background; none while transparent. It fades with the text.
    Color shadowColor{0, 0, 0, 0};

    Text();
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return text; }
    /// Copies into the storage the text already has.
    void SetText(const std::string& value) { text = value; }
    const TextStyle& Style() const { return *this; }
    /// How the text is set in its rectangle now.
    const TextArrangement& Arrange() const;

    void Draw(UiMesh& mesh) override;

private:
    /// What the last arrangement was made from: a label that stays as it is is set only once.
    struct ArrangedFrom {
        std::string text;
        TextStyle style;
        const Font* font = nullptr;
        Rect area;
        float pixelsPerUnit = 0;
        bool operator==(const ArrangedFrom&) const = default;
    };
    mutable ArrangedFrom _arrangedFrom;
    mutable TextArrangement _arrangement;
};

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::pair<const char*, TextAlignment> values[] = {
        {"TopLeft", TextAlignment::TopLeft},        {"Top", TextAlignment::Top},
        {"TopRight", TextAlignment::TopRight},      {"Left", TextAlignment::Left},
        {"Center", TextAlignment::Center},          {"Right", TextAlignment::Right},
        {"BottomLeft", TextAlignment::BottomLeft},  {"Bottom", TextAlignment::Bottom},
        {"BottomRight", TextAlignment::BottomRight}};
};
