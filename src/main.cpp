/*
 * Turns the command line into engine options, then starts and runs the engine. Defaults are filled
 * in before parsing, so an option that is given replaces them. The exit code is the parser's own
 * for a parse error, 0 after printing the version, 1 after a logged startup or content error, and
 * otherwise what the engine's run returns.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/base/log.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/window.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "game/game_types.h"

namespace fs = std::filesystem;

namespace {
// An empty variable counts as unset. The last resort is a folder relative to the working
// directory.
fs::path DefaultSaveFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "stillwater";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/stillwater";
    return "save";
}

fs::path DefaultAssets(const char* program) {
    // weakly_canonical also accepts a path that does not fully exist, so a missing folder leads to
    // the fallback below.
    fs::path beside = fs::weakly_canonical(fs::path(program)).parent_path() / "assets";
    if (fs::is_directory(beside)) return beside;
    return STILLWATER_SOURCE_ASSETS;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Stillwater: a calm fishing game on a small island."};
    EngineOptions options;
    options.saveFolder = DefaultSaveFolder();
    options.assets = DefaultAssets(argv[0]);
    std::string size = "1280x720";
    bool version = false;
    app.add_option("--save-dir", options.saveFolder, "Folder for saved preferences");
    app.add_option("--assets", options.assets, "Folder of the game's content")->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "Seed of the random generator");
    // CLI11 takes an empty string from a check as success and other text as the error message.
    app.add_option("--size", size, "Window size, WxH")->check([](const std::string& text) {
        return Window::ParseSize(text) ? std::string()
                                       : "the size is WxH, from 64 to 16384 pixels each, such as 1280x720";
    });
    app.add_flag("--offline", options.offline, "Send no request over the network");
    auto* editor =
        app.add_flag("--editor", options.editor, "Run the content's validation steps and editor commands");
    app.add_option("--select", options.select, "Object whose gizmos the editor draws, as a path of names")
        ->needs(editor);
    app.add_flag("--version", version, "Print the version and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here as a ParseError; exit prints the right text and
        // returns the matching code.
        return app.exit(error);
    }
    if (version) {
        std::cout << "Stillwater " << Application::Version() << "\n";
        return 0;
    }
    // The dereference relies on the check of --size, or on the default, which has the same form.
    const Vector2Int windowSize = *Window::ParseSize(size);
    options.width = windowSize.x;
    options.height = windowSize.y;
    options.display = Display::Window;
    options.registerTypes = RegisterGameTypes;
    options.audio = AudioOutput::Speakers;
    try {
        InstallQuitSignals();
        Engine engine(std::move(options));
        engine.Start();
        return engine.Run();
    } catch (const StartupError& error) {
        Log::Error("{}", error.what());
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    return 1;
}
