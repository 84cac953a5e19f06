#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/physics/triangle_mesh.h"
#include "engine/render/mesh.h"

/// The triangles of a model that are drawn alike.
struct ModelPart {
    /// Both faces of each triangle show (leaves, sails); otherwise only the front.
    bool doubleSided = false;
    Mesh mesh;
};

/// A model read from a glTF file into our space (x right, y up, z forward), flat-shaded with the colours of
/// its vertices and materials. Its nodes' placements are baked in, and its triangles are grouped into as few
/// parts as can be drawn alike. A mesh collider that names it takes its triangles.
class Model : public TriangleSource {
public:
    std::vector<ModelPart> parts;

    const Bounds& GetBounds() const { return _bounds; }
    int TriangleCount() const;
    /// Computes the bounds after the parts were filled in code.
    void Finish();
    /// Every part's triangles with their corners joined where they meet, fronts as colliders take them.
    std::shared_ptr<const TriangleMesh> Triangles() const override;

    /// Reads a .gltf or .glb file; throws ContentError naming the file and the fault when it cannot.
    static std::shared_ptr<Model> LoadGltf(const std::filesystem::path& file, const std::string& path);

private:
    Bounds _bounds;
    mutable std::once_flag _trianglesMade;
    mutable std::shared_ptr<const TriangleMesh> _triangles;
};
