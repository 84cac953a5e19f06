/*
 * Feeds every file of the kept scene cases to one running engine and expects an error that names
 * its place. Because the engine is shared, harm done by one case can show up in a later one or in
 * the sound scene built at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/runtime/engine.h"
#include "game/game_types.h"
#include "readers.h"
#include "support/temp_folder.h"

// The inputs that once crashed, hung or upset a reader, kept to make sure they never do again.

namespace {
struct KeptCase {
    std::string name;
    std::string text;
};

std::vector<KeptCase> KeptCases(const std::string& reader) {
    std::vector<KeptCase> cases;
    // A folder that does not exist makes the iterator throw; an empty one is caught by the check
    // below, or the test would pass without trying anything.
    for (const auto& entry : std::filesystem::directory_iterator(STILLWATER_FUZZ_CASES_DIR "/" + reader)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        cases.push_back({entry.path().filename().string(), text.str()});
    }
    EXPECT_FALSE(cases.empty()) << "no kept cases for " << reader;
    return cases;
}
}  // namespace

TEST(KeptFuzzCases, DamagedScenesAreRefusedWithTheirPlaceAndTheEngineGoesOn) {
    TempFolder saves;
    Engine engine({.assets = STILLWATER_ASSETS_DIR,
                   .saveFolder = saves.Path(),
                   .offline = true,
                   .registerTypes = RegisterGameTypes});
    LogCapture log;
    for (const auto& [name, text] : KeptCases("scene")) {
        // A result means the scene was refused and holds the message; an empty one means it was
        // built. The assertion must come before the dereference.
        const auto error = BuildSceneText(text);
        ASSERT_TRUE(error) << name << " was built";
        EXPECT_TRUE(error->starts_with("fuzz.yaml:")) << name << ": " << *error;
    }
    EXPECT_FALSE(BuildSceneText("- {name: Still here}\n")) << "the engine builds a sound scene afterwards";
}
