/*
 * Runs short-lived fishing spots from placing to removal. The manager rolls for a new spot, copies
 * a random template to a free point and starts its countdown; when that runs out, the spot hides
 * itself and raises a shared event, on which the manager drops it from its list and destroys it.
 * Small helpers show the time left and turn an object along the camera's view.
 */
#include "game/fishing/temporary_fishing_areas.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "game/core/static_functions.h"
#include "game/core/template_copy.h"

Static<Event<TemporaryFishingArea&>> TemporaryFishingArea::_onAreaDeactivationEvent;

void TemporaryFishingArea::Describe(Type<TemporaryFishingArea>& type) {
    type.Operation("DeActivateArea", &TemporaryFishingArea::DeActivateArea);
}

void TemporaryFishingArea::ActivateArea(float forTime, Transform* point) {
    _timeLeft = forTime;
    // Kept so that the manager can tell which spawn points are taken.
    _point = point;
    Object().SetActive(true);
}

void TemporaryFishingArea::DeActivateArea() {
    Object().SetActive(false);
    // A listening manager destroys this object in response, so nothing here should touch the area
    // after the event.
    OnAreaDeactivationEvent().Raise(*this);
}

void TemporaryFishingArea::OnFrame() {
    _timeLeft -= Time::DeltaTime();
    if (_timeLeft < 0) DeActivateArea();
}

void TemporaryFishingAreasManager::Describe(Type<TemporaryFishingAreasManager>& type) {
    type.Field("spawnPoints", &TemporaryFishingAreasManager::spawnPoints)
        .Required("areasPrefabs", &TemporaryFishingAreasManager::areasPrefabs)
        .Field("maxActiveAreas", &TemporaryFishingAreasManager::maxActiveAreas, {.min = 0})
        .Field("areaActiveTimeRange", &TemporaryFishingAreasManager::areaActiveTimeRange)
        .Field("chanceOfNewAreaEachSecond", &TemporaryFishingAreasManager::chanceOfNewAreaEachSecond,
               {.min = 0, .max = 1})
        .Operation("ActivateNewArea", &TemporaryFishingAreasManager::ActivateNewArea);
}

void TemporaryFishingAreasManager::OnEnable() {
    TemporaryFishingArea::OnAreaDeactivationEvent().Subscribe(
        *this, [this](TemporaryFishingArea& area) { UnRegisterArea(area); });
}

void TemporaryFishingAreasManager::OnDisable() {
    TemporaryFishingArea::OnAreaDeactivationEvent().Unsubscribe(*this);
}

// One roll a whole second at most; a second met while every spot is out is rolled for later.
void TemporaryFishingAreasManager::OnFrame() {
    if (static_cast<int>(_activeAreas.size()) >= maxActiveAreas) return;
    const int second = Maths::ToInt(Time::GameTime());
    // Several seconds passed in one long frame give a single roll: going from second 7 to second
    // 10 rolls once.
    if (_latestUpdateSecond >= second) return;
    _latestUpdateSecond = second;
    if (Random::Value() <= chanceOfNewAreaEachSecond) ActivateNewArea();
}

// The limit on active spots is checked in OnFrame and not here, so a direct call can place a spot
// beyond it.
void TemporaryFishingAreasManager::ActivateNewArea() {
    std::vector<Ref<Transform>> taken;
    for (const Ref<TemporaryFishingArea>& area : _activeAreas)
        if (area) taken.emplace_back(area->Point());
    const Ref<Transform> point = StaticFunctions::GetRandomElement(spawnPoints, taken);
    if (!point) return;
    const Template<TemporaryFishingArea> source = StaticFunctions::GetRandomElement(areasPrefabs);
    TemporaryFishingArea* area =
        CopyTemplate(source, {.position = point->Position(), .rotation = point->Rotation()});
    if (!area) return;
    // Listed before it is activated, so that UnRegisterArea can find it from the moment its time
    // runs.
    _activeAreas.emplace_back(area);
    area->ActivateArea(StaticFunctions::GetRandomValue(areaActiveTimeRange), point.Get());
}

void TemporaryFishingAreasManager::UnRegisterArea(TemporaryFishingArea& area) {
    // The event is shared by all areas, so a spot of another manager may arrive here; it is not in
    // the list and is left alone.
    const auto listed = std::find(_activeAreas.begin(), _activeAreas.end(), &area);
    if (listed == _activeAreas.end()) return;
    _activeAreas.erase(listed);
    Destroy(area.Object());
}

void TemporaryFishingAreaTimer::Describe(Type<TemporaryFishingAreaTimer>& type) {
    type.Required("fishingArea", &TemporaryFishingAreaTimer::fishingArea)
        .Required("timerText", &TemporaryFishingAreaTimer::timerText);
}

void TemporaryFishingAreaTimer::OnFrame() {
    if (fishingArea && timerText)
        timerText->SetText(StaticFunctions::SecondsToMinutesSecondsTimerView(fishingArea->TimeLeft()));
}

void FaceCamera::Describe(Type<FaceCamera>& type) { type.Field("onlyYRotation", &FaceCamera::onlyYRotation); }

void FaceCamera::OnFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Vector3 direction = camera->GetTransform().Forward();
    if (onlyYRotation) direction = StaticFunctions::YZero(direction);
    // With onlyYRotation, a camera looking straight up or down leaves no direction to face, so the
    // object keeps its last rotation.
    if (glm::dot(direction, direction) < 1e-10f) return;
    GetTransform().SetRotation(Maths::LookRotation(direction, Maths::Up));
}
