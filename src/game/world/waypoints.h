#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "game/core/toggleable.h"

/// Where a marker goes on the screen for its target, and how far the target is.
struct WaypointPositionData {
    bool IsOnBorder = false;      ///< The target is out of view and the marker was pushed to the border.
    Vector2 OnScreenPosition{0};  ///< Pixels from the bottom left.
    Vector2 RawPosition{0};       ///< The target's projection before any pushing.
    float DistanceToTarget = 0;   ///< From the camera, in world units.
};

/// An on-screen marker that follows a target in the world; on unless a client asks it off.
class Waypoint : public AToggleableEnabled {
public:
    Event<> OnPositionDataUpdatedEvent;
    Ref<Transform> target;
    Ref<SceneObject> waypointGraphics;  ///< Shown exactly while the switch is on.

    static void Describe(Type<Waypoint>& type);

    Transform* GetTarget() const { return target.Get(); }
    const WaypointPositionData& PositionData() const { return _positionData; }
    void SetTarget(const Ref<Transform>& newTarget);

protected:
    void OnStateChanged(bool isEnabledNewState) override;

private:
    void OnLateFrame() override;
    void PlaceOnScreen(Vector2 pixel);

    WaypointPositionData _positionData;
};

/// Projects targets onto the screen and pushes those out of view onto a border inside its edges.
class WaypointPositionCalculator : public Component {
public:
    Ref<Camera> mainCamera;
    /// Inset of the border from the screen's edges per axis: in the units of the interface the
    /// calculator is part of, else in pixels.
    Vector2 boundsOffset{0};
    float offsetBorder = 0;  ///< A target nearer an edge than this counts as out of view.

    static void Describe(Type<WaypointPositionCalculator>& type);
    static WaypointPositionCalculator* Instance();

    /// All zeros when the scene has no calculator.
    static WaypointPositionData GetWaypointPositionDataStatic(const Transform* target);
    WaypointPositionData GetWaypointPositionData(const Transform& target) const;
    bool IsTargetVisible(Vector3 screenPosition) const;
    /// Moves the point onto the border, on the side towards the target; depth becomes 0.
    static void GetWaypointPositionAndAngle(Vector3& screenPosition, Vector3 inputScreenCentre,
                                            Vector2 inputScreenBounds);

    /// Follows the screen's size, taken again in the first frame after it changes.
    Vector2 ScreenCentre() const { return _screenCentre; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void TakeScreenSize();

    Vector2Int _screenSize{0};
    Vector2 _screenBounds{0};  // half extents of the border
    Vector2 _screenCentre{0};

    static Static<Ref<WaypointPositionCalculator>> _instance;
};

/// Makes markers for targets under one parent, and removes them again.
class WaypointsFactory : public Component {
public:
    Ref<Transform> waypointsRoot;

    static void Describe(Type<WaypointsFactory>& type);
    static WaypointsFactory* Instance();

    Waypoint* CreateWaypointForTarget(Transform* target, const Template<Waypoint>& waypointPrefab);
    /// Only markers this factory made and has not removed.
    void TryDestroyWaypoint(Waypoint* waypoint);
    void DestroyWaypointsForTaget(const Ref<Transform>& target);

private:
    void OnCreate() override;

    std::vector<Ref<Waypoint>> _activeWaypoints;
    static Static<Ref<WaypointsFactory>> _instance;
};

/// One marker whose target code sets; the marker shows only while it has one.
class WaypointPlacer : public Component {
public:
    Ref<Waypoint> waypoint;

    static void Describe(Type<WaypointPlacer>& type);
    void SetWaypointTarget(const Ref<Transform>& waypointTarget);
    void ReSetWaypointTarget();

private:
    void OnFirstFrame() override;
    void UpdateVisibility();
};

/// A marker for its own object while it is enabled.
class AutoWaypointObject : public Component {
public:
    Template<Waypoint> waypointPrefab;

    static void Describe(Type<AutoWaypointObject>& type);

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void CreateWaypoint();

    Ref<Waypoint> _waypoint;
    bool _initialized = false;
};

/// An arrow that shows while its marker sits on the border, pointing from it towards the target.
class WaypointDirectionIndicator : public Component {
public:
    Ref<Waypoint> waypoint;
    Ref<Transform> directionIndicator;

    static void Describe(Type<WaypointDirectionIndicator>& type);
    /// The rotation that keeps a flat picture facing the screen and turns its x axis along `up`.
    static Quaternion XLookRotation2D(Vector3 up);

private:
    void OnCreate() override;
    void UpdateIndicator();
};

/// Shows its marker only while the target is nearer than a distance.
class WaypointHideWithDistance : public Component {
public:
    Ref<Waypoint> waypoint;
    float maxDistance = 0;

    static void Describe(Type<WaypointHideWithDistance>& type);

private:
    void OnCreate() override;
    void UpdateVisibility();
};
