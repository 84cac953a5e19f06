#include "engine/render/line_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/line_renderer.h"
#include "engine/render/shaders.h"
#include "engine/scene/scene_object.h"

LinePass::LinePass() : _program("line", Shaders::LineVertex, Shaders::LineFragment) {
    _vertices.UseMeshLayout();
}

void LinePass::Draw(const RenderView& view) {
    _corners.clear();
    // A line thinner than a pixel would break into dots; it keeps at least a pixel's width.
    const float pixelAtOneMetre = 2 * std::tan(glm::radians(view.camera.fieldOfView) / 2) / view.size.y;
    for (const LineRenderer* line : LineRenderer::All()) {
        if (!view.Sees(line->Object().Layer()) || line->PositionCount() < 2) continue;
        const std::vector<Vector3> points = line->WorldPositions();
        const Rgba8 color = ToRgba8(line->color);
        auto side = [&](const Vector3& point, const Vector3& along) {
            const float distance = glm::distance(point, view.position);
            const float halfWidth = std::max(line->width, pixelAtOneMetre * distance) / 2;
            return Maths::NormalizedOrZero(glm::cross(along, point - view.position)) * halfWidth;
        };
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Vector3 along = points[i + 1] - points[i];
            const Vector3 a = side(points[i], along), b = side(points[i + 1], along);
            for (const Vector3& corner : {points[i] - a, points[i] + a, points[i + 1] + b, points[i] - a,
                                          points[i + 1] + b, points[i + 1] - b})
                _corners.push_back({corner, Vector3(0), color});
        }
    }
    if (_corners.empty()) return;
    _program.Use();
    _program.Set("uViewProjection", view.viewProjection);
    view.SetHaze(_program);
    _vertices.Upload(_corners.data(), _corners.size() * sizeof(MeshVertex), true);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    view.Draw(GL_TRIANGLES, 0, static_cast<int>(_corners.size()));
    glDisable(GL_BLEND);
}
