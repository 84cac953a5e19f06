#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// The sky behind every camera that clears to it, and the light of the scene: a sun shining along the
/// object's forward direction, the ambient light, and the haze that fades far things into the horizon.
class Sky : public Component {
public:
    Color zenithColor{0.36f, 0.56f, 0.82f, 1};
    Color horizonColor{0.96f, 0.80f, 0.64f, 1};        ///< Also the colour of the haze.
    Color groundColor{0.80f, 0.70f, 0.58f, 1};         ///< The sky below the horizon, where nothing hides it.
    Color sunColor{1.f, 0.90f, 0.74f, 1};              ///< The sun's light on things, and its disc.
    float sunSize = 2.5f;                              ///< The disc's radius in degrees.
    Color ambientSkyColor{0.50f, 0.55f, 0.66f, 1};     ///< Light from above on faces turned up.
    Color ambientGroundColor{0.42f, 0.36f, 0.32f, 1};  ///< Light from below on faces turned down.
    float hazeDistance = 250;  ///< Metres at which a thing has half faded into the haze.
    Color cloudColor{1.f, 0.97f, 0.93f, 1};
    float cloudCover = 0.45f;  ///< From 0, a clear sky, to 1, overcast.
    float cloudSize = 80;      ///< Metres across a typical cloud.
    float cloudSpeed = 3;      ///< Metres a second the clouds drift along the world's x.

    static void Describe(Type<Sky>& type);
    /// The enabled sky that was enabled first, or null.
    static Sky* Current();
    /// Where the sun is: the unit vector pointing at it.
    Vector3 ToSun() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
