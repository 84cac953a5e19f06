#include "game/world/world_types.h"

#include "engine/scene/type.h"
#include "game/world/bag_trigger.h"

void RegisterWorldTypes(TypeRegistry& registry) {
    registry.Component<TrainBag>("TrainBag");
    registry.Component<TrainBagCountEvent>("TrainBagCountEvent");
}
