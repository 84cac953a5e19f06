/*
 * Times a frame made of a thousand raycasts and one physics step. Positions and rays come from
 * fixed formulas, not a random source, so each iteration casts the same rays and runs can be
 * compared.
 */
#include <benchmark/benchmark.h>

#include "engine/base/process_state.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace {
/// A frame of a busy island scene: 400 boxes and 100 balls, a few triggers among them, and a
/// thousand rays such as crosshairs, spawners and feet cast in one frame.
void RaycastHeavyFrame(benchmark::State& state) {
    World& world = World::Current();
    for (int i = 0; i < 500; ++i) {
        SceneObject& object = world.CreateObject("Thing");
        object.SetLayer(i % 4);
        // Rows of 25, four units apart: the last object, i = 499, stands at x = 24 * 4 - 50 = 46,
        // height 1 and z = 19 * 4 - 40 = 36.
        object.GetTransform().SetPosition({static_cast<float>(i % 25) * 4 - 50, static_cast<float>(i % 3),
                                           static_cast<float>(i / 25) * 4 - 40});
        // Every fifth object is a ball and every second ball a trigger: 0 is a trigger, 5 is
        // solid.
        if (i % 5 == 0) {
            object.AddComponent<SphereCollider>().isTrigger = i % 10 == 0;
        } else {
            object.AddComponent<BoxCollider>();
        }
    }
    world.CreateObject("Ground").AddComponent<BoxCollider>().size = {200, 0.1f, 200};
    // The first step with all the new colliders stays outside the timing.
    PhysicsWorld::Current().Step(1.f / 60);
    int hits = 0;
    for (auto _ : state) {
        for (int ray = 0; ray < 1000; ++ray) {
            const float angle = static_cast<float>(ray) * 0.37f;
            const Vector3 origin(std::sin(angle) * 30, 1.5f, std::cos(angle) * 30);
            // Rays start 1.5 up and sink 0.05 per unit, so they come down to height 0 after about
            // 30 of their 60 units.
            const Vector3 direction(std::cos(angle * 1.3f), -0.05f, std::sin(angle * 1.3f));
            // Layers alternate by twos and triggers by threes, so six rays in a row cover all four
            // combinations.
            const LayerMask layers = ray % 2 ? LayerMask::All() : LayerMask::Of({0, 1});
            if (Physics::Raycast(origin, direction, 60, layers,
                                 ray % 3 ? QueryTriggers::Collide : QueryTriggers::Ignore))
                ++hits;
        }
        PhysicsWorld::Current().Step(1.f / 60);
    }
    benchmark::DoNotOptimize(hits);
    world.DestroyEverything();
    ProcessState::Shutdown();
}
BENCHMARK(RaycastHeavyFrame)->Unit(benchmark::kMillisecond);
}  // namespace
