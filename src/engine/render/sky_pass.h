#pragma once

#include "engine/render/gl_objects.h"
#include "engine/render/render_view.h"

/// Fills the picture with the sky: a gradient from horizon to zenith, the sun and drifting clouds.
class SkyPass {
public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;
    void Draw(const RenderView& view);

private:
    GlProgram _program;
    GLuint _noVertices = 0;
};
