#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/maths.h"

/// An axis-aligned box; empty until something is put in it.
struct Bounds {
    Vector3 min{0};
    Vector3 max{0};
    bool empty = true;

    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    /// The box around this one after a transformation.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// A colour as four bytes, red first, as vertices hold it.
using Rgba8 = std::array<std::uint8_t, 4>;

/// One corner of a flat-shaded triangle: its face's normal and a colour as it should appear.
struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Rgba8 color;
};

/// Triangles that share their material, three corners each, none shared between triangles so that every
/// face keeps its own normal.
struct Mesh {
    std::vector<MeshVertex> vertices;
    Bounds bounds;

    int TriangleCount() const { return static_cast<int>(vertices.size() / 3); }
    /// Adds a triangle whose front face shows its corners counter-clockwise; the normal faces the viewer.
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Rgba8& colorA,
                     const Rgba8& colorB, const Rgba8& colorC);
    /// Adds another mesh's triangles moved by a matrix and tinted; a mirroring matrix keeps the fronts.
    void Append(const Mesh& other, const Matrix4& matrix, const Color& tint = {});
};

Rgba8 ToRgba8(const Color& color);
Color FromRgba8(const Rgba8& bytes);
