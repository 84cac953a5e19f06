/*
 * Holds the points of a line and hands them out in world space. Enabling adds the component to the
 * list behind All and disabling removes it; LinePass walks that list on each draw.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/enabled_list.h"
#include "engine/scene/transform.h"

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Field("positions", &LineRenderer::positions)
        .Field("width", &LineRenderer::width, {.min = 0})
        .Field("color", &LineRenderer::color)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

const std::vector<LineRenderer*>& LineRenderer::All() { return EnabledList<LineRenderer>::All(); }

// A negative count empties the line.
void LineRenderer::SetPositionCount(int count) {
    positions.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3(0));
}

// Never grows the list, so SetPositionCount has to make room first.
void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < PositionCount()) positions[static_cast<std::size_t>(index)] = position;
}

// Returns a copy in either case, so changing the result leaves the line as it was.
std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    std::vector<Vector3> world;
    world.reserve(positions.size());
    for (const Vector3& point : positions) world.push_back(GetTransform().TransformPoint(point));
    return world;
}

void LineRenderer::OnEnable() { EnabledList<LineRenderer>::Add(*this); }
void LineRenderer::OnDisable() { EnabledList<LineRenderer>::Remove(*this); }
