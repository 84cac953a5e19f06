/*
 * Feeds the interface from a FakeInput in place of real devices. UiGame and the installed
 * FakeSource share one FakeInput, so what a test writes there is what the engine reads on its next
 * query. Frame() keeps key edges alive for the frame that follows them and for the checks after
 * it.
 */
#include "ui_fixture.h"

#include <fstream>
#include <sstream>

#include "engine/ui/canvas.h"
#include "support/probe.h"

namespace {
const char* const FontPath = STILLWATER_ASSETS_DIR "/fonts/OpenSans-Regular.ttf";

class FakeSource final : public UiInputSource {
public:
    explicit FakeSource(std::shared_ptr<FakeInput> input) : _input(std::move(input)) {}

    const std::vector<PointerSample>& Pointers() override {
        // The list is a member because a reference to it is returned; the next call rebuilds it,
        // in order of pointer id.
        _pointers.clear();
        for (const auto& [id, pointer] : _input->pointers) _pointers.push_back(pointer);
        return _pointers;
    }
    bool Key(std::string_view name, Phase phase) override {
        const auto& set = phase == Phase::Down ? _input->down
                          : phase == Phase::Up ? _input->up
                                               : _input->held;
        return set.contains(std::string(name));
    }
    bool IsKey(std::string_view name) override {
        return name.size() == 1 || name == "Space" || name == "Escape";
    }
    bool Mouse(MouseButton button, Phase phase) override {
        // Mouse buttons have no edges here: asking for Down or Up gives false even while the
        // button is held.
        return phase == Phase::Held && _input->mouseHeld.contains(button);
    }
    float Axis(std::string_view name) override {
        const auto found = _input->axes.find(std::string(name));
        return found == _input->axes.end() ? 0.f : found->second;
    }
    bool CursorLocked() override { return _input->locked; }

private:
    std::shared_ptr<FakeInput> _input;
    std::vector<PointerSample> _pointers;
};
}  // namespace

UiGame::UiGame(Vector2Int screen, const TestGame::Files& files) : _game(files, Probe::Register) {
    // Set in the body, when _input exists: it is declared after _game and so is constructed later.
    UiInput::SetSource(std::make_unique<FakeSource>(_input));
    Canvas::SetScreenSize(screen);
}

void UiGame::Frame() {
    // Clears edges an earlier frame has already shown. Ones set since then survive, because
    // PressKey and ReleaseKey have reset edgesSeen.
    _input->ForgetEdges();
    _game.Frames(1);
    _input->edgesSeen = true;
}

void UiGame::Tap(int id, Vector2 position) {
    _input->Touch(id, position);
    Frame();
    _input->Lift(id);
    Frame();
}

std::shared_ptr<Font> UiGame::RegularFont() { return Font::FromFile(FontPath); }

std::string UiGame::FontBytes() {
    std::ifstream file(FontPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}
