#include <benchmark/benchmark.h>

#include "engine/base/log.h"

namespace {
void FormatLogLineIntoCapture(benchmark::State& state) {
    LogCapture capture;
    int frame = 0;
    for (auto _ : state) {
        Log::Info("frame {}: {} fish hooked at {:.2f} m", ++frame, 3, 12.5f);
        // Clearing keeps the capture from growing, so each round formats and stores exactly one line.
        capture.Clear();
    }
}
BENCHMARK(FormatLogLineIntoCapture);
}  // namespace
