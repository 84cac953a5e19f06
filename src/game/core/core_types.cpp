#include "game/core/core_types.h"

#include "engine/scene/type.h"
#include "game/core/pools.h"
#include "game/core/probabilities.h"

void RegisterCoreTypes(TypeRegistry& registry) {
    registry.Component<GameObjectsQueuePool>("GameObjectsQueuePool");
    registry.Asset<NumberProbabilities>("NumberProbabilities");
    registry.Asset<GameObjectsProbabilities>("GameObjectsProbabilities");
}
