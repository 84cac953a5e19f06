#pragma once

#include "engine/base/maths.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// A sheet of water in the plane of its object, centred on it: gentle waves, clear turquoise where the
/// ground beneath is near, deep blue where it falls away, and foam along the shore.
class Water : public Component {
public:
    Vector2 size{100, 100};                          ///< Metres along the object's x and z.
    float cellSize = 2;                              ///< Metres between the points that the waves move.
    Color shallowColor{0.25f, 0.82f, 0.78f, 0.45f};  ///< Its alpha: how much of the ground shows through.
    Color deepColor{0.07f, 0.30f, 0.55f, 1};
    Color foamColor{0.96f, 0.98f, 0.97f, 1};
    float deepDepth = 6;     ///< Metres of water through which it looks wholly deep.
    float foamDepth = 0.3f;  ///< Metres of water at the shore that foam.
    float waveHeight = 0.1f;
    float waveLength = 7;
    float waveSpeed = 1;  ///< Metres a second the waves travel.

    static void Describe(Type<Water>& type);
    static const std::vector<Water*>& All();
    /// The sheet's box in the world, waves included.
    Bounds WorldBounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
