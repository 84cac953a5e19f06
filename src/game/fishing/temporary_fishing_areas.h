#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"

class Text;
class Transform;

/// A short-lived fishing spot: it counts its time down and goes when it runs out.
class TemporaryFishingArea : public Component {
public:
    static void Describe(Type<TemporaryFishingArea>& type);
    /// The spot went out of use; whoever placed it takes it away.
    static Event<TemporaryFishingArea&>& OnAreaDeactivationEvent() { return *_onAreaDeactivationEvent; }

    Transform* Point() const { return _point.Get(); }
    float TimeLeft() const { return _timeLeft; }

    void ActivateArea(float forTime, Transform* point);
    void DeActivateArea();

private:
    void OnFrame() override;

    Ref<Transform> _point;
    float _timeLeft = 0;

    static Static<Event<TemporaryFishingArea&>> _onAreaDeactivationEvent;
};

/// Places fishing spots now and then at free spawn points, at most a few at once: each whole second of
/// game time has one chance of a new one.
class TemporaryFishingAreasManager : public Component {
public:
    std::vector<Ref<Transform>> spawnPoints;
    std::vector<Template<TemporaryFishingArea>> areasPrefabs;
    int maxActiveAreas = 0;
    Vector2 areaActiveTimeRange{0};  ///< Shortest and longest life of a spot, in seconds.
    float chanceOfNewAreaEachSecond = 0;

    static void Describe(Type<TemporaryFishingAreasManager>& type);

    const std::vector<Ref<TemporaryFishingArea>>& ActiveAreas() const { return _activeAreas; }
    /// Places one spot at a free point; none while every point is taken.
    void ActivateNewArea();
    /// Takes away a spot this manager placed; any other is left alone.
    void UnRegisterArea(TemporaryFishingArea& area);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    std::vector<Ref<TemporaryFishingArea>> _activeAreas;
    int _latestUpdateSecond = 0;
};

/// Shows a spot's time left as minutes and seconds.
class TemporaryFishingAreaTimer : public Component {
public:
    Ref<TemporaryFishingArea> fishingArea;
    Ref<Text> timerText;

    static void Describe(Type<TemporaryFishingAreaTimer>& type);

private:
    void OnFrame() override;
};

/// Turns its object to look the way the camera looks, upright if told.
class FaceCamera : public Component {
public:
    bool onlyYRotation = false;

    static void Describe(Type<FaceCamera>& type);

private:
    void OnFrame() override;
};
