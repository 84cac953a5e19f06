// Feeds untrusted bytes to the scene and template builder of an engine on the shipped assets.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/log.h"
#include "engine/runtime/engine.h"
#include "game/game_types.h"
#include "readers.h"

namespace {
// Never torn down: the process-wide state it stands on goes first at exit.
Engine* engine = nullptr;
}  // namespace

// The engine starts once: its types, resources and preferences, but no scene and no display.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* assets = std::getenv("STILLWATER_FUZZ_ASSETS");
    const char* saves = std::getenv("STILLWATER_FUZZ_SAVES");
    if (!assets || !saves) {
        Log::Error("STILLWATER_FUZZ_ASSETS and STILLWATER_FUZZ_SAVES must name the assets and a save folder");
        std::exit(2);
    }
    EngineOptions options;
    options.assets = assets;
    options.saveFolder = saves;
    options.offline = true;
    options.registerTypes = RegisterGameTypes;
    engine = new Engine(options);
    // Damaged content is logged at every turn; the fuzzer's own report is what matters here.
    Log::SetSink([](LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BuildSceneText(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
