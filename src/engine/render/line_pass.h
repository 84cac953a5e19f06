#pragma once

#include "engine/render/gl_objects.h"
#include "engine/render/render_view.h"

/// Draws every line that the camera sees as bands facing it, all in one call.
class LinePass {
public:
    LinePass();
    void Draw(const RenderView& view);

private:
    GlProgram _program;
    GlVertices _vertices;
    std::vector<MeshVertex> _corners;
};
