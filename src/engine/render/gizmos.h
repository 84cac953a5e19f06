#pragma once

#include <string>
#include <vector>

#include "engine/base/maths.h"

/// The shapes that the editor draws over the scene for one frame: lines of a width in pixels, and
/// see-through boxes. Components add theirs through GizmoDrawer; outside the editor none are gathered.
class Gizmos {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
        float width;  ///< Pixels.
    };
    struct Box {
        Matrix4 placement;  ///< Takes the cube from -0.5 to 0.5 on each axis to the world.
        Color color;
    };

    void DrawLine(const Vector3& from, const Vector3& to, const Color& color, float width = 1);
    /// A line with a head at `to`.
    void DrawArrow(const Vector3& from, const Vector3& to, const Color& color, float width = 1);
    /// Three lines through the point along the axes, each `size` long.
    void DrawCross(const Vector3& center, float size, const Color& color, float width = 1);
    /// Three circles about the point, one across each axis.
    void DrawWireSphere(const Vector3& center, float radius, const Color& color, float width = 1);
    void DrawSolidBox(const Vector3& center, const Quaternion& rotation, const Vector3& size,
                      const Color& color);

    const std::vector<Line>& Lines() const { return _lines; }
    const std::vector<Box>& Boxes() const { return _boxes; }
    /// The shapes added, a sphere or an arrow counting once.
    int ShapeCount() const { return _shapes; }

    /// The object whose gizmos are drawn, with those of everything below it: a path of names, as
    /// scene references are written. Empty selects nothing.
    static void Select(std::string path);
    static const std::string& Selected();
    /// In the editor, the gizmos of the selected object, its children and those that always draw;
    /// outside it, none.
    static Gizmos Gather();

private:
    std::vector<Line> _lines;
    std::vector<Box> _boxes;
    int _shapes = 0;
};

/// A component that shows something of itself in the editor, such as the volume it covers or where it
/// will move a thing, while its object or one above it is selected.
class GizmoDrawer {
public:
    virtual ~GizmoDrawer() = default;
    virtual void DrawGizmos(Gizmos& gizmos) const = 0;
    /// Draws whether or not it is selected.
    virtual bool AlwaysDrawGizmos() const { return false; }
};
