#pragma once

#include <string>

/// Facts about the running program that any part of the game may ask.
class Application {
public:
    /// Whether the game runs in the editor: the content files are the editor, and this turns on their
    /// validation steps and editor commands.
    static bool InEditor();
    static void SetInEditor(bool inEditor);
    static std::string Version();
    /// Asks the frame loop to stop after the current frame.
    static void Quit();
    static bool QuitRequested();

private:
    struct State {
        bool inEditor = false;
        bool quitRequested = false;
    };
    static State& Current();
};
