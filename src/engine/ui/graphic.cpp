/*
 * Builds the interface's triangles in output coordinates and gathers them into batches, and gives
 * graphics their drawn colour and hit test. Begin or BeginScreen sets the mapping for the shapes
 * that follow, and Turn adds a transform on top of it. Quads, triangles and glyphs map their
 * corners and append to the batch that Batch picks, so the order of calls is the order in the
 * list.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/ui/canvas.h"

Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void UiMesh::Begin(const Canvas& canvas) {
    _space = _toOutput = canvas.CanvasToOutput();
    _turned = false;
    _inWorld = canvas.space == Canvas::Space::World;
    _pixelsPerUnit = canvas.TextPixelsPerUnit();
}

void UiMesh::BeginScreen() {
    _space = _toOutput = Matrix4(1);
    _turned = false;
    _inWorld = false;
    _pixelsPerUnit = 1;
}

void UiMesh::Turn(const Matrix4& turns) {
    _turned = turns != Matrix4(1);
    // Built from _space and not from the last _toOutput, so turns replace one another instead of
    // adding up. Passing the identity matrix ends a turn and lets glyphs keep to the pixel grid
    // again.
    _toOutput = _space * turns;
}

Vector3 UiMesh::Output(Vector2 point) const { return Vector3(_toOutput * Vector4(point, 0, 1)); }

// Only the last batch can be extended, which preserves the drawing order: textures A, B, A make
// three batches. Use the returned reference before the next call, since adding a batch may move
// the others.
std::vector<UiVertex>& UiMesh::Batch(const std::shared_ptr<const Texture>& texture, bool alphaOnly) {
    auto& batches = _list.batches;
    if (batches.empty() || batches.back().texture != texture || batches.back().alphaOnly != alphaOnly ||
        batches.back().inWorld != _inWorld) {
        UiBatch batch;
        batch.texture = texture;
        batch.alphaOnly = alphaOnly;
        batch.inWorld = _inWorld;
        batch.vertices = _list.SpareVertices();
        batches.push_back(std::move(batch));
    }
    return batches.back().vertices;
}

void UiMesh::PushQuad(std::vector<UiVertex>& batch, const Vector3 (&corners)[4], const Rect& uv,
                      Color color) {
    // Corners run lower left, lower right, upper right, upper left.
    const Vector2 uvs[4] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
    // Two triangles share the diagonal from corner 0 to corner 2, so a quad costs six vertices.
    for (int index : {0, 1, 2, 0, 2, 3}) batch.push_back({corners[index], uvs[index], color});
}

void UiMesh::Quad(const std::shared_ptr<const Texture>& texture, const Rect& rect, const Rect& uv,
                  Color color) {
    // Leaving before Batch is called keeps an empty rectangle from starting a new batch.
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const Vector3 corners[4] = {Output(rect.min), Output({rect.max.x, rect.min.y}), Output(rect.max),
                                Output({rect.min.x, rect.max.y})};
    PushQuad(Batch(texture, false), corners, uv, color);
}

void UiMesh::Triangle(const std::shared_ptr<const Texture>& texture, const Vector2 (&points)[3],
                      const Vector2 (&uvs)[3], Color color) {
    auto& batch = Batch(texture, false);
    for (int i = 0; i < 3; ++i) batch.push_back({Output(points[i]), uvs[i], color});
}

void UiMesh::Glyph(const std::shared_ptr<const Texture>& atlas, Vector2 pen, Vector2 offsetPixels,
                   Vector2 sizePixels, const Rect& uv, Color color) {
    Vector3 corners[4];
    // Turned text cannot keep to the pixel grid, so it is placed like text in the world.
    if (_inWorld || _turned) {
        // Offset and size are in pixels, so they are divided into canvas units before mapping: at
        // 2 pixels per unit, an 8 by 12 glyph covers 4 by 6 units.
        const Vector2 min = pen + offsetPixels / _pixelsPerUnit;
        const Vector2 max = min + sizePixels / _pixelsPerUnit;
        corners[0] = Output(min);
        corners[1] = Output({max.x, min.y});
        corners[2] = Output(max);
        corners[3] = Output({min.x, max.y});
    } else {
        const Vector3 origin = Output(pen);
        // Only the pen is rounded; offset and size are added unscaled, so the glyph keeps its
        // pixel size. At scale 1.5 a pen at (10.5, 20) maps to (15.75, 30) and rounds to (16, 30);
        // an offset of (1, -3) then puts the corner at (17, 27).
        const Vector2 min = Vector2(std::round(origin.x), std::round(origin.y)) + offsetPixels;
        const Vector2 max = min + sizePixels;
        corners[0] = {min, 0};
        corners[1] = {max.x, min.y, 0};
        corners[2] = {max, 0};
        corners[3] = {min.x, max.y, 0};
    }
    PushQuad(Batch(atlas, true), corners, uv, color);
}

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("raycastPadding", &Graphic::raycastPadding, {.min = 0});
}

// The tint multiplies the colour on each call and leaves the color field as set: alpha 0.8 under a
// tint of 0.5 draws at 0.4.
Color Graphic::DrawColor() const { return color * _tint; }

bool Graphic::HitTest(Vector2 screenPoint) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return false;
    const Canvas* canvas = rect->GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    // The padding is in canvas units and the rectangle in screen pixels, hence the scale: a
    // padding of 4 at scale 2 counts as 8 pixels. raycastTarget plays no part in this test.
    return rect->ScreenRect().Grown(raycastPadding * scale).Contains(screenPoint);
}
