/*
 * Collects the lines and boxes that components draw as gizmos, and remembers which object is
 * selected in the editor. Gather finds the selected object, hands one Gizmos to the drawers that
 * qualify and returns what they added; outside the editor it returns it empty. The drawing methods
 * only append to the lists, and _shapes goes up by one a call, however many lines the shape takes.
 */
#include "engine/render/gizmos.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace {
constexpr int CircleSegments = 32;
constexpr float ArrowHeadShare = 0.2f;

struct Selection {
    std::string path;
    bool told = false;  // of a path that names nothing, once until it names something again
};

Selection& CurrentSelection() {
    static Static<Selection> selection;
    return *selection;
}

// The selection is kept as a path and looked up at each Gather, so it holds no pointer to an
// object that may go away. One leading slash is optional: /Player/Hand and Player/Hand find the
// same object.
const SceneObject* FindSelected() {
    Selection& selection = CurrentSelection();
    if (selection.path.empty()) return nullptr;
    std::string_view path = selection.path;
    if (path.starts_with('/')) path.remove_prefix(1);
    const SceneObject* found = World::Current().Find(path);
    // The selection may lie in a scene that is still to open, so its absence is news, not a fault.
    if (!found && !selection.told)
        Log::Info("editor: no object '{}' to select yet; its gizmos show once it exists", selection.path);
    // Finding the object resets the flag, so if it disappears later that is told once more.
    selection.told = !found;
    return found;
}

bool IsAtOrBelow(const Component& component, const SceneObject* selected) {
    if (!selected) return false;
    const Transform& transform = component.GetTransform();
    return &transform == &selected->GetTransform() || transform.IsChildOf(selected->GetTransform());
}

/// Any direction square to `direction`.
Vector3 Across(const Vector3& direction) {
    // The cross product vanishes when the direction runs straight up or down; Right is square to
    // it then.
    const Vector3 side = glm::cross(direction, Maths::Up);
    return glm::length(side) > Maths::Epsilon ? glm::normalize(side) : Maths::Right;
}
}  // namespace

void Gizmos::DrawLine(const Vector3& from, const Vector3& to, const Color& color, float width) {
    _lines.push_back({from, to, color, width});
    ++_shapes;
}

void Gizmos::DrawArrow(const Vector3& from, const Vector3& to, const Color& color, float width) {
    const Vector3 along = to - from;
    const float length = glm::length(along);
    _lines.push_back({from, to, color, width});
    // An arrow without length stays a bare line, as dividing by its length would give no
    // direction.
    if (length > Maths::Epsilon) {
        // The head grows with the arrow: at length 10 its strokes reach back 2 and out 1 to either
        // side.
        const Vector3 back = along / length * (length * ArrowHeadShare);
        const Vector3 side = Across(along / length) * (length * ArrowHeadShare * 0.5f);
        _lines.push_back({to, to - back + side, color, width});
        _lines.push_back({to, to - back - side, color, width});
    }
    ++_shapes;
}

void Gizmos::DrawCross(const Vector3& center, float size, const Color& color, float width) {
    const float half = size / 2;
    for (const Vector3& axis : {Maths::Right, Maths::Up, Maths::Forward})
        _lines.push_back({center - axis * half, center + axis * half, color, width});
    ++_shapes;
}

// Three circles square to each other, 96 lines in all. The last point of a circle is at a full
// turn and so meets the first.
void Gizmos::DrawWireSphere(const Vector3& center, float radius, const Color& color, float width) {
    const std::pair<Vector3, Vector3> planes[] = {
        {Maths::Right, Maths::Up}, {Maths::Right, Maths::Forward}, {Maths::Up, Maths::Forward}};
    for (const auto& plane : planes) {
        auto point = [&](int i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / CircleSegments;
            return center + (plane.first * std::cos(angle) + plane.second * std::sin(angle)) * radius;
        };
        for (int i = 0; i < CircleSegments; ++i) _lines.push_back({point(i), point(i + 1), color, width});
    }
    ++_shapes;
}

void Gizmos::DrawSolidBox(const Vector3& center, const Quaternion& rotation, const Vector3& size,
                          const Color& color) {
    // Read from the right: scaled, then turned, then moved, so the size runs along the box's own
    // axes.
    const Matrix4 placement =
        glm::translate(Matrix4(1), center) * glm::mat4_cast(rotation) * glm::scale(Matrix4(1), size);
    _boxes.push_back({placement, color});
    ++_shapes;
}

// Replaces the whole Selection, which also clears told, so a new path that names nothing gets its
// own message. An empty path selects nothing.
void Gizmos::Select(std::string path) { CurrentSelection() = {std::move(path)}; }

const std::string& Gizmos::Selected() { return CurrentSelection().path; }

Gizmos Gizmos::Gather() {
    Gizmos gizmos;
    if (!Application::InEditor()) return gizmos;
    const SceneObject* selected = FindSelected();
    for (const GizmoDrawer* drawer : World::Current().FindObjectsOfType<GizmoDrawer>()) {
        // A cast across from the drawer interface to the component it belongs to; a drawer that is
        // no component gives null and is skipped.
        const auto* component = dynamic_cast<const Component*>(drawer);
        if (!component || !component->IsActiveAndEnabled()) continue;
        if (drawer->AlwaysDrawGizmos() || IsAtOrBelow(*component, selected)) drawer->DrawGizmos(gizmos);
    }
    return gizmos;
}
