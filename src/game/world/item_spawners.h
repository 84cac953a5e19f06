#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "game/inventory/item_config.h"
#include "game/inventory/items_probabilities.h"
#include "game/world/spawners.h"

/// Places items from a table as world items, under a parent unless told not to, and can toss them.
class ItemConfigsSpawner : public PreciseSpawnerBase<std::shared_ptr<ItemConfig>> {
public:
    Ref<Transform> itemsParent;  ///< In the editor, the spawner itself when left empty.
    bool dontSetParent = false;
    bool throwItemOnSpawn = false;
    float throwItemForce = 0;
    Ref<Transform> throwDirectionTransform;  ///< Its forward is the way items are tossed.

    static void Describe(Type<ItemConfigsSpawner>& type);

protected:
    void InstantiateTargetAtPoint(const std::shared_ptr<ItemConfig>& target, Transform& point) override;

private:
    void ParentToSelfWhenEmpty();
};

/// The older item spawner, kept for scenes that still name it. Its skip chance is in truth the chance
/// to place, it takes its count from the table alone, and it never marks a point as taken.
class [[deprecated("Was changed to PreciseSpawnerBase generic class.")]] PreciseSpawner : public Component {
public:
    std::vector<Ref<Transform>> spawnPoints;
    std::shared_ptr<NumberProbabilities> numberOfItemsProbabilities;
    bool getNumberOfItemsFromSpawnPoints = false;  ///< Not read.
    std::shared_ptr<ItemsProbabilities> itemsProbabilities;
    int skipItemSpawnProbability = 0;  ///< Percent of attempts that place an item.
    bool limitOnePointToOneItem = false;

    static void Describe(Type<PreciseSpawner> & type);
    void Spawn();

private:
    std::vector<Ref<Transform>> _usedSpawnPoints;  // emptied at each run, never filled
};
