#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/maths.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/type.h"

/// What a camera puts in the picture before drawing its objects.
enum class CameraClear { Sky, SolidColor, Depth, Nothing };

template <>
struct EnumNames<CameraClear> {
    static constexpr std::pair<const char*, CameraClear> values[] = {{"Sky", CameraClear::Sky},
                                                                     {"SolidColor", CameraClear::SolidColor},
                                                                     {"Depth", CameraClear::Depth},
                                                                     {"Nothing", CameraClear::Nothing}};
};

/// A view into the world from its object's place along its forward direction, over the whole screen.
/// Cameras draw in order of depth; one that clears only the depth draws over the ones before, as the
/// held item's camera does so that what is in the hand never sinks into a wall.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000;
    CameraClear clearFlags = CameraClear::Sky;
    Color backgroundColor{0.2f, 0.3f, 0.4f, 1};
    float depth = 0;        ///< Cameras with lower depth draw first.
    LayerMask cullingMask;  ///< The layers whose objects this camera draws.

    static void Describe(Type<Camera>& type);

    /// The enabled camera that draws first, or null.
    static Camera* Main();
    /// The enabled cameras in drawing order.
    static std::vector<Camera*> AllCameras();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    /// The clip planes as drawing uses them: kept positive and apart whatever content set.
    float NearPlane() const;
    float FarPlane() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    /// x and y in pixels from the bottom left; z the distance in front of the camera (negative behind).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// The world point at a screen point and a distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// The ray from the near plane through a screen point.
    Ray ScreenPointToRay(const Vector2& screen) const;
    /// Whether any part of a box in the world may be in view.
    bool CanSee(const Bounds& world) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
