/*
 * Checks text from decoding to drawing: line breaking, alignment, automatic sizing, glyph
 * placement, shadows and fonts. Arrange gives lines, glyphs and the chosen size, so layout can be
 * tested without drawing. Tests of the drawn result run a frame and read the draw list, where each
 * glyph takes six vertices. Most tests share a label in a fixed box, and the expected widths and
 * edges follow from that box.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/user_interface.h"
#include "ui_fixture.h"

namespace {
/// A text in a 300 × 200 box at the centre of a 1280 × 720 canvas.
Text& MakeLabel(UiGame& ui, const std::string& words) {
    ui.Build(R"(
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - name: Label
      components:
        RectTransform: {size: [300, 200]}
        Text: {fontSize: 32}
)");
    auto& text = *World::Current().Find("Canvas/Label")->GetComponent<Text>();
    // The scene names no font, so one is assigned here, before any test arranges or draws the
    // text.
    text.font = UiGame::RegularFont();
    text.SetText(words);
    return text;
}

/// The drawn extent of every glyph in the frame's draw list, in screen pixels.
Rect GlyphBounds() {
    // Starts inside out so that the first vertex sets both corners. If nothing is drawn it stays
    // that way, and comparisons with the box fail.
    Rect bounds{Vector2(1e9f), Vector2(-1e9f)};
    for (const UiBatch& batch : UserInterface::DrawList().batches)
        for (const UiVertex& vertex : batch.vertices) {
            bounds.min = glm::min(bounds.min, Vector2(vertex.position));
            bounds.max = glm::max(bounds.max, Vector2(vertex.position));
        }
    return bounds;
}

// The label's box in pixels: the centre (640, 360) less and plus half of 300 × 200. It holds only
// where one canvas unit is one pixel.
const Rect Box{{490, 260}, {790, 460}};
}  // namespace

TEST(Text, WrapsAtSpacesAndInsideWordsTooLongForALine) {
    UiGame ui;
    Text& text = MakeLabel(ui, "The float arcs out and bobs on the water");
    TextArrangement set = text.Arrange();
    ASSERT_GE(set.lines.size(), 2u);
    for (const auto& line : set.lines) {
        // The box is 300 wide; the extra half unit allows for rounding in the glyph widths.
        EXPECT_LE(line.width, 300.5f);
        // first is an index into the glyphs of the whole text, not of the line.
        EXPECT_NE(set.glyphs[line.first].character, U' ') << "a line never starts with the space it broke at";
    }
    EXPECT_EQ(set.glyphs[set.lines[1].first].pen.x, set.glyphs[0].pen.x)
        << "left-aligned lines start together";
    EXPECT_LT(set.glyphs[set.lines[1].first].pen.y, set.glyphs[0].pen.y) << "the second line is below";

    // No spaces at all, so the line can only be broken inside the word.
    text.SetText("Ooooooooooooooooooooooooooooooo");
    set = text.Arrange();
    EXPECT_GE(set.lines.size(), 2u);
    for (const auto& line : set.lines) EXPECT_LE(line.width, 300.5f);

    text.SetText("one\ntwo");
    text.wrap = false;
    EXPECT_EQ(text.Arrange().lines.size(), 2u) << "a newline breaks even without wrapping";
}

TEST(Text, AlignsItsBlockInTheNineWays) {
    struct Case {
        TextAlignment alignment;
        float x;  // 0 left edge, 0.5 centre, 1 right edge
        float y;
    };
    // The five cases between them use each horizontal and each vertical position at least once.
    for (auto [alignment, x, y] :
         {Case{TextAlignment::TopLeft, 0, 1}, Case{TextAlignment::Center, 0.5f, 0.5f},
          Case{TextAlignment::BottomRight, 1, 0}, Case{TextAlignment::Top, 0.5f, 1},
          Case{TextAlignment::Left, 0, 0.5f}}) {
        UiGame ui;
        Text& text = MakeLabel(ui, "Cast");
        text.alignment = alignment;
        ui.Frame();
        const Rect glyphs = GlyphBounds();
        const std::string label = std::to_string(static_cast<int>(alignment));
        // Glyph pictures sit a few pixels inside the pen's box (side bearings, ascender above capitals).
        const float slack = 12;
        // At turns fractions into a point of a rectangle, so the same corner, edge or middle is
        // compared in the drawn text and in the box. For TopLeft, (0, 1) is (490, 460) in the box.
        EXPECT_NEAR(glyphs.At({x, y}).x, Box.At({x, y}).x, slack) << label;
        EXPECT_NEAR(glyphs.At({x, y}).y, Box.At({x, y}).y, slack) << label;
        // The slack above would let glyphs stick out by several pixels; this holds them to the
        // box, give or take one.
        EXPECT_TRUE(Box.Grown(1).Contains(glyphs.min) && Box.Grown(1).Contains(glyphs.max)) << label;
    }
}

TEST(Text, AutoSizeTakesTheLargestSizeThatFitsWithinItsLimits) {
    UiGame ui;
    Text& text = MakeLabel(ui, "Hi");
    text.autoSize = true;
    text.minSize = 10;
    text.maxSize = 60;
    EXPECT_EQ(text.Arrange().fontSize, 60) << "a short word takes the largest size";

    text.SetText(
        "A pike is not a recoloured perch, and the shop on the pier sells five rods and four bobbers");
    const TextArrangement set = text.Arrange();
    // Sizes strictly between the limits show that the text itself decided. Trying one size more
    // with autoSize off then proves that the search did not stop too early.
    EXPECT_TRUE(set.fits);
    EXPECT_GT(set.fontSize, 10);
    EXPECT_LT(set.fontSize, 60);
    text.fontSize = set.fontSize + 1;
    text.autoSize = false;
    EXPECT_FALSE(text.Arrange().fits) << "one size larger no longer fits";

    text.autoSize = true;
    // Far too much text for the box even at the smallest size, so the lower limit holds and the
    // text is allowed not to fit.
    text.SetText(std::string(2000, 'W'));
    EXPECT_EQ(text.Arrange().fontSize, 10) << "what cannot fit gets the smallest size";
}

TEST(Text, DrawsUtf8CrisplyAtTheScreensPixelSize) {
    // Twice 1280 × 720, so canvas units and screen pixels differ and a glyph rasterised at the
    // unit size would show.
    UiGame ui({2560, 1440});
    Text& text = MakeLabel(ui, "Щука y cebo");
    ui.Frame();
    EXPECT_EQ(text.Arrange().pixelSize, 64) << "32 units at twice the reference resolution";
    const auto& batches = UserInterface::DrawList().batches;
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_TRUE(batches[0].alphaOnly);
    // All glyphs, Cyrillic and Latin, come from one atlas, which is why a single batch is enough.
    EXPECT_EQ(batches[0].texture, text.font->Atlas());
    EXPECT_EQ(batches[0].vertices.size(), 9u * 6u) << "nine glyphs; spaces draw nothing";
    for (const UiVertex& vertex : batches[0].vertices) {
        // A glyph between pixels would be blurred by texture filtering, so positions must already
        // be whole numbers.
        EXPECT_EQ(vertex.position.x, std::round(vertex.position.x)) << "glyphs sit on whole pixels";
        EXPECT_EQ(vertex.position.y, std::round(vertex.position.y));
    }
    const auto& pixels = text.font->Atlas()->Pixels();
    // Some nearly opaque pixels prove that glyphs were really rasterised into the atlas, not
    // merely given places in it.
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p > 200; }));
}

TEST(Text, AShadowIsDrawnFirstBelowAndRightAndFadesWithTheText) {
    UiGame ui({1280, 720});
    Text& text = MakeLabel(ui, "Pike");
    text.color = {1, 1, 1, 0.5f};
    text.shadowColor = {0, 0, 0, 0.8f};
    ui.Frame();
    const auto& batches = UserInterface::DrawList().batches;
    ASSERT_EQ(batches.size(), 1u);
    const auto& vertices = batches[0].vertices;
    ASSERT_EQ(vertices.size(), 2u * 4u * 6u) << "each glyph twice";
    // All shadows come before all letters, so no shadow covers a neighbouring letter. Four glyphs
    // make 24 vertices in each half, and vertex i of one half matches vertex i of the other.
    const std::size_t half = vertices.size() / 2;
    for (std::size_t i = 0; i < half; ++i) {
        const UiVertex& shadow = vertices[i];
        const UiVertex& letter = vertices[half + i];
        EXPECT_FLOAT_EQ(shadow.color.a, 0.4f) << "the shadow's own alpha times the text's";
        EXPECT_FLOAT_EQ(letter.color.a, 0.5f);
        EXPECT_GT(shadow.position.x, letter.position.x);
        EXPECT_NE(shadow.position.y, letter.position.y);
    }
    // The shadow's alpha becomes 0.8 × 0 = 0, so neither pass adds anything to the draw list.
    text.color.a = 0;
    ui.Frame();
    EXPECT_TRUE(UserInterface::DrawList().batches.empty()) << "a faded text leaves no shadow behind";
}

TEST(Text, DecodesUtf8AndReplacesBrokenBytes) {
    // Filled beforehand to show that decoding replaces the old contents and does not append to
    // them.
    std::u32string characters = U"left over";
    DecodeUtf8("Ёж", characters);
    EXPECT_EQ(characters, U"Ёж");
    // The literal is split because a hex escape takes every hex digit that follows, and b is one.
    // The byte 0xFF never occurs in UTF-8; it becomes one replacement character and the b after it
    // survives.
    DecodeUtf8(
        "a\xff"
        "b",
        characters);
    EXPECT_EQ(characters, U"a\uFFFDb");
}

TEST(Font, KernsPairsAndLoadsFromContent) {
    // The second argument supplies content files by path, so the scene can name a font and the
    // loader is tested along with it.
    UiGame ui({1280, 720}, {{"fonts/regular.ttf", UiGame::FontBytes()}, {"fonts/broken.ttf", "not a font"}});
    ui.Build(R"(
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - {name: Label, components: {RectTransform: {}, Text: {text: AV, font: fonts/regular.ttf}}}
)");
    const auto font = World::Current().Find("Canvas/Label")->GetComponent<Text>()->font;
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->FamilyName(), "Open Sans");
    // A negative value moves the second letter towards the first; a pair that needs no adjustment
    // gives 0.
    EXPECT_LT(font->Kerning(U'A', U'V', 64), 0) << "A and V tuck together";
    EXPECT_EQ(font->Kerning(U'H', U'H', 64), 0);
    EXPECT_GT(font->Line(64).lineHeight, 64);
    // Bytes that are no font must fail while the scene is being built, not later when the text is
    // first drawn.
    EXPECT_THROW(ui.Build("- {name: Bad, components: {RectTransform: {}, Text: {font: fonts/broken.ttf}}}\n"),
                 ContentError);
}
