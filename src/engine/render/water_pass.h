#pragma once

#include <map>
#include <memory>

#include "engine/render/gl_objects.h"
#include "engine/render/render_view.h"

class Water;

/// Draws the water over the opaque scene, reading a copy of the scene's depth to see how deep it is.
class WaterPass {
public:
    WaterPass();
    /// Whether any water is in this view.
    bool AnyIn(const RenderView& view) const;
    void Draw(const RenderView& view, const GlTexture& sceneDepth);
    void DropUnused();

private:
    struct Grid {
        std::weak_ptr<const bool> owner;
        Vector2 size;
        float cellSize;
        GlVertices vertices;
        int vertexCount = 0;
    };
    Grid& GridFor(const Water& water);

    GlProgram _program;
    std::map<const Water*, std::unique_ptr<Grid>> _grids;
};
