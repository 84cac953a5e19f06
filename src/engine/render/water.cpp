/*
 * Registers the water's fields, lists the enabled sheets through the shared EnabledList<Water>,
 * and works out the box by which WaterPass decides whether a sheet is in view. cellSize has to
 * stay above zero, since WaterPass divides by it.
 */
#include "engine/render/water.h"

#include "engine/render/enabled_list.h"
#include "engine/scene/transform.h"

void Water::Describe(Type<Water>& type) {
    type.Field("size", &Water::size)
        .Field("cellSize", &Water::cellSize, {.min = 0.1})
        .Field("shallowColor", &Water::shallowColor)
        .Field("deepColor", &Water::deepColor)
        .Field("foamColor", &Water::foamColor)
        .Field("deepDepth", &Water::deepDepth, {.min = 0.01})
        .Field("foamDepth", &Water::foamDepth, {.min = 0})
        .Field("waveHeight", &Water::waveHeight, {.min = 0})
        .Field("waveLength", &Water::waveLength, {.min = 0.1})
        .Field("waveSpeed", &Water::waveSpeed);
}

const std::vector<Water*>& Water::All() { return EnabledList<Water>::All(); }

Bounds Water::WorldBounds() const {
    Bounds local;
    // Leaves twice the wave height above and below the plane: a height of 0.1 gives y from -0.2 to
    // 0.2. The box is built in the object's space, so it turns and scales with the sheet.
    local.Encapsulate(Vector3(-size.x / 2, -waveHeight * 2, -size.y / 2));
    local.Encapsulate(Vector3(size.x / 2, waveHeight * 2, size.y / 2));
    return local.Transformed(GetTransform().LocalToWorld());
}

void Water::OnEnable() { EnabledList<Water>::Add(*this); }
void Water::OnDisable() { EnabledList<Water>::Remove(*this); }
