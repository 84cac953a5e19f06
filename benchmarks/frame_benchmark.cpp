/*
 * Prices the engine's per-frame dispatch by timing one small position step twice, through bare
 * virtual calls and through World::RunFrames. Both run at the same three sizes and report items
 * per second, so the rates compare directly. The component run fills the process's current world
 * and must empty it afterwards, or the next size would start with the old objects in it.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/base/process_state.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace {
const Vector3 Step(0.01f, 0, -0.02f);

/// A component that moves its object a little every frame.
class Drifter : public Component {
public:
    void OnFrame() override { GetTransform().SetPosition(GetTransform().Position() + Step); }
};

/// The same work without the engine: a position of its own, moved through one virtual call.
class BareMover {
public:
    virtual ~BareMover() = default;
    virtual void Move() { _position += Step; }
    const Vector3& Position() const { return _position; }

private:
    Vector3 _position{0};
};

void BareCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<BareMover>> movers;
    for (int i = 0; i < state.range(0); ++i) movers.push_back(std::make_unique<BareMover>());
    for (auto _ : state) {
        for (const auto& mover : movers) mover->Move();
        // Makes the compiler treat memory as read and written here, so the moves of one round
        // cannot be merged into the next.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(movers.front()->Position());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BareCalls)->Arg(1000)->Arg(10000)->Arg(100000);

void ComponentFrame(benchmark::State& state) {
    World& world = World::Current();
    for (int i = 0; i < state.range(0); ++i) world.CreateObject("Drifter").AddComponent<Drifter>();
    // The objects' first frames run before timing, which leaves only repeated frames in the loop.
    world.RunFirstFrames();
    for (auto _ : state) {
        world.RunFrames();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    world.DestroyEverything();
    ProcessState::Shutdown();
}
BENCHMARK(ComponentFrame)->Arg(1000)->Arg(10000)->Arg(100000);
}  // namespace
