#pragma once

#include <map>
#include <memory>
#include <utility>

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
    void DropUnused() { _grids.clear(); }

private:
    /// The grid around the camera for one cell size and reach.
    struct Grid {
        float cellSize = 0;
        float reach = 0;
        GlVertices vertices;
        int vertexCount = 0;
    };
    Grid& GridFor(float cellSize, float reach);

    GlProgram _program;
    std::map<std::pair<float, float>, std::unique_ptr<Grid>> _grids;
};
