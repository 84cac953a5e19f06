#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "game/fishing/temporary_fishing_areas.h"
#include "heap_count.h"
#include "shipped_game.h"

namespace {
/// Settles the game, then steps one frame an iteration and counts the heap allocations per frame. The
/// five seconds of settling see the luck meter sweep up and back, so that each of its numbers has been
/// shown once.
void MeasureFrames(benchmark::State& state, ShippedGame& game) {
    game.Frames(300);
    const auto allocationsBefore = HeapCount::Allocations();
    for (auto _ : state) game.Frames(1);
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(HeapCount::Allocations() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
}

/// One frame of the island while the rod fishes by itself, nothing drawn.
void IslandFrame(benchmark::State& state) {
    ShippedGame game;
    state.counters["fishing"] = game.StartFishing() ? 1 : 0;
    MeasureFrames(state, game);
}
BENCHMARK(IslandFrame)->Unit(benchmark::kMillisecond);

/// The island with the player standing still, where only the idle animations go on: no new fishing
/// spot appears, for that is something happening.
void IslandQuietFrame(benchmark::State& state) {
    ShippedGame game;
    FindObjectOfType<TemporaryFishingAreasManager>()->chanceOfNewAreaEachSecond = 0;
    MeasureFrames(state, game);
}
BENCHMARK(IslandQuietFrame)->Unit(benchmark::kMillisecond);

/// The same with N thrown items lying at rest on the beach.
void IslandFrameWithItems(benchmark::State& state) {
    ShippedGame game;
    game.StartFishing();
    const auto can = Resources::LoadTemplate("templates/items/junk_can.yaml");
    const int count = static_cast<int>(state.range(0));
    const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        const Vector3 at(18.f + static_cast<float>(i % perRow) * 0.5f, 2.5f,
                         -48.f + static_cast<float>(i / perRow) * 0.5f);
        Instantiate(*can, {.position = at});
    }
    game.Frames(600);
    for (auto _ : state) game.Frames(1);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(IslandFrameWithItems)->Arg(100)->Arg(1000)->Complexity()->Unit(benchmark::kMillisecond);

/// The resident memory of the process now, in megabytes.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

/// From nothing to the first frame of the open island, drawn off screen, and the memory it then holds.
void Start(benchmark::State& state) {
    std::optional<ShippedGame> game;
    double resident = 0;
    for (auto _ : state) {
        game.emplace(Display::OffScreen);
        state.PauseTiming();
        resident = ResidentMegabytes();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["resident MB"] = resident;
}
BENCHMARK(Start)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
