/*
 * Checks the triangles that an image produces, not rendered pixels. Each test builds a canvas with
 * one picture, changes the image or its transform, runs a frame and reads the vertices from the
 * first batch of the draw list. Every three vertices form a triangle, so total area and point
 * coverage describe the shape without depending on how it was cut up. Draw list references are
 * read before the next frame is run, since that frame draws anew.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/user_interface.h"
#include "ui_fixture.h"

namespace {
/// A 200 × 100 image at the lower left of the screen, with a 32 × 32 sprite.
Image& MakeImage(UiGame& ui) {
    ui.Build(R"(
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - name: Picture
      components:
        RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [200, 100]}
        Image: {}
)");
    auto& image = *World::Current().Find("Canvas/Picture")->GetComponent<Image>();
    // Four bytes for each of the 32 × 32 pixels, all 255, so the sprite is opaque white and adds
    // no tint of its own.
    image.SetSprite(std::make_shared<Texture>(32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 255)));
    return image;
}

// Runs a frame of its own, so calling it also advances time and animations. The reference points
// into the interface's draw list, and at(0) throws if nothing was drawn.
const std::vector<UiVertex>& Drawn(UiGame& ui) {
    ui.Frame();
    return UserInterface::DrawList().batches.at(0).vertices;
}

// Twice the signed area of the triangle a, b, c: positive when c lies to the left of the line from
// a to b, negative to the right, zero on it.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Adds up the triangles whatever their winding. Overlaps count twice, so an expected total also
// rules out parts drawn over each other, provided that the shape is covered.
float Area(const std::vector<UiVertex>& v) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
        area += std::abs(Cross(v[i].position, v[i + 1].position, v[i + 2].position)) / 2;
    return area;
}

// A point is inside a triangle when it lies on the same side of all three edges. Both signs are
// accepted because winding may differ, and points on an edge count as covered.
bool Covers(const std::vector<UiVertex>& v, Vector2 p) {
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const float d1 = Cross(v[i].position, v[i + 1].position, p);
        const float d2 = Cross(v[i + 1].position, v[i + 2].position, p);
        const float d3 = Cross(v[i + 2].position, v[i].position, p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}
}  // namespace

TEST(Image, SlicedCornersKeepTheirSizeWhileTheMiddleStretches) {
    UiGame ui;
    Image& image = MakeImage(ui);
    image.type = Image::Kind::Sliced;
    image.border = {8, 8, 8, 8};
    image.borderScale = 2;
    const auto& vertices = Drawn(ui);
    // Nine cells, each of two triangles with three vertices.
    ASSERT_EQ(vertices.size(), 9u * 6u);
    // The first quad is the lower-left corner: 16 units for 8 sprite pixels, a quarter of the sprite.
    EXPECT_EQ(vertices[2].position, Vector3(16, 16, 0));
    EXPECT_EQ(vertices[2].uv, Vector2(0.25f, 0.25f));
    EXPECT_FLOAT_EQ(Area(vertices), 200 * 100);

    // 80 pixels at a scale of 2 ask for 160 units on each side, 320 in all, against a width of 200
    // and a height of 100. Each corner is cut to half, 100 by 50.
    image.border = {80, 80, 80, 80};  // corners larger than the image shrink alike
    EXPECT_EQ(Drawn(ui)[2].position, Vector3(100, 50, 0));
}

TEST(Image, FillsPartOfTheWayAlongALineOrRoundADial) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Vector2 inside;  // a point that the filled part covers
        Vector2 outside;
    };
    // At 0.3, a horizontal fill covers x 0 to 60 from origin 0 and x 140 to 200 from origin 1. The
    // radial cases turn clockwise about the middle (100, 50): from the bottom (origin 0) a quarter
    // covers the lower left, and from the top (origin 2) a half covers the right side.
    for (auto [method, origin, amount, inside, outside] :
         {Case{Image::FillMethod::Horizontal, 0, 0.3f, {50, 50}, {70, 50}},
          Case{Image::FillMethod::Horizontal, 1, 0.3f, {190, 50}, {130, 50}},
          Case{Image::FillMethod::Vertical, 1, 0.5f, {100, 90}, {100, 40}},
          Case{Image::FillMethod::Radial, 0, 0.25f, {60, 20}, {140, 20}},
          Case{Image::FillMethod::Radial, 2, 0.5f, {150, 50}, {50, 50}}}) {
        UiGame ui;
        Image& image = MakeImage(ui);
        image.type = Image::Kind::Filled;
        image.fillMethod = method;
        image.fillOrigin = origin;
        image.SetFillAmount(amount);
        const auto& vertices = Drawn(ui);
        const std::string label = std::to_string(static_cast<int>(method)) + "/" + std::to_string(origin);
        EXPECT_NEAR(Area(vertices), 200 * 100 * amount, 1) << label;
        EXPECT_TRUE(Covers(vertices, inside)) << label;
        EXPECT_FALSE(Covers(vertices, outside)) << label;
    }
}

TEST(Image, FadesThroughATweenLikeAnyColouredThing) {
    UiGame ui;
    Image& image = MakeImage(ui);
    Tweens::Fade(image, 0.f, 0.5f).SetEase(EaseType::Linear);
    // 16 frames are about 0.27 of the 0.5 seconds. The range allowed below is wide because Drawn
    // adds a frame. After 30 more the tween is over, and the alpha must be exactly 0.
    ui.Game().Frames(16, 1.f / 60.f);
    const float partway = Drawn(ui).front().color.a;
    EXPECT_GT(partway, 0.3f);
    EXPECT_LT(partway, 0.7f);
    ui.Game().Frames(30, 1.f / 60.f);
    EXPECT_EQ(image.GetColor().a, 0.f);
}

TEST(Image, TurnsAboutItsPivotAndWithItsParentsWhileItsRectangleStaysUpright) {
    UiGame ui;
    Image& image = MakeImage(ui);
    Transform& picture = image.GetTransform();
    // The pivot is the corner (0, 0), so a point (x, y) goes to (-y, x) and the picture covers x
    // -100 to 0 and y 0 to 200.
    picture.SetLocalEulerAngles({0, 0, 90});  // a quarter turn, anticlockwise on the screen
    const auto& turned = Drawn(ui);
    ASSERT_EQ(turned.size(), 6u);
    EXPECT_FLOAT_EQ(Area(turned), 200 * 100);
    EXPECT_TRUE(Covers(turned, {-50, 150})) << "now standing up to the left of the pivot";
    EXPECT_FALSE(Covers(turned, {150, 50})) << "no longer lying along the bottom";
    EXPECT_EQ(image.GetRectTransform()->CanvasRect(), (Rect{{0, 0}, {200, 100}}));

    // Under a parent that turns half round about its middle, the two turns add up.
    SceneObject& frame = World::Current().CreateObject("Frame", picture.Parent());
    auto& rect = frame.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.position = {200, 200};  // its middle
    rect.size = {400, 400};
    frame.GetTransform().SetLocalEulerAngles({0, 0, 180});
    picture.SetParent(&frame.GetTransform(), false);
    // The picture alone would cover x 0 to 100 and y -200 to 0. Half a turn about (200, 200) sends
    // (x, y) to (400 - x, 400 - y), which gives x 300 to 400 and y 400 to 600.
    picture.SetLocalEulerAngles({0, 0, -90});  // a quarter turn back about its own corner
    const auto& both = Drawn(ui);
    EXPECT_TRUE(Covers(both, {350, 500})) << "clockwise to below its corner, then half round the middle";
    EXPECT_FALSE(Covers(both, {50, 50}));
    EXPECT_FALSE(Covers(both, {150, -50}));
}
