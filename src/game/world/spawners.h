#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "game/core/probabilities.h"
#include "game/core/static_functions.h"

/// Something that fills a part of the scene when asked.
class Spawner : public Component {
public:
    Event<> OnSpawnedAnyItemEvent;

    static void Describe(Type<Spawner>& type);
    virtual void Spawn() = 0;

protected:
    void OnSpawnedAnyItem();
};

/// At each point, by chance, a copy of one of its templates.
class SimpleSpawner : public Spawner {
public:
    std::vector<Ref<Transform>> spawnPoints;
    std::vector<Template<SceneObject>> spawnPrefabs;
    float spawnChance = 0.5f;  ///< Per point.

    static void Describe(Type<SimpleSpawner>& type);
    void Spawn() override;
};

/// The simple spawner under the name that scenes use for scattering objects.
class ObjectSpawner : public SimpleSpawner {
public:
    static void Describe(Type<ObjectSpawner>& type) { type.template Inherit<SimpleSpawner>(); }
};

namespace SpawnerDetail {
/// Logs that a spawner cannot place anything, and why.
void WarnNothingToPlace(const Component& spawner, const char* missing);
}  // namespace SpawnerDetail

/// Draws how many things to place and, for each, what and where from weighted tables, optionally
/// spread over frames so that a large scattering does not stall one.
template <typename T>
class PreciseSpawnerBase : public Spawner {
public:
    std::vector<Ref<Transform>> spawnPoints;
    std::shared_ptr<NumberProbabilities> numberOfItemsProbabilities;
    bool getNumberOfItemsFromSpawnPoints = false;
    bool clampNumberOfItems = false;
    Vector2Int clampRange{0};  ///< Minimum, maximum.
    std::shared_ptr<BaseProbabilities<T>> itemsProbabilities;
    bool optimizedSpawning = false;
    int maxSpawnPerFrame = 0;  ///< Attempts between waits when spread.
    bool useCustomOptimizedTimings = false;
    float customBetweenSpawnDelay = 0;    ///< Seconds after each full batch.
    float customBeforeSpawnDelay = 0;     ///< Seconds before the first attempt.
    int skipItemSpawnProbability = 0;     ///< Percent of attempts that place nothing.
    bool limitOnePointToOneItem = false;  ///< Prefer points not yet used in this run.
    bool debugLog = false;

    template <typename Self>
    static void Describe(Type<Self>& type) {
        type.template Inherit<Spawner>()
            .Field("spawnPoints", &PreciseSpawnerBase::spawnPoints)
            .Field("numberOfItemsProbabilities", &PreciseSpawnerBase::numberOfItemsProbabilities)
            .Field("getNumberOfItemsFromSpawnPoints", &PreciseSpawnerBase::getNumberOfItemsFromSpawnPoints)
            .Field("clampNumberOfItems", &PreciseSpawnerBase::clampNumberOfItems)
            .Field("clampRange", &PreciseSpawnerBase::clampRange)
            .Field("itemsProbabilities", &PreciseSpawnerBase::itemsProbabilities)
            .Field("optimizedSpawning", &PreciseSpawnerBase::optimizedSpawning)
            .Field("maxSpawnPerFrame", &PreciseSpawnerBase::maxSpawnPerFrame)
            .Field("useCustomOptimizedTimings", &PreciseSpawnerBase::useCustomOptimizedTimings)
            .Field("customBetweenSpawnDelay", &PreciseSpawnerBase::customBetweenSpawnDelay, {.min = 0})
            .Field("customBeforeSpawnDelay", &PreciseSpawnerBase::customBeforeSpawnDelay, {.min = 0})
            .Field("skipItemSpawnProbability", &PreciseSpawnerBase::skipItemSpawnProbability,
                   {.min = 0, .max = 100})
            .Field("limitOnePointToOneItem", &PreciseSpawnerBase::limitOnePointToOneItem)
            .Field("debugLog", &PreciseSpawnerBase::debugLog)
            .Operation("SetPointsFromChildren", &PreciseSpawnerBase::SetPointsFromChildren);
    }

    void Spawn() override {
        _usedSpawnPoints.clear();
        _usedItems.clear();
        if (!getNumberOfItemsFromSpawnPoints && !numberOfItemsProbabilities)
            return SpawnerDetail::WarnNothingToPlace(*this, "a table of numbers");
        int count = getNumberOfItemsFromSpawnPoints
                        ? static_cast<int>(spawnPoints.size())
                        : numberOfItemsProbabilities->GetRandom(nullptr, false, 0);
        if (clampNumberOfItems) count = StaticFunctions::Clamp(count, clampRange.x, clampRange.y);
        if (count > 0 && spawnPoints.empty()) return SpawnerDetail::WarnNothingToPlace(*this, "spawn points");
        if (count > 0 && !itemsProbabilities)
            return SpawnerDetail::WarnNothingToPlace(*this, "a table of items");
        if (optimizedSpawning) {
            StartRoutine(SpawnItemsOptimized(count));
            return;
        }
        for (int attempt = 0; attempt < count; ++attempt) TrySpawnSingleItem();
        LogSpawned(count);
    }

    /// In the editor: the points become this object and its active descendants, itself first.
    void SetPointsFromChildren() {
        if (!Application::InEditor()) return;
        spawnPoints.clear();
        AddPoints(GetTransform());
    }

    /// What the last run drew, in order; an absent entry is a draw that gave nothing.
    const std::vector<T>& UsedItems() const { return _usedItems; }
    int UsedSpawnPointsCount() const { return static_cast<int>(_usedSpawnPoints.size()); }

protected:
    virtual void InstantiateTargetAtPoint(const T& target, Transform& point) = 0;

private:
    void TrySpawnSingleItem() {
        const int roll = Random::Range(1, 101);
        if (skipItemSpawnProbability >= roll) return;
        SpawnSingleItem();
        if (debugLog)
            Log::Info("Random: {} / {} || SpawnSingleItem - {}", roll, skipItemSpawnProbability,
                      Object().Name());
    }

    void SpawnSingleItem() {
        T target = itemsProbabilities->GetRandom(&_usedItems, false, 0);
        _usedItems.push_back(target);
        const Ref<Transform> point = PickPoint();
        if (!IsUsed(point)) _usedSpawnPoints.push_back(point);
        if (!target || !point) return;
        InstantiateTargetAtPoint(target, *point);
        OnSpawnedAnyItem();
    }

    Ref<Transform> PickPoint() const {
        if (!limitOnePointToOneItem) return StaticFunctions::GetRandomElement(spawnPoints);
        std::vector<Ref<Transform>> free;
        for (const Ref<Transform>& point : spawnPoints)
            if (!IsUsed(point)) free.push_back(point);
        // Once every point has had an item, any point may take another.
        return StaticFunctions::GetRandomElement(free.empty() ? spawnPoints : free);
    }

    bool IsUsed(const Ref<Transform>& point) const {
        return std::find(_usedSpawnPoints.begin(), _usedSpawnPoints.end(), point) != _usedSpawnPoints.end();
    }

    Routine SpawnItemsOptimized(int count) {
        int batch = 0;
        if (count > 0 && useCustomOptimizedTimings) co_await Seconds(customBeforeSpawnDelay);
        for (int attempt = 0; attempt < count; ++attempt) {
            TrySpawnSingleItem();
            if (++batch < maxSpawnPerFrame) continue;
            if (useCustomOptimizedTimings)
                co_await Seconds(customBetweenSpawnDelay);
            else
                co_await NextFrame();
            batch = 0;
        }
        LogSpawned(count);
    }

    void LogSpawned(int count) const {
        if (debugLog) Log::Info("{} Spawned {} out of {}", Object().Name(), _usedItems.size(), count);
    }

    void AddPoints(Transform& point) {
        spawnPoints.emplace_back(point);
        for (Transform* child : point.Children())
            if (child->Object().ActiveSelf()) AddPoints(*child);
    }

    // A list kept without repeats; it stands for the set of points taken in this run.
    std::vector<Ref<Transform>> _usedSpawnPoints;
    std::vector<T> _usedItems;
};

/// Places copies of scene object templates, optionally under a parent and turned in steps about the up axis.
class GameObjectsSpawner : public PreciseSpawnerBase<Template<SceneObject>> {
public:
    bool setParent = false;
    Ref<Transform> spawnParent;
    bool useRandomYRotation = false;
    int maxRotationsCount = 0;   ///< Steps 0 to this less one.
    float perRotationAngle = 0;  ///< Degrees per step.

    static void Describe(Type<GameObjectsSpawner>& type);

protected:
    void InstantiateTargetAtPoint(const Template<SceneObject>& target, Transform& point) override;
};

/// Runs its spawners before its first frame or when asked, at once or one after another.
class SpawnersActivator : public Component {
public:
    std::vector<Ref<Spawner>> spawners;
    bool spawnOnStart = false;
    bool optimizeActivation = false;
    float delayBetweenSpawners = 0;  ///< Seconds before each spawner when activation is spread.

    static void Describe(Type<SpawnersActivator>& type);
    /// An absent spawner in the list is passed over.
    void SpawnAll();

private:
    void OnFirstFrame() override;
    Routine SpawnOneByOne();
};
