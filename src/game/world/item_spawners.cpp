/*
 * Places inventory items in the world at spawn points. The first spawner supplies only the
 * per-point step of the generic base: it makes an item instance, has the factory build its world
 * object, then parents and tosses it. The older one runs its whole loop itself, drawing a count,
 * then an item and a point for each attempt.
 */
#include "game/world/item_spawners.h"

#include "engine/physics/rigidbody.h"
#include "game/inventory/item_instance.h"
#include "game/inventory/world_items.h"

void ItemConfigsSpawner::Describe(Type<ItemConfigsSpawner>& type) {
    type.Inherit<PreciseSpawnerBase<std::shared_ptr<ItemConfig>>>()
        .Field("itemsParent", &ItemConfigsSpawner::itemsParent)
        .Field("dontSetParent", &ItemConfigsSpawner::dontSetParent)
        .Field("throwItemOnSpawn", &ItemConfigsSpawner::throwItemOnSpawn)
        .Field("throwItemForce", &ItemConfigsSpawner::throwItemForce)
        .Field("throwDirectionTransform", &ItemConfigsSpawner::throwDirectionTransform)
        .Validate(&ItemConfigsSpawner::ParentToSelfWhenEmpty);
}

// Fills only an empty parent, so one chosen by hand is kept.
void ItemConfigsSpawner::ParentToSelfWhenEmpty() {
    if (!itemsParent) itemsParent = &GetTransform();
}

void ItemConfigsSpawner::InstantiateTargetAtPoint(const std::shared_ptr<ItemConfig>& target,
                                                  Transform& point) {
    Inventory::WorldItemObject* item = Inventory::WorldItemsFactory::CreateFor(
        target->CreateInstance(), point.Position(), point.Rotation(), {});
    // Without a world object there is nothing to parent or toss.
    if (!item) return;
    if (!dontSetParent) item->GetTransform().SetParent(itemsParent.Get());
    if (!throwItemOnSpawn) return;
    Rigidbody* body = item->GetPhysicsBody();
    // One impulse along the transform's forward, given after parenting. An item without a body, or
    // a spawner without a direction, leaves the item where it was placed.
    if (body && throwDirectionTransform)
        body->AddForce(throwDirectionTransform->Forward() * throwItemForce, ForceKind::Impulse);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

void PreciseSpawner::Describe(Type<PreciseSpawner>& type) {
    type.Field("spawnPoints", &PreciseSpawner::spawnPoints)
        .Field("numberOfItemsProbabilities", &PreciseSpawner::numberOfItemsProbabilities)
        .Field("getNumberOfItemsFromSpawnPoints", &PreciseSpawner::getNumberOfItemsFromSpawnPoints)
        .Field("itemsProbabilities", &PreciseSpawner::itemsProbabilities)
        .Field("skipItemSpawnProbability", &PreciseSpawner::skipItemSpawnProbability, {.min = 0, .max = 100})
        .Field("limitOnePointToOneItem", &PreciseSpawner::limitOnePointToOneItem)
        .Operation("Spawn", &PreciseSpawner::Spawn);
}

void PreciseSpawner::Spawn() {
    _usedSpawnPoints.clear();
    if (!numberOfItemsProbabilities) return SpawnerDetail::WarnNothingToPlace(*this, "a table of numbers");
    // This is the number of attempts, not of items: a failed roll, or a draw without an item or a
    // point, uses up its attempt, so fewer may appear.
    const int count = numberOfItemsProbabilities->GetRandom(nullptr, false, 0);
    for (int attempt = 0; attempt < count; ++attempt) {
        // The roll is a whole number from 1 to 100. At a value of 30, rolls 1 to 30 go on to place
        // an item and 31 to 100 do not.
        if (Random::Range(1, 101) > skipItemSpawnProbability) continue;
        // Looked at only once a roll has succeeded, so a run whose rolls all fail ends without
        // this warning; a missing table ends the whole run.
        if (!itemsProbabilities) return SpawnerDetail::WarnNothingToPlace(*this, "a table of items");
        const std::shared_ptr<ItemConfig> item = itemsProbabilities->GetRandom(nullptr, false, 0);
        const Ref<Transform> point = limitOnePointToOneItem
                                         ? StaticFunctions::GetRandomElement(spawnPoints, _usedSpawnPoints)
                                         : StaticFunctions::GetRandomElement(spawnPoints);
        if (!item || !point) continue;
        Inventory::WorldItemsFactory::CreateFor(item->CreateInstance(), point->Position(), point->Rotation(),
                                                {});
    }
}

#pragma GCC diagnostic pop
