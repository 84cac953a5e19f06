/*
 * Gives the interface its pointers, keys, buttons and axes through a source that can be swapped.
 * UiInput::Source makes the engine-backed source on first use and hands out the same one until
 * SetSource replaces it. Queries go straight to Input, so the only state here is the source itself
 * and its reused pointer list.
 */
#include "engine/ui/ui_input.h"

#include "engine/base/process_state.h"

namespace {
/// The engine's input: touches as fingers, and a free mouse as one more.
class EngineInput final : public UiInputSource {
public:
    const std::vector<PointerSample>& Pointers() override {
        std::vector<PointerSample>& pointers = _pointers;
        pointers.clear();
        for (const Touch& touch : Input::Touches())
            pointers.push_back({touch.fingerId, touch.position,
                                touch.phase != Touch::Phase::Ended && touch.phase != Touch::Phase::Canceled});
        // With the cursor locked only fingers are listed. A mouse button held at that moment drops
        // out of the list, which HandlePointers treats as a release.
        if (Input::GetCursorLockMode() == CursorLockMode::Locked) return pointers;
        const Vector2 mouse = Input::MousePosition();
        // Listed even while the button is up, so that the mouse can hover.
        pointers.push_back({UiInput::MousePointerId(MouseButton::Left), mouse,
                            Input::GetMouseButton(MouseButton::Left), MouseButton::Left});
        for (MouseButton button : {MouseButton::Right, MouseButton::Middle})
            if (Input::GetMouseButton(button))
                pointers.push_back({UiInput::MousePointerId(button), mouse, true, button});
        return pointers;
    }

    bool Key(std::string_view name, Phase phase) override {
        ::Key key{};
        // An unknown name reads as not pressed in every phase; IsKey tells the two cases apart.
        if (!Input::TryParseKey(name, key)) return false;
        switch (phase) {
            case Phase::Down: return Input::GetKeyDown(key);
            case Phase::Held: return Input::GetKey(key);
            case Phase::Up: return Input::GetKeyUp(key);
        }
        return false;
    }

    bool IsKey(std::string_view name) override {
        ::Key key{};
        return Input::TryParseKey(name, key);
    }

    bool Mouse(MouseButton button, Phase phase) override {
        switch (phase) {
            case Phase::Down: return Input::GetMouseButtonDown(button);
            case Phase::Held: return Input::GetMouseButton(button);
            case Phase::Up: return Input::GetMouseButtonUp(button);
        }
        return false;
    }

    float Axis(std::string_view name) override { return Input::GetAxis(name); }
    bool CursorLocked() override { return Input::GetCursorLockMode() == CursorLockMode::Locked; }

private:
    std::vector<PointerSample> _pointers;  // kept between frames, so that reading them allocates nothing
};

Static<std::unique_ptr<UiInputSource>> source;
}  // namespace

UiInputSource& UiInput::Source() {
    auto& current = *source;
    // Also runs after SetSource(nullptr), which thus brings the engine's input back.
    if (!current) current = std::make_unique<EngineInput>();
    return *current;
}

// Destroys the former source, so a reference from Source() must not be kept across this call.
void UiInput::SetSource(std::unique_ptr<UiInputSource> replacement) { *source = std::move(replacement); }
