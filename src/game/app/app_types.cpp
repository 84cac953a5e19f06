#include "game/app/app_types.h"

#include "engine/scene/type.h"
#include "game/app/scene_loader.h"

void RegisterAppTypes(TypeRegistry& registry) {
    registry.Component<SceneLoader>("SceneLoader");
    registry.Component<SceneLoaderMediator>("SceneLoaderMediator");
    registry.Component<OnStartSceneLoader>("OnStartSceneLoader");
}
