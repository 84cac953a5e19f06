/*
 * Draws scenes off screen at 320 by 180 and checks single pixels or the renderer's counts. Most
 * tests build a scene, call Drawing::Picture to step a frame and capture it, and sample pixels, at
 * fixed places or where At projects a world point. Colours are mostly compared by which channel
 * leads rather than by exact value, so moderate changes in shading do not break them. The tests
 * need OpenGL and are skipped without it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/render/ui_draw_list.h"
#include "engine/scene/world.h"
#include "support/without_gl.h"

using namespace Drawing;

namespace {
/// A beach that runs into the sea under a sky, seen from the sand, with a crate turned to show two faces.
const char* const Shore = R"(
- name: Sky
  rotation: [35, 30, 0]
  components: {Sky: {cloudCover: 0}}
- name: Camera
  position: [0, 3, -24]
  rotation: [6, 0, 0]
  components: {Camera: {farClipPlane: 600}}
- name: Shore
  components: {MeshRenderer: {model: models/shore.gltf, static: true}}
- name: Sea
  components: {Water: {size: [600, 600], waveHeight: 0}}
- name: Crate
  position: [0, 1.4, -19]
  rotation: [0, -45, 0]
  components: {MeshRenderer: {model: models/cube.gltf}}
)";

class Picture : public ::testing::Test {
protected:
    // The skip comes before the game is made, since the game asks for an off-screen display. That
    // is why game is an optional: it stays empty in a skipped test, and Drawn and At dereference
    // it unchecked.
    void SetUp() override {
        SKIP_WITHOUT_GL();
        game.emplace(WithTestModels({}), nullptr, std::filesystem::path(), OffScreen);
    }

    std::optional<TestGame> game;

    Renderer& Drawn() { return *game->GetEngine().GetRenderer(); }
    Color At(const Texture& picture, const Vector3& world) {
        // Goes through the main camera, so it fits the picture only while that camera stands where
        // it did when the frame was drawn.
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
        return picture.Pixel(Maths::ToInt(screen.x), Maths::ToInt(screen.y));
    }
};
}  // namespace

TEST_F(Picture, SkyAboveTheHorizonWaterBelowItTurquoiseInTheShallowsDeepBlueBeyond) {
    game->Build(Shore);
    // The qualifier is needed: inside a TEST_F the bare name Picture means the fixture class, not
    // the helper function.
    const auto picture = Drawing::Picture(*game, "shore");
    const Color zenith = picture->Pixel(Width / 2, Height - 2);
    // The point is 524 m ahead and 3 m below the eye, about a third of a degree under the horizon.
    // It lies past the sea's own edge at z = 300.
    const Color horizon = At(*picture, {0, 0, 500});
    EXPECT_GT(zenith.b, zenith.r + 0.2f) << "blue above";
    EXPECT_GT(horizon.r, horizon.b) << "warm at the horizon";

    // This point and the two below lie on the water's surface at y = 0. They are set to the side
    // or far enough out that the line of sight passes beside or over the crate.
    const Color shallow = At(*picture, {4, 0, -8});
    const Color deep = At(*picture, {4, 0, 30});
    EXPECT_GT(shallow.g, shallow.r + 0.2f) << "turquoise over sand half a metre down";
    EXPECT_GT(deep.b, deep.r + 0.2f) << "blue where the ground has fallen away";
    EXPECT_GT(shallow.g - shallow.b, deep.g - deep.b + 0.05f) << "the shallows are greener than the deep";

    const Color foam = At(*picture, {-4, 0, -11});
    EXPECT_GT(std::min({foam.r, foam.g, foam.b}), 0.85f) << "foam where the water meets the sand";
    const Color sand = picture->Pixel(20, 10);
    EXPECT_GT(sand.r, sand.b + 0.2f);

    // glTF's +x face is red: turned into our space it faces left, and shows on the crate's left.
    const Color left = At(*picture, {-0.35f, 1.4f, -19.2f});
    const Color right = At(*picture, {0.35f, 1.4f, -19.2f});
    EXPECT_GT(left.r, left.g + 0.2f);
    EXPECT_LT(right.r, right.g + 0.1f) << "the light grey face";

    FindObjectOfType<Sky>()->cloudCover = 1;
    const auto overcast = Drawing::Picture(*game, "overcast");
    // Takes the smaller of red and blue: blue alone would be high in a clear sky too, and only a
    // pale one has both.
    EXPECT_GT(std::min({overcast->Pixel(Width / 2, Height - 2).r, overcast->Pixel(Width / 2, Height - 2).b}),
              0.8f)
        << "clouds cover the sky";
}

TEST_F(Picture, WhatIsInTheHandIsDrawnOverTheWallItWouldSinkInto) {
    // The held cube spans z from 2.5 to 3.5, behind the wall at 2, so by depth alone it would be
    // hidden. The second camera draws later, clears depth but not colour, and sees layer 8, which
    // the first leaves out; the cube therefore ends up on top.
    game->Build(R"(
- name: Camera
  components: {Camera: {clearFlags: SolidColor, backgroundColor: "#000000", cullingMask: [0]}}
- name: Hand camera
  components: {Camera: {clearFlags: Depth, depth: 1, cullingMask: [8]}}
- name: Wall
  position: [0, 0, 2]
  scale: [20, 20, 0.2]
  components: {MeshRenderer: {model: models/cube.gltf, color: "#0000ff"}}
- name: Held
  layer: 8
  position: [0, 0, 3]
  components: {MeshRenderer: {model: models/cube.gltf, color: "#ff0000"}}
)");
    const auto picture = Drawing::Picture(*game, "hand");
    const Color middle = picture->Pixel(Width / 2, Height / 2);
    EXPECT_GT(middle.r, 0.3f);
    EXPECT_LT(middle.b, 0.05f);
    const Color aside = picture->Pixel(10, Height / 2);
    EXPECT_GT(aside.b, aside.r) << "the wall around it";
}

TEST_F(Picture, TheInterfaceIsDrawnOverTheWorld) {
    game->Build(R"(
- name: Camera
  components: {Camera: {clearFlags: SolidColor, backgroundColor: "#000000"}}
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - name: Panel
      components:
        RectTransform: {anchorMin: [0, 0], anchorMax: [0.5, 1], pivot: [0, 0], size: [0, 0]}
        Image: {color: "#ff0000"}
)");
    const auto picture = Drawing::Picture(*game, "canvas");
    // The anchors stretch the panel over the left half, x from 0 to 160. Column 80 is inside it
    // and column 240 is not.
    EXPECT_TRUE(Near(picture->Pixel(Width / 4, Height / 2), {1, 0, 0, 1})) << "the panel";
    EXPECT_TRUE(Near(picture->Pixel(Width * 3 / 4, Height / 2), {0, 0, 0, 1})) << "the world beside it";
}

TEST_F(Picture, OnlyWhatTheCameraCanSeeCostsADrawCall) {
    game->Build(R"(
- name: Camera
  components: {Camera: {clearFlags: SolidColor, cullingMask: [0]}}
- {name: Ahead, position: [0, 0, 5], components: {MeshRenderer: {model: models/cube.gltf}}}
- {name: Behind, position: [0, 0, -5], components: {MeshRenderer: {model: models/cube.gltf}}}
- {name: Off to the side, position: [50, 0, 5], components: {MeshRenderer: {model: models/cube.gltf}}}
- {name: Other layer, layer: 3, position: [0, 1, 5], components: {MeshRenderer: {model: models/cube.gltf}}}
)");
    game->Frames(1);
    // Ahead is the one cube drawn, with its 12 triangles. Behind and Off to the side count as
    // culled; Other layer is in view but dropped by the mask, and is not part of that count.
    EXPECT_EQ(Drawn().Stats().drawCalls, 1);
    EXPECT_EQ(Drawn().Stats().triangles, 12);
    EXPECT_EQ(Drawn().Stats().culled, 2);
}

TEST(StaticScenery, IsMergedIntoOneDrawCallAndFollowsItsMembers) {
    SKIP_WITHOUT_GL();
    for (const bool isStatic : {true, false}) {
        // The camera stands at x = 11, midway along a row that runs from 0 to 22, so that the
        // whole row is in the picture and counts.
        std::string scene =
            "- {name: Camera, position: [11, 5, -20], components: {Camera: {clearFlags: SolidColor}}}\n";
        for (int i = 0; i < 12; ++i)
            scene += "- {name: Crate " + std::to_string(i) + ", position: [" + std::to_string(i * 2) +
                     ", 0, 4], components: {MeshRenderer: {model: models/cube.gltf, static: " +
                     (isStatic ? "true" : "false") + "}}}\n";
        TestGame scenery(
            WithTestModels({{"build.yaml", "scenes: [scenes/s.yaml]\n"}, {"scenes/s.yaml", scene}}), {}, {},
            OffScreen);
        scenery.Frames(1);
        // A reference, so the checks after the second frame read the new numbers without fetching
        // them again.
        const RenderStats& stats = scenery.GetEngine().GetRenderer()->Stats();
        EXPECT_EQ(stats.drawCalls, isStatic ? 1 : 12) << isStatic;
        EXPECT_EQ(stats.triangles, 12 * 12);
        // The rest concerns the merged batch, which the second pass does not have.
        if (!isStatic) continue;
        Destroy(*World::Current().Find("Crate 3"));
        scenery.Frames(1);
        EXPECT_EQ(stats.drawCalls, 1);
        EXPECT_EQ(stats.triangles, 11 * 12) << "the batch is made again without the crate";
    }
}

TEST_F(Picture, TheFishingLineShowsEvenWhenThinnerThanAPixel) {
    game->Build(R"(
- name: Camera
  components: {Camera: {clearFlags: SolidColor, backgroundColor: "#000000"}}
- name: Line
  components:
    LineRenderer: {positions: [[-3, 0, 40], [3, 0, 40]], width: 0.001, color: "#00ff00"}
)");
    const auto picture = Drawing::Picture(*game, "line");
    // A pixel's width at the middle of the screen, on one row or the other.
    EXPECT_GT(std::max(picture->Pixel(Width / 2, Height / 2).g, picture->Pixel(Width / 2, Height / 2 - 1).g),
              0.5f);
    EXPECT_LT(picture->Pixel(Width / 2, Height / 2 + 4).g, 0.05f);
}

TEST_F(Picture, TheInterfaceDrawsColouredAndTexturedTrianglesOnTheScreenAndInTheWorld) {
    game->Build(
        "- {name: Camera, components: {Camera: {clearFlags: SolidColor, backgroundColor: \"#000000\"}}}");
    auto quad = [](Vector2 from, Vector2 to, Color color) {
        const UiVertex a{{from.x, from.y, 0}, {0, 0}, color}, b{{to.x, from.y, 0}, {1, 0}, color},
            c{{to.x, to.y, 0}, {1, 1}, color}, d{{from.x, to.y, 0}, {0, 1}, color};
        // Two triangles that share the diagonal from a to c, with texture coordinates running from
        // 0 to 1 across the rectangle.
        return std::vector<UiVertex>{a, b, c, a, c, d};
    };
    // A glyph-like texture: coverage in red, left half empty and right half full.
    auto glyph = std::make_shared<Texture>(2, 1, std::vector<std::uint8_t>{0, 0, 0, 255, 255, 0, 0, 255});
    UiDrawList& list = UiDrawList::Current();
    list.batches.push_back({.vertices = quad({10, 10}, {50, 50}, {1, 0, 0, 1})});
    // The clip is x, y, width and height: it keeps x from 100 to 120 of a quad that reaches 200,
    // so column 110 shows and 150 does not.
    list.batches.push_back({.clip = {100, 10, 20, 40}, .vertices = quad({100, 10}, {200, 50}, {0, 1, 0, 1})});
    // The glyph's two texels each cover 40 pixels of the quad. Column 15 falls in the empty one
    // and column 80 in the full one, where the vertex colour shows undimmed.
    list.batches.push_back(
        {.texture = glyph, .alphaOnly = true, .vertices = quad({10, 100}, {90, 140}, {1, 1, 0, 1})});
    // A canvas placed in the world, five metres ahead of the camera: positions in metres.
    auto sign = quad({-0.5f, -0.5f}, {0.5f, 0.5f}, {1, 0, 1, 1});
    for (UiVertex& corner : sign) corner.position.z = 5;
    list.batches.push_back({.inWorld = true, .vertices = sign});
    // Drawn without a frame, which would lay the list out afresh from the scene's canvases.
    Drawn().Draw();
    const auto picture = Drawn().Capture();
    // The list is shared, so the batches are removed before anything else draws with it.
    list.Clear();

    EXPECT_TRUE(Near(picture->Pixel(30, 30), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(picture->Pixel(110, 30), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(picture->Pixel(150, 30), {0, 0, 0, 1})) << "outside the clip rectangle";
    EXPECT_TRUE(Near(picture->Pixel(80, 120), {1, 1, 0, 1})) << "full coverage";
    EXPECT_TRUE(Near(picture->Pixel(15, 120), {0, 0, 0, 1})) << "no coverage";
    EXPECT_TRUE(Near(picture->Pixel(Width / 2, Height / 2), {1, 0, 1, 1})) << "in the world";
    EXPECT_TRUE(Near(picture->Pixel(Width / 2 + 40, Height / 2), {0, 0, 0, 1}))
        << "a metre wide at five metres";
}
