#pragma once

#include "engine/render/gl_objects.h"
#include "engine/render/render_view.h"

class Gizmos;

/// Draws every line that the camera sees as bands facing it, all in one call; and the editor's gizmos
/// over the finished scene.
class LinePass {
public:
    LinePass();
    void Draw(const RenderView& view);
    /// Lines and see-through boxes in front of everything, whatever lies nearer.
    void DrawGizmos(const RenderView& view, const Gizmos& gizmos);

private:
    /// A band from `from` to `to`, facing the camera, `halfWidth` metres to each side at a distance.
    template <typename HalfWidth>
    void AddBand(const RenderView& view, const Vector3& from, const Vector3& to, const Rgba8& color,
                 HalfWidth halfWidth);
    void Flush(const RenderView& view, bool hazy);

    GlProgram _program;
    GlVertices _vertices;
    std::vector<MeshVertex> _corners;
};
