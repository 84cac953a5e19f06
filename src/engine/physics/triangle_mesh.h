#pragma once

#include <memory>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/asset.h"

/// Triangles in an object's own space: three indices a triangle, clockwise seen from the front.
struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

/// An asset that a mesh collider can take its triangles from, such as a model.
class TriangleSource : public Asset {
public:
    /// The triangles, made once and shared by every collider that names the asset.
    virtual std::shared_ptr<const TriangleMesh> Triangles() const = 0;
};
