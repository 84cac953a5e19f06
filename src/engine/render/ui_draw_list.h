#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/maths.h"

class Texture;

/// One corner of an interface triangle: screen pixels from the bottom left, or world units for a canvas
/// placed in the world.
struct UiVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

/// Triangles that share one texture (none: plain colour) and one kind of space, in drawing order.
struct UiBatch {
    std::shared_ptr<const Texture> texture;
    /// The texture holds only coverage in its red channel (glyphs): draw the vertex colour with that alpha.
    bool alphaOnly = false;
    /// In the world (a canvas placed in the scene): positions go through the camera; else screen pixels.
    bool inWorld = false;
    /// Only pixels inside this screen rectangle are drawn (x, y, width, height); zero size: no clipping.
    Vector4 clip{0};
    std::vector<UiVertex> vertices;  // three per triangle
};

/// What the interface asks the renderer to draw this frame, back to front.
struct UiDrawList {
    std::vector<UiBatch> batches;
    /// Empties the list; the batches' vertex storage is kept for the next frame's batches, so that a
    /// frame like the last one allocates nothing.
    void Clear();
    /// An empty vertex list, with the storage of an earlier frame's batch where one is left.
    std::vector<UiVertex> SpareVertices();

    /// The list that the renderer draws at the end of every frame: the interface fills it, and drawing
    /// leaves it as it is.
    static UiDrawList& Current();

private:
    std::vector<std::vector<UiVertex>> _spare;
};
