/*
 * Builds flat-shaded triangle lists and keeps their bounds in step as triangles are added. Append
 * feeds moved triangles through AddTriangle, which works out normals and bounds afresh.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

void Bounds::Encapsulate(const Vector3& point) {
    if (empty) {
        // The first point replaces the zero defaults; otherwise every box would reach to the
        // origin.
        min = max = point;
        empty = false;
        return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    // An empty box still holds zero corners, which would pull the origin in.
    if (other.empty) return;
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds result;
    if (empty) return result;
    // The three bits of the index pick min or max on each axis. The result can be looser than the
    // shape: a unit cube turned 45 degrees about one axis gets a box about 1.41 wide on the other
    // two.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                            corner & 4 ? max.z : min.z};
        result.Encapsulate(Vector3(matrix * Vector4(point, 1)));
    }
    return result;
}

void Mesh::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Rgba8& colorA,
                       const Rgba8& colorB, const Rgba8& colorC) {
    // In a left-handed space a face seen counter-clockwise has its front along (c - a) × (b - a).
    const Vector3 normal = Maths::NormalizedOrZero(glm::cross(c - a, b - a));
    vertices.push_back({a, normal, colorA});
    vertices.push_back({b, normal, colorB});
    vertices.push_back({c, normal, colorC});
    bounds.Encapsulate(a);
    bounds.Encapsulate(b);
    bounds.Encapsulate(c);
}

// `other` has to be a different mesh, as the loop reads its size while this one grows.
void Mesh::Append(const Mesh& other, const Matrix4& matrix, const Color& tint) {
    // A negative determinant means a mirror: scaling by (-1, 1, 1) gives -1, and corners 0, 1, 2
    // are then taken as 0, 2, 1.
    const bool mirrors = glm::determinant(matrix) < 0;
    auto tinted = [&tint](const Rgba8& color) {
        if (tint == Color{}) return color;
        const Color c = FromRgba8(color);
        return ToRgba8({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
    };
    vertices.reserve(vertices.size() + other.vertices.size());
    for (std::size_t i = 0; i + 2 < other.vertices.size(); i += 3) {
        const MeshVertex& a = other.vertices[i];
        // A mirror turns the corners' order around: swapping two keeps the front face in front.
        const MeshVertex& b = other.vertices[mirrors ? i + 2 : i + 1];
        const MeshVertex& c = other.vertices[mirrors ? i + 1 : i + 2];
        AddTriangle(Vector3(matrix * Vector4(a.position, 1)), Vector3(matrix * Vector4(b.position, 1)),
                    Vector3(matrix * Vector4(c.position, 1)), tinted(a.color), tinted(b.color),
                    tinted(c.color));
    }
}

Rgba8 ToRgba8(const Color& color) {
    // Values outside 0 to 1 are clamped first, so 2 gives 255. The added half rounds to the
    // nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(Maths::ToInt(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color FromRgba8(const Rgba8& bytes) {
    return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
}
