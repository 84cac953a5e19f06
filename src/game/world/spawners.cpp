/*
 * Places copies of templates at spawn points and sets off lists of spawners. The simple spawner
 * rolls for each point separately, while the object spawner supplies only the per-point step of
 * the generic base. The activator calls Spawn on its listed spawners, all in one go or through a
 * routine that waits before each.
 */
#include "game/world/spawners.h"

#include "engine/content/instantiate.h"

void Spawner::Describe(Type<Spawner>& type) { type.Operation("Spawn", &Spawner::Spawn); }

void Spawner::OnSpawnedAnyItem() {
    if (OnSpawnedAnyItemEvent.HasSubscribers()) OnSpawnedAnyItemEvent.Raise();
}

void SpawnerDetail::WarnNothingToPlace(const Component& spawner, const char* missing) {
    Log::Warning("{}: places nothing without {}", spawner.Describe(), missing);
}

void SimpleSpawner::Describe(Type<SimpleSpawner>& type) {
    type.Inherit<Spawner>()
        .Field("spawnPoints", &SimpleSpawner::spawnPoints)
        .Field("spawnPrefabs", &SimpleSpawner::spawnPrefabs)
        .Field("spawnChance", &SimpleSpawner::spawnChance);
}

void SimpleSpawner::Spawn() {
    // Both lists are checked before the loop, since an index drawn for an empty template list
    // would point at nothing.
    if (spawnPoints.empty()) return SpawnerDetail::WarnNothingToPlace(*this, "spawn points");
    if (spawnPrefabs.empty()) return SpawnerDetail::WarnNothingToPlace(*this, "templates");
    for (const Ref<Transform>& point : spawnPoints) {
        // Each point has its own roll, so a chance of 0.25 fills about one point in four, not
        // exactly a quarter of them.
        if (!(Random::Value() < spawnChance)) continue;
        const Template<SceneObject>& chosen =
            spawnPrefabs[Random::Range(0, static_cast<int>(spawnPrefabs.size()))];
        if (!point || !chosen) continue;
        // Only the point's position is used; the copy starts without rotation, whichever way the
        // point faces.
        SceneObject& copy = Instantiate(
            *chosen.asset, {.position = point->Position(), .rotation = glm::identity<Quaternion>()});
        copy.GetTransform().SetParent(&GetTransform());
    }
}

void GameObjectsSpawner::Describe(Type<GameObjectsSpawner>& type) {
    type.Inherit<PreciseSpawnerBase<Template<SceneObject>>>()
        .Field("setParent", &GameObjectsSpawner::setParent)
        .Field("spawnParent", &GameObjectsSpawner::spawnParent)
        .Field("useRandomYRotation", &GameObjectsSpawner::useRandomYRotation)
        .Field("maxRotationsCount", &GameObjectsSpawner::maxRotationsCount, {.min = 0})
        .Field("perRotationAngle", &GameObjectsSpawner::perRotationAngle);
}

void GameObjectsSpawner::InstantiateTargetAtPoint(const Template<SceneObject>& target, Transform& point) {
    SceneObject& copy =
        Instantiate(*target.asset, {.position = point.Position(), .rotation = point.Rotation()});
    Transform& placed = copy.GetTransform();
    if (setParent) placed.SetParent(spawnParent.Get());
    if (!useRandomYRotation) return;
    // With a count of 4 and an angle of 90 the steps 0 to 3 give 0, 90, 180 or 270 degrees. A
    // count of 0 gives step 0, which still replaces the point's rotation.
    const int step = maxRotationsCount > 0 ? Random::Range(0, maxRotationsCount) : 0;
    // The turn replaces the point's rotation: about the copy's up as placed, from no rotation at all.
    placed.SetRotation(
        glm::angleAxis(glm::radians(perRotationAngle * static_cast<float>(step)), placed.Up()));
}

void SpawnersActivator::Describe(Type<SpawnersActivator>& type) {
    type.Field("spawners", &SpawnersActivator::spawners)
        .Field("spawnOnStart", &SpawnersActivator::spawnOnStart)
        .Field("optimizeActivation", &SpawnersActivator::optimizeActivation)
        .Field("delayBetweenSpawners", &SpawnersActivator::delayBetweenSpawners, {.min = 0})
        .Operation("SpawnAll", &SpawnersActivator::SpawnAll);
}

void SpawnersActivator::OnFirstFrame() {
    if (spawnOnStart) SpawnAll();
}

void SpawnersActivator::SpawnAll() {
    if (optimizeActivation) {
        // Returns with the routine started, so callers must not expect every spawner to have run
        // yet.
        StartRoutine(SpawnOneByOne());
        return;
    }
    for (const Ref<Spawner>& spawner : spawners)
        if (spawner) spawner->Spawn();
}

Routine SpawnersActivator::SpawnOneByOne() {
    // A copy, because the member may be changed during the waits, which would invalidate the
    // loop's iterators.
    const std::vector<Ref<Spawner>> listed = spawners;
    for (const Ref<Spawner>& spawner : listed) {
        // The wait comes before the first spawner too: with a delay of 0.5, three spawners run at
        // about 0.5, 1 and 1.5 seconds. The reference is tested after the wait, as its spawner may
        // have gone meanwhile.
        co_await Seconds(delayBetweenSpawners);
        if (spawner) spawner->Spawn();
    }
}
