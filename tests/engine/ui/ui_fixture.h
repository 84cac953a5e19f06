#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/ui/ui_input.h"
#include "support/test_game.h"

/// Input a test sets by hand: fingers and mouse buttons as pointers, keys by name, axes.
struct FakeInput {
    std::map<int, PointerSample> pointers;
    std::set<std::string> held;
    std::set<std::string> down;
    std::set<std::string> up;
    std::set<MouseButton> mouseHeld;
    std::map<std::string, float> axes;
    bool locked = false;

    void Touch(int id, Vector2 position) { pointers[id] = {id, position, true}; }
    void Lift(int id) { pointers.erase(id); }
    /// The free mouse at a point, with the left button held or not.
    void Mouse(Vector2 position, bool pressed) {
        const int id = UiInput::MousePointerId(MouseButton::Left);
        pointers[id] = {id, position, pressed};
    }
    void PressKey(const std::string& key) {
        ForgetEdges();
        held.insert(key);
        down.insert(key);
    }
    void ReleaseKey(const std::string& key) {
        ForgetEdges();
        held.erase(key);
        up.insert(key);
    }
    /// Key edges last for the frame that follows them, and can be read until the next one begins.
    void ForgetEdges() {
        if (!edgesSeen) return;
        down.clear();
        up.clear();
        edgesSeen = false;
    }
    bool edgesSeen = false;
};

/// A real engine with the interface's input coming from a FakeInput, and an interface to build into.
class UiGame {
public:
    explicit UiGame(Vector2Int screen = {1280, 720}, const TestGame::Files& files = {});

    TestGame& Game() { return _game; }
    FakeInput& Input() { return *_input; }
    SceneObject& Build(const std::string& yaml) { return _game.Build(yaml); }
    /// One frame; key edges from before it are forgotten after it.
    void Frame();
    /// Presses a finger at a point for one frame and lifts it in the next.
    void Tap(int id, Vector2 position);

    static std::shared_ptr<Font> RegularFont();
    static std::string FontBytes();

private:
    TestGame _game;
    std::shared_ptr<FakeInput> _input = std::make_shared<FakeInput>();
};
