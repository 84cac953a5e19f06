/*
 * Registers the sky's fields and tracks the enabled skies in the shared EnabledList<Sky>. Enabling
 * a sky adds it there and disabling removes it, so Current only has to take the front entry.
 */
#include "engine/render/sky.h"

#include "engine/render/enabled_list.h"
#include "engine/scene/transform.h"

void Sky::Describe(Type<Sky>& type) {
    type.Field("zenithColor", &Sky::zenithColor)
        .Field("horizonColor", &Sky::horizonColor)
        .Field("groundColor", &Sky::groundColor)
        .Field("sunColor", &Sky::sunColor)
        .Field("sunSize", &Sky::sunSize, {.min = 0, .max = 45})
        .Field("ambientSkyColor", &Sky::ambientSkyColor)
        .Field("ambientGroundColor", &Sky::ambientGroundColor)
        .Field("hazeDistance", &Sky::hazeDistance, {.min = 0.01})
        .Field("cloudColor", &Sky::cloudColor)
        .Field("cloudCover", &Sky::cloudCover, {.min = 0, .max = 1})
        .Field("cloudSize", &Sky::cloudSize, {.min = 0.01})
        .Field("cloudSpeed", &Sky::cloudSpeed);
}

Sky* Sky::Current() {
    const auto& skies = EnabledList<Sky>::All();
    return skies.empty() ? nullptr : skies.front();
}

// The light travels along the forward direction, so the sun lies the opposite way: a forward of
// (0, -1, 0) gives (0, 1, 0), straight overhead.
Vector3 Sky::ToSun() const { return -GetTransform().Forward(); }

void Sky::OnEnable() { EnabledList<Sky>::Add(*this); }
void Sky::OnDisable() { EnabledList<Sky>::Remove(*this); }
