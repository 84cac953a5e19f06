/*
 * Keeps markers on the screen over targets in the world. In its late frame a marker that has a
 * target takes fresh position data from the calculator, raises an event, and only then places
 * itself, so listeners can turn an arrow or switch the marker off by distance first. The
 * calculator projects the target through the camera and pushes a point that is out of view onto a
 * rectangle round the screen's centre. The calculator and the factory are reached through static
 * references that are set in OnCreate, so Instance() gives null until then.
 */
#include "game/world/waypoints.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/content/instantiate.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void Waypoint::Describe(Type<Waypoint>& type) {
    type.Inherit<AToggleableEnabled>()
        .Field("target", &Waypoint::target)
        .Field("waypointGraphics", &Waypoint::waypointGraphics)
        .Operation("SetTarget", &Waypoint::SetTarget);
}

void Waypoint::SetTarget(const Ref<Transform>& newTarget) { target = newTarget; }

void Waypoint::OnStateChanged(bool isEnabledNewState) {
    if (waypointGraphics) waypointGraphics->SetActive(isEnabledNewState);
}

void Waypoint::OnLateFrame() {
    // Without a target the last data stays and no event is raised, so the listeners keep whatever
    // state they were in.
    if (!target) return;
    // The data must be stored before the event, because listeners read it back through
    // PositionData().
    _positionData = WaypointPositionCalculator::GetWaypointPositionDataStatic(target.Get());
    OnPositionDataUpdatedEvent.Raise();
    // A listener may have switched the marker off; it still computes, but stays where it was.
    if (IsEnabled()) PlaceOnScreen(_positionData.OnScreenPosition);
}

namespace {
/// Screen pixels per unit of the interface the object is part of; 1 outside any.
float PixelsPerUnit(const SceneObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    return canvas ? canvas->ScaleFactor() : 1;
}
}  // namespace

void Waypoint::PlaceOnScreen(Vector2 pixel) {
    auto* rect = Object().GetComponent<RectTransform>();
    if (!rect) {
        GetTransform().SetPosition(Vector3(pixel, 0));
        return;
    }
    // An interface element sits in canvas units from its anchors, so the pixel is taken back there.
    const float scale = PixelsPerUnit(Object());
    // The anchor is the middle of the two anchor corners within the parent. With a scale of 2,
    // pixel (800, 600) is (400, 300) in canvas units; less an anchor at (100, 50), the position
    // becomes (300, 250).
    const Rect parent = rect->ParentRect();
    const Vector2 anchor = parent.At((rect->anchorMin + rect->anchorMax) * 0.5f);
    rect->position = pixel / scale - anchor;
}

Static<Ref<WaypointPositionCalculator>> WaypointPositionCalculator::_instance;

void WaypointPositionCalculator::Describe(Type<WaypointPositionCalculator>& type) {
    type.Required("mainCamera", &WaypointPositionCalculator::mainCamera)
        .Field("boundsOffset", &WaypointPositionCalculator::boundsOffset)
        .Field("offsetBorder", &WaypointPositionCalculator::offsetBorder);
}

WaypointPositionCalculator* WaypointPositionCalculator::Instance() { return _instance->Get(); }

// The calculator created last is the one in use. The size is taken here so that centre and bounds
// are ready before the first OnFrame.
void WaypointPositionCalculator::OnCreate() {
    *_instance = this;
    TakeScreenSize();
}

// Runs before the markers' late steps, so none of them places itself by the old size.
void WaypointPositionCalculator::OnFrame() {
    if (Screen::Size() != _screenSize) TakeScreenSize();
}

void WaypointPositionCalculator::TakeScreenSize() {
    _screenSize = Screen::Size();
    // The bounds are half extents measured from the centre. At 1280x720 with an offset of (40, 40)
    // and a scale of 1, the centre is (640, 360) and the bounds are (600, 320).
    _screenCentre = Vector2(_screenSize) * 0.5f;
    // On an interface the inset grows and shrinks with it, so the pins keep the same place beside
    // the rest of the interface at every window size.
    _screenBounds = _screenCentre - boundsOffset * PixelsPerUnit(Object());
}

WaypointPositionData WaypointPositionCalculator::GetWaypointPositionDataStatic(const Transform* target) {
    const WaypointPositionCalculator* calculator = Instance();
    // The default data has distance 0 and is not on the border, so listeners see a very near
    // target that is in view.
    if (!calculator || !target) return {};
    return calculator->GetWaypointPositionData(*target);
}

WaypointPositionData WaypointPositionCalculator::GetWaypointPositionData(const Transform& target) const {
    if (!mainCamera) return {};
    const Vector3 position = target.Position();
    const Vector3 projected = mainCamera->WorldToScreenPoint(position);
    WaypointPositionData data;
    data.RawPosition = Vector2(projected);
    data.DistanceToTarget = glm::distance(mainCamera->GetTransform().Position(), position);
    if (IsTargetVisible(projected)) {
        data.OnScreenPosition = Vector2(projected);
        return data;
    }
    // Only a copy is pushed; RawPosition keeps the plain projection, which is still mirrored for a
    // target behind the camera.
    Vector3 pushed = projected;
    GetWaypointPositionAndAngle(pushed, Vector3(_screenCentre, 0), _screenBounds);
    data.IsOnBorder = true;
    data.OnScreenPosition = Vector2(pushed);
    return data;
}

// The depth must be positive, which means in front of the camera. The comparisons are strict and
// in pixels: with an offsetBorder of 20 on a width of 1280, x counts as visible between 20 and
// 1260 but not at either value. This margin is separate from boundsOffset, which decides where
// pushed markers go.
bool WaypointPositionCalculator::IsTargetVisible(Vector3 screenPosition) const {
    const Vector2 screen(Screen::Size());
    return screenPosition.z > 0 && offsetBorder < screenPosition.x &&
           screenPosition.x < screen.x - offsetBorder && offsetBorder < screenPosition.y &&
           screenPosition.y < screen.y - offsetBorder;
}

// Follows the line from the centre through the point until it meets the rectangle, so a point
// inside the rectangle is moved outwards as well. The caller passes a centre of depth 0, which
// leaves offset.z equal to the projected depth.
void WaypointPositionCalculator::GetWaypointPositionAndAngle(Vector3& screenPosition,
                                                             Vector3 inputScreenCentre,
                                                             Vector2 inputScreenBounds) {
    Vector3 offset = screenPosition - inputScreenCentre;
    // Behind the camera the projection comes out mirrored; turning it round puts the marker on the
    // target's side.
    if (offset.z < 0) offset = -offset;
    const Vector2 b = inputScreenBounds;
    Vector2 onBorder;
    // The finite test has to come first: a NaN would fail both comparisons with b.y further down
    // and end up in the marker's position.
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y) || (offset.x == 0 && offset.y == 0)) {
        // Straight behind: no side is nearer than another, so the marker waits at the bottom.
        onBorder = {0, -b.y};
    } else if (offset.x == 0) {
        // Straight above or below, where the slope has no finite value.
        onBorder = {0, offset.y > 0 ? b.y : -b.y};
    } else {
        const float slope = std::tan(std::atan2(offset.y, offset.x));
        // Opposite directions share one slope, so the side has to come from the sign of offset.x.
        const float x = offset.x > 0 ? b.x : -b.x;
        const float y = slope * x;
        // The line is tried against the left or right side first, and against the top or bottom if
        // it leaves the rectangle there. With bounds (600, 320) and offset (300, 400) the slope is
        // 4/3, so x = 600 gives y = 800; that is above 320, and the point becomes (240, 320).
        if (y > b.y)
            onBorder = {b.y / slope, b.y};
        else if (y < -b.y)
            onBorder = {-b.y / slope, -b.y};
        else
            onBorder = {x, y};
    }
    screenPosition = Vector3(Vector2(inputScreenCentre) + onBorder, 0);
}

Static<Ref<WaypointsFactory>> WaypointsFactory::_instance;

void WaypointsFactory::Describe(Type<WaypointsFactory>& type) {
    type.Field("waypointsRoot", &WaypointsFactory::waypointsRoot)
        .Operation("DestroyWaypointsForTaget", &WaypointsFactory::DestroyWaypointsForTaget);
}

WaypointsFactory* WaypointsFactory::Instance() { return _instance->Get(); }

void WaypointsFactory::OnCreate() { *_instance = this; }

// Each call makes a new marker, even for a target that already has one.
Waypoint* WaypointsFactory::CreateWaypointForTarget(Transform* target,
                                                    const Template<Waypoint>& waypointPrefab) {
    Waypoint* waypoint = Instantiate(waypointPrefab, {.parent = waypointsRoot.Get()});
    if (!waypoint) return nullptr;
    waypoint->SetTarget(target);
    _activeWaypoints.emplace_back(waypoint);
    return waypoint;
}

void WaypointsFactory::TryDestroyWaypoint(Waypoint* waypoint) {
    const auto listed = std::find(_activeWaypoints.begin(), _activeWaypoints.end(), waypoint);
    // Null is turned away even if it matches an empty entry in the list, since the object is
    // needed below. A marker that is not listed is left alone, so a second call for the same one
    // does nothing.
    if (!waypoint || listed == _activeWaypoints.end()) return;
    _activeWaypoints.erase(listed);
    Destroy(waypoint->Object());
}

// Collects the markers to keep instead of erasing during the walk. Entries whose marker is already
// gone are dropped too.
void WaypointsFactory::DestroyWaypointsForTaget(const Ref<Transform>& target) {
    std::vector<Ref<Waypoint>> kept;
    for (const Ref<Waypoint>& waypoint : _activeWaypoints) {
        if (waypoint && waypoint->GetTarget() != target) {
            kept.push_back(waypoint);
            continue;
        }
        if (waypoint) Destroy(waypoint->Object());
    }
    _activeWaypoints = std::move(kept);
}

void WaypointPlacer::Describe(Type<WaypointPlacer>& type) {
    type.Required("waypoint", &WaypointPlacer::waypoint)
        .Operation("SetWaypointTarget", &WaypointPlacer::SetWaypointTarget)
        .Operation("ReSetWaypointTarget", &WaypointPlacer::ReSetWaypointTarget);
}

void WaypointPlacer::SetWaypointTarget(const Ref<Transform>& waypointTarget) {
    if (waypoint) waypoint->SetTarget(waypointTarget);
    UpdateVisibility();
}

void WaypointPlacer::ReSetWaypointTarget() { SetWaypointTarget(nullptr); }

// Covers a target set in the scene, or none at all, before any call to SetWaypointTarget.
void WaypointPlacer::OnFirstFrame() { UpdateVisibility(); }

// Switches the marker's whole object, whereas the marker's own switch acts only on its graphics.
void WaypointPlacer::UpdateVisibility() {
    if (waypoint) waypoint->Object().SetActive(waypoint->GetTarget() != nullptr);
}

void AutoWaypointObject::Describe(Type<AutoWaypointObject>& type) {
    type.Required("waypointPrefab", &AutoWaypointObject::waypointPrefab);
}

void AutoWaypointObject::OnFirstFrame() {
    CreateWaypoint();
    _initialized = true;
}

// Before the first frame this does nothing, because OnFirstFrame makes the marker itself; without
// the flag an object could get two.
void AutoWaypointObject::OnEnable() {
    if (_initialized) CreateWaypoint();
}

void AutoWaypointObject::OnDisable() {
    if (WaypointsFactory* factory = WaypointsFactory::Instance(); factory && _waypoint)
        factory->TryDestroyWaypoint(_waypoint.Get());
}

void AutoWaypointObject::CreateWaypoint() {
    WaypointsFactory* factory = WaypointsFactory::Instance();
    if (!factory) {
        Log::Warning("{}: no waypoints factory in the scene", Component::Describe());
        return;
    }
    _waypoint = factory->CreateWaypointForTarget(&GetTransform(), waypointPrefab);
}

void WaypointDirectionIndicator::Describe(Type<WaypointDirectionIndicator>& type) {
    type.Required("waypoint", &WaypointDirectionIndicator::waypoint)
        .Required("directionIndicator", &WaypointDirectionIndicator::directionIndicator);
}

// The first update is made by hand, so the arrow does not wait for an event to get its state.
void WaypointDirectionIndicator::OnCreate() {
    if (!waypoint) return;
    waypoint->OnPositionDataUpdatedEvent.Subscribe(*this, [this] { UpdateIndicator(); });
    UpdateIndicator();
}

void WaypointDirectionIndicator::UpdateIndicator() {
    // While the marker is switched off the arrow is left as it was.
    if (!waypoint || !directionIndicator || waypoint->IsDisabled()) return;
    const WaypointPositionData& data = waypoint->PositionData();
    SceneObject& arrow = directionIndicator->Object();
    const WaypointPositionCalculator* calculator = WaypointPositionCalculator::Instance();
    if (!data.IsOnBorder || !calculator) {
        arrow.SetActive(false);
        return;
    }
    arrow.SetActive(true);
    // The vector runs from the marker to the centre, so the arrow's x axis points inwards and its
    // negative x axis towards the target. A marker at (1240, 360) with the centre at (640, 360)
    // gives (-600, 0).
    directionIndicator->SetRotation(
        XLookRotation2D(Vector3(calculator->ScreenCentre() - data.OnScreenPosition, 0)));
}

Quaternion WaypointDirectionIndicator::XLookRotation2D(Vector3 up) {
    // Facing the screen with `up` as up, then a quarter turn, so that x takes the place of y.
    return Maths::LookRotation(Maths::Forward, up) * Maths::Euler({0, 0, 90});
}

void WaypointHideWithDistance::Describe(Type<WaypointHideWithDistance>& type) {
    type.Required("waypoint", &WaypointHideWithDistance::waypoint)
        .Field("maxDistance", &WaypointHideWithDistance::maxDistance);
}

void WaypointHideWithDistance::OnCreate() {
    if (!waypoint) return;
    waypoint->OnPositionDataUpdatedEvent.Subscribe(*this, [this] { UpdateVisibility(); });
    UpdateVisibility();
}

// Works in both directions because the marker goes on raising its event while switched off. At a
// maxDistance of 50, a target at 49.9 shows the marker and one at exactly 50 hides it.
void WaypointHideWithDistance::UpdateVisibility() {
    if (!waypoint) return;
    if (waypoint->PositionData().DistanceToTarget < maxDistance)
        waypoint->Enable(*this);
    else
        waypoint->Disable(*this);
}
