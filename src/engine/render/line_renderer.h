#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// A line through a list of points, such as the fishing line: a band of even width that always faces the
/// camera, in one colour.
class LineRenderer : public Component {
public:
    std::vector<Vector3> positions;
    float width = 0.01f;  ///< Metres.
    Color color{0.9f, 0.9f, 0.85f, 1};
    /// The points are in the world; otherwise they move with the object.
    bool useWorldSpace = true;

    static void Describe(Type<LineRenderer>& type);
    static const std::vector<LineRenderer*>& All();

    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// Keeps the first points, adding points at the origin when it grows.
    void SetPositionCount(int count);
    /// Ignored for an index outside the points.
    void SetPosition(int index, const Vector3& position);
    /// The points in the world.
    std::vector<Vector3> WorldPositions() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
