#pragma once

#include "engine/render/gl_objects.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/ui_draw_list.h"

/// Draws the interface's triangles: those on the screen over the finished picture, and those placed in
/// the world within a camera's view.
class InterfacePass {
public:
    InterfacePass();
    /// The batches of one kind of space, in their order; `transform` takes their positions to the screen.
    void Draw(const UiDrawList& list, bool inWorld, const Matrix4& transform, RenderStats& stats);
    void DropUnused() { _textures.DropUnused(); }

private:
    const GlTexture& TextureFor(const UiBatch& batch);

    GlProgram _program;
    GlVertices _vertices;
    GlTexture _white;
    GpuCache<Texture, GlTexture> _textures;
    std::vector<UiVertex> _corners;
};
