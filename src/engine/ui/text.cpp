/*
 * Turns UTF-8 text into glyph quads: the text is decoded, broken into lines, placed at a whole
 * pixel size, then added to a mesh. Layout runs in pixels, and ArrangeText divides pens and widths
 * by the pixels per canvas unit as its last step, while glyph sizes and offsets stay in pixels.
 * Text::Draw gets its layout from Text::Arrange, which keeps the result beside the inputs it came
 * from and lays the text out again when one of them differs.
 */
#include "engine/ui/text.h"

#include <utf8proc.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace {
constexpr char32_t Replacement = 0xFFFD;

/// Sets characters one after another at a pixel size, with kerning between neighbours.
class Pen {
public:
    // Keeps references, so the font and the characters must outlive the pen and the characters
    // must not change meanwhile.
    Pen(Font& font, const std::u32string& characters, int pixelSize)
        : _font(font), _characters(characters), _size(pixelSize) {}

    /// The advance of character i when it follows the one before it on its line.
    float Step(std::size_t i, std::size_t lineBegin) const {
        const char32_t c = _characters[i];
        float advance = _font.Advance(c, _size);
        // The first character of a line gets no kerning, as its neighbour is on the line above;
        // the test also keeps i - 1 from running below zero.
        if (i > lineBegin) advance += _font.Kerning(_characters[i - 1], c, _size);
        return advance;
    }
    /// The width of characters [begin, end), trailing spaces left out.
    float Width(std::size_t begin, std::size_t end) const {
        while (end > begin && _characters[end - 1] == U' ') --end;
        float width = 0;
        for (std::size_t i = begin; i < end; ++i) width += Step(i, begin);
        return width;
    }

private:
    Font& _font;
    const std::u32string& _characters;
    int _size;
};

/// Breaks text into lines no wider than maxWidth pixels: at the last space that fits, else inside the word.
/// Each line is given by its characters [first, first + count), breaking space and newline left out.
void BreakLines(const std::u32string& characters, const Pen& pen, bool wrap, float maxWidth,
                std::vector<TextArrangement::Line>& lines) {
    lines.clear();
    const auto addLine = [&lines](std::size_t from, std::size_t to) { lines.push_back({from, to - from}); };
    std::size_t begin = 0;
    // npos means that the current line has no space to break at yet.
    std::size_t lastSpace = std::u32string::npos;
    float width = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (c == U'\n') {
            // A newline directly after another gives an empty line, which still takes up its
            // height.
            addLine(begin, i);
            begin = i + 1;
            width = 0;
            lastSpace = std::u32string::npos;
            continue;
        }
        float advance = pen.Step(i, begin);
        // A space never starts a new line, so it may hang past the edge. Requiring i > begin
        // leaves at least one character on a line, so even a width of zero makes progress.
        if (wrap && c != U' ' && i > begin && width + advance > maxWidth) {
            if (lastSpace != std::u32string::npos) {
                addLine(begin, lastSpace);
                begin = lastSpace + 1;
                // The characters after the space move down and are measured afresh. With 10 pixels
                // a character and a limit of 40, "ab cd" overflows at d: the line "ab" is added
                // and the new one starts with c at width 10.
                width = pen.Width(begin, i);
            } else {
                addLine(begin, i);
                begin = i;
                width = 0;
            }
            lastSpace = std::u32string::npos;
            // The line now begins elsewhere, so character i may have become its first and lost its
            // kerning.
            advance = pen.Step(i, begin);
            // With i and space 5 wide, W 30 and a limit of 45, "i WW" breaks first at the space,
            // then again between the two Ws, as 30 + 30 is still too wide.
            if (i > begin && width + advance > maxWidth) {  // the word carried over is itself too long
                addLine(begin, i);
                begin = i;
                width = 0;
                advance = pen.Step(i, begin);
            }
        }
        // Noted after the overflow test, so the break falls at a space before the character that
        // overflows. In a run of spaces the last one counts.
        if (c == U' ') lastSpace = i;
        width += advance;
    }
    // Runs for empty text too, so there is at least one line; ArrangeAt relies on that when it
    // subtracts one from the unsigned line count.
    addLine(begin, characters.size());
}

// The share of a line's spare width that goes to its left: 0 is flush left, 1 flush right.
float HorizontalShare(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::TopLeft:
        case TextAlignment::Left:
        case TextAlignment::BottomLeft: return 0;
        case TextAlignment::Top:
        case TextAlignment::Center:
        case TextAlignment::Bottom: return 0.5f;
        default: return 1;
    }
}

// The share of the spare height that goes below the block; y grows upwards, so 1 is the top.
float VerticalShare(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::TopLeft:
        case TextAlignment::Top:
        case TextAlignment::TopRight: return 1;
        case TextAlignment::Left:
        case TextAlignment::Center:
        case TextAlignment::Right: return 0.5f;
        default: return 0;
    }
}

/// Sets the decoded text at one pixel size into an area given in pixels.
void ArrangeAt(TextArrangement& result, Font& font, const TextStyle& style, const Rect& area, int pixelSize) {
    // The characters must be decoded already. They are only read here, while lines and glyphs are
    // replaced, so the same result can be arranged at several sizes in turn.
    const std::u32string& characters = result.characters;
    const Pen pen(font, characters, pixelSize);
    BreakLines(characters, pen, style.wrap, area.Width(), result.lines);
    const Font::LineMetrics metrics = font.Line(pixelSize);
    const float lineHeight = std::round(metrics.lineHeight * style.lineSpacing);
    // The gaps between baselines plus the reach above the first and below the last: 3 lines at 20
    // with ascender 15 and descender -5 make 60.
    const float blockHeight =
        static_cast<float>(result.lines.size() - 1) * lineHeight + metrics.ascender - metrics.descender;

    result.pixelSize = pixelSize;
    result.fits = blockHeight <= area.Height() + 0.5f;
    result.glyphs.clear();
    // The block's top: against the area's top, its middle or its bottom.
    const float share = VerticalShare(style.alignment);
    // For an area from 0 to 100 and a block of 60, the top lands at 100, 80 or 60 for shares 1,
    // 0.5 and 0. A block that is too tall spills away from the edge it is aligned to.
    const float top = area.min.y + blockHeight + (area.Height() - blockHeight) * share;
    // The line height is rounded as well, so every baseline falls on a whole pixel.
    float baseline = std::round(top - metrics.ascender);
    // Each line turns from its span of characters into its span of placed glyphs.
    for (TextArrangement::Line& line : result.lines) {
        // The character span has to be read out before line.first and line.count are overwritten
        // with the glyph span.
        const std::size_t begin = line.first;
        const std::size_t end = line.first + line.count;
        line.first = result.glyphs.size();
        line.width = pen.Width(begin, end);
        // Possible without wrapping, or when a single character is wider than the area.
        if (line.width > area.Width() + 0.5f) result.fits = false;
        float x = std::round(area.min.x + (area.Width() - line.width) * HorizontalShare(style.alignment));
        for (std::size_t i = begin; i < end; ++i) {
            // Adds up the same kerning and advances as Pen::Step, so the glyphs agree with the
            // width used to align the line.
            x += i > begin ? font.Kerning(characters[i - 1], characters[i], pixelSize) : 0.f;
            result.glyphs.push_back({characters[i], {x, baseline}});
            x += font.Advance(characters[i], pixelSize);
        }
        line.count = result.glyphs.size() - line.first;
        baseline -= lineHeight;
    }
}

// The limits hold for any style, so a font size of zero is still set at one pixel.
int PixelSize(float size, float pixelsPerUnit) {
    return std::clamp(Maths::ToInt(size * pixelsPerUnit + 0.5f), 1, Font::MaxPixelSize);
}
}  // namespace

void DecodeUtf8(std::string_view text, std::u32string& result) {
    result.clear();
    // A character takes at least one byte, so the byte count is always enough room.
    result.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t codepoint = 0;
        utf8proc_ssize_t used = utf8proc_iterate(bytes, left, &codepoint);
        // Skipping a single byte guarantees progress and picks up again at the next valid
        // character. A three-byte character cut off after two bytes yields two replacements.
        if (used <= 0) {
            codepoint = Replacement;
            used = 1;
        }
        result.push_back(static_cast<char32_t>(codepoint));
        bytes += used;
        left -= used;
    }
}

void ArrangeText(TextArrangement& result, Font& font, std::string_view utf8, const TextStyle& style,
                 const Rect& area, float pixelsPerUnit) {
    DecodeUtf8(utf8, result.characters);
    const Rect pixels{area.min * pixelsPerUnit, area.max * pixelsPerUnit};
    int size = PixelSize(style.fontSize, pixelsPerUnit);
    if (style.autoSize) {
        int low = PixelSize(style.minSize, pixelsPerUnit);
        // A maximum below the minimum is raised to it, so the search has at least one size to try.
        int high = std::max(low, PixelSize(style.maxSize, pixelsPerUnit));
        // Stays the answer when no size fits; the text then overflows at the smallest size.
        size = low;
        while (low <= high) {
            // Halves the range, taking it that sizes below a fitting one fit too. For limits 12 to
            // 64 and a largest fit of 30 it tries 38, 24, 31, 27, 29 and 30.
            const int middle = (low + high) / 2;
            ArrangeAt(result, font, style, pixels, middle);
            if (result.fits) {
                size = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    // The last size tried may have been one that did not fit, so the chosen one is set again.
    ArrangeAt(result, font, style, pixels, size);
    // Worked back from the whole pixel size, so it can differ slightly from the size asked for.
    result.fontSize = static_cast<float>(size) / pixelsPerUnit;
    for (auto& placed : result.glyphs) placed.pen /= pixelsPerUnit;
    for (auto& line : result.lines) line.width /= pixelsPerUnit;
}

void DrawText(UiMesh& mesh, Font& font, const TextArrangement& arrangement, Color color,
              Vector2 shiftPixels) {
    const auto atlas = font.Atlas();
    for (const auto& placed : arrangement.glyphs) {
        if (placed.character == U' ') continue;
        const Font::Glyph glyph = font.GetGlyph(placed.character, arrangement.pixelSize);
        // Characters without a visible shape have nothing to draw.
        if (glyph.size.x <= 0 || glyph.size.y <= 0) continue;
        // The pen is in canvas units but offset, shift and size are in pixels, so the mesh
        // receives them separately.
        mesh.Glyph(atlas, placed.pen, glyph.offset + shiftPixels, glyph.size, {glyph.uvMin, glyph.uvMax},
                   color);
    }
}

Text::Text() { raycastTarget = false; }

void Text::Describe(Type<Text>& type) {
    type.Inherit<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize, {.min = 0})
        .Field("autoSize", &Text::autoSize)
        .Field("minSize", &Text::minSize, {.min = 0})
        .Field("maxSize", &Text::maxSize, {.min = 0})
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing, {.min = 0})
        .Field("shadowColor", &Text::shadowColor)
        .Operation("SetText", &Text::SetText);
}

const TextArrangement& Text::Arrange() const {
    const RectTransform* rect = GetRectTransform();
    if (!font || !rect) {
        // The key is emptied along with the result; its null font then matches no real one, so the
        // text is arranged as soon as a font and rectangle are there.
        _arrangedFrom = {};
        _arrangement = {};
        return _arrangement;
    }
    const Canvas* canvas = rect->GetCanvas();
    const float pixelsPerUnit = canvas ? canvas->TextPixelsPerUnit() : 1.f;
    const Rect area = rect->CanvasRect();
    // The area's position counts as well as its size, because pens are canvas positions: a label
    // that moves is arranged again.
    const bool same = _arrangedFrom.font == font.get() && _arrangedFrom.text == text &&
                      _arrangedFrom.style == Style() && _arrangedFrom.area == area &&
                      _arrangedFrom.pixelsPerUnit == pixelsPerUnit;
    if (!same) {
        // Assigned member by member, so that the kept copy of the text reuses its storage.
        _arrangedFrom.text = text;
        _arrangedFrom.style = Style();
        _arrangedFrom.font = font.get();
        _arrangedFrom.area = area;
        _arrangedFrom.pixelsPerUnit = pixelsPerUnit;
        ArrangeText(_arrangement, *font, text, Style(), area, pixelsPerUnit);
    }
    return _arrangement;
}

void Text::Draw(UiMesh& mesh) {
    if (!font || text.empty()) return;
    const Color tint = DrawColor();
    // Tested before Arrange, so a fully faded label costs no layout.
    if (tint.a <= 0) return;
    const TextArrangement& arrangement = Arrange();
    if (shadowColor.a > 0) {
        // The drop grows with the type, a pixel at small sizes.
        const float drop = std::max(1.f, std::round(static_cast<float>(arrangement.pixelSize) / 14.f));
        // Drawn before the text so that the text covers it. y grows upwards, hence the negative
        // drop: at 32 pixels, 32 / 14 rounds to 2 right and 2 down.
        DrawText(mesh, *font, arrangement,
                 {shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * tint.a}, {drop, -drop});
    }
    DrawText(mesh, *font, arrangement, tint);
}
