/*
 * Lays out content in a temporary folder, starts an engine on it and lets a test step frames by
 * hand. Content, save folder and options must all be ready before the engine starts, and the
 * engine goes before the folders it uses.
 */
#include "support/test_game.h"

#include <fstream>
#include <sstream>

#include "engine/content/instantiate.h"
#include "engine/content/yaml_reader.h"
#include "game/game_types.h"

TestGame::TestGame(const Files& files, std::function<void(TypeRegistry&)> registerTypes,
                   const std::filesystem::path& saveFolder,
                   const std::function<void(EngineOptions&)>& configure) {
    if (!files.contains("build.yaml")) {
        _assets.Write("build.yaml", "scenes: [scenes/empty.yaml]\n");
        _assets.Write("scenes/empty.yaml", "[]\n");
    }
    for (const auto& [path, text] : files) _assets.Write(path, text);
    if (saveFolder.empty()) {
        // Owned only when no folder was passed; a passed one outlives this game, so a second game
        // can load what the first saved.
        _ownSave = std::make_unique<TempFolder>();
        _saveFolder = _ownSave->Path();
    } else {
        _saveFolder = saveFolder;
    }
    EngineOptions options;
    options.assets = _assets.Path();
    options.saveFolder = _saveFolder;
    options.registerTypes = [registerTypes](TypeRegistry& registry) {
        RegisterGameTypes(registry);
        // The test's types come after the game's own.
        if (registerTypes) registerTypes(registry);
    };
    // Runs last, so it can replace any option set above.
    if (configure) configure(options);
    _engine = std::make_unique<Engine>(options);
    _engine->Start();
}

TestGame::~TestGame() { Stop(); }

// A second call does nothing, so the destructor may follow an explicit stop. Frames and GetEngine
// need the engine and must not be used afterwards.
void TestGame::Stop() { _engine.reset(); }

void TestGame::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) _engine->Frame(seconds);
}

SceneObject& TestGame::Build(const std::string& yaml) {
    // The text must hold at least one root object, as front needs one.
    return *BuildScene(ReadYamlText(yaml, "test.yaml")).front();
}

TestGame::Files ShippedFiles(std::initializer_list<const char*> folders) {
    TestGame::Files files;
    const std::filesystem::path assets = STILLWATER_ASSETS_DIR;
    for (const char* folder : folders)
        for (const auto& entry : std::filesystem::directory_iterator(assets / folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            // Keys are relative to the assets folder with forward slashes, such as
            // "scenes/empty.yaml", the form the constructor writes back.
            files[std::filesystem::relative(entry.path(), assets).generic_string()] = text.str();
        }
    return files;
}
