/*
 * Registers the transform pool's settings and sets the active state of its copies.
 */
#include "game/audio/sound_pools.h"

#include "engine/scene/scene_object.h"

void TransformsTakeReturnPool::Describe(Type<TransformsTakeReturnPool>& type) {
    TakeReturnPool::Describe(type);
    type.Field("disableOnSpawn", &TransformsTakeReturnPool::disableOnSpawn);
}

void TransformsTakeReturnPool::OnObjectAddedToPool(Transform& poolObject) {
    TakeReturnPool::OnObjectAddedToPool(poolObject);
    // Set both ways, so a copy of an inactive template becomes active when the flag is off.
    poolObject.Object().SetActive(!disableOnSpawn);
}
