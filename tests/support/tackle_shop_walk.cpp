#include "support/tackle_shop_walk.h"

#include <string>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/play_through.h"

bool OpenTheTackleShop(PlayThrough& game) {
    int marks = 0;
    for (const Vector3 at : {Vector3(0, 1.2f, -50), Vector3(0, 1.2f, -44), Vector3(12.5f, 1.2f, -44.5f),
                             Vector3(11.7f, 1.2f, -48.04f)}) {
        SceneObject& mark = World::Current().CreateObject("Walk mark " + std::to_string(++marks));
        mark.GetTransform().SetPosition(at);
        if (!game.WalkTo(mark.Name(), 0.6f, 40)) return false;
    }
    if (!game.AimAt("Tackle shop/Counter")) return false;
    game.Tap(Key::E);
    game.Seconds(1);
    return game.Find("HUD/Tackle shop panel").ActiveInHierarchy();
}
