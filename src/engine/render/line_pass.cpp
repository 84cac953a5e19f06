/*
 * Turns lines and gizmo boxes into triangles in world space. Draw and DrawGizmos each refill the
 * shared corner list from empty, then Flush uploads it and draws it in one call under the blend
 * and depth state they have set.
 */
#include "engine/render/line_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gizmos.h"
#include "engine/render/line_renderer.h"
#include "engine/render/shaders.h"
#include "engine/scene/scene_object.h"

namespace {
/// How wide a pixel is at a metre from the camera.
float PixelAtOneMetre(const RenderView& view) {
    // The height seen at one metre divided by the pixels that cover it: 90 degrees over 1000
    // pixels gives 2 * tan(45°) / 1000 = 0.002 metres. Multiplied by a distance, it gives a
    // pixel's width there.
    return 2 * std::tan(glm::radians(view.camera.fieldOfView) / 2) / view.size.y;
}

// The cube from -0.5 to 0.5, as twelve triangles.
constexpr int CubeFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                 {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
// The bits of the index choose the sides, 4 for x, 2 for y and 1 for z, so 5 is (0.5, -0.5, 0.5).
Vector3 CubeCorner(int index) {
    return {(index & 4) ? 0.5f : -0.5f, (index & 2) ? 0.5f : -0.5f, (index & 1) ? 0.5f : -0.5f};
}
}  // namespace

LinePass::LinePass() : _program("line", Shaders::LineVertex, Shaders::LineFragment) {
    _vertices.UseMeshLayout();
}

// Each end gets its own sideways offset, at right angles to both the line and the view towards
// that end, so the width can differ along the band. A line pointing straight at the camera has no
// such direction and its band collapses to nothing.
template <typename HalfWidth>
void LinePass::AddBand(const RenderView& view, const Vector3& from, const Vector3& to, const Rgba8& color,
                       HalfWidth halfWidth) {
    const Vector3 along = to - from;
    auto side = [&](const Vector3& point) {
        return Maths::NormalizedOrZero(glm::cross(along, point - view.position)) *
               halfWidth(glm::distance(point, view.position));
    };
    const Vector3 a = side(from), b = side(to);
    for (const Vector3& corner : {from - a, from + a, to + b, from - a, to + b, to - b})
        _corners.push_back({corner, Vector3(0), color});
}

void LinePass::Draw(const RenderView& view) {
    _corners.clear();
    // A line thinner than a pixel would break into dots; it keeps at least a pixel's width.
    const float pixel = PixelAtOneMetre(view);
    for (const LineRenderer* line : LineRenderer::All()) {
        if (!view.Sees(line->Object().Layer()) || line->PositionCount() < 2) continue;
        const std::vector<Vector3> points = line->WorldPositions();
        const Rgba8 color = ToRgba8(line->color);
        auto halfWidth = [&](float distance) { return std::max(line->width, pixel * distance) / 2; };
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            AddBand(view, points[i], points[i + 1], color, halfWidth);
    }
    glEnable(GL_BLEND);
    Flush(view, true);
    glDisable(GL_BLEND);
}

void LinePass::DrawGizmos(const RenderView& view, const Gizmos& gizmos) {
    _corners.clear();
    // Boxes go in before lines: with the depth test off, later triangles blend over earlier ones,
    // so the lines stay on top.
    for (const Gizmos::Box& box : gizmos.Boxes()) {
        const Rgba8 color = ToRgba8(box.color);
        for (const auto& face : CubeFaces) {
            Vector3 corners[4];
            for (int i = 0; i < 4; ++i) corners[i] = Vector3(box.placement * Vector4(CubeCorner(face[i]), 1));
            for (const int i : {0, 1, 2, 0, 2, 3}) _corners.push_back({corners[i], Vector3(0), color});
        }
    }
    const float pixel = PixelAtOneMetre(view);
    for (const Gizmos::Line& line : gizmos.Lines())
        AddBand(view, line.from, line.to, ToRgba8(line.color),
                [&](float distance) { return pixel * distance * line.width / 2; });
    view.stats.gizmos += gizmos.ShapeCount();
    // Gizmos show through what stands before them, and no haze fades them.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    Flush(view, false);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

void LinePass::Flush(const RenderView& view, bool hazy) {
    if (_corners.empty()) return;
    _program.Use();
    _program.Set("uViewProjection", view.viewProjection);
    view.SetHaze(_program);
    // Set after SetHaze so that this huge distance is the value the draw uses.
    if (!hazy) _program.Set("uHazeDistance", 1e30f);
    _vertices.Upload(_corners.data(), _corners.size() * sizeof(MeshVertex), true);
    // Both faces are drawn, so the corner order of bands and boxes does not matter.
    glDisable(GL_CULL_FACE);
    view.Draw(GL_TRIANGLES, 0, static_cast<int>(_corners.size()));
}
