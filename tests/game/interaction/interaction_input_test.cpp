/*
 * Feeds one input from three sources, the E key, a simulated press and an on-screen button, and
 * records the start and stop events it raises. The events matter as much as the state: a source
 * repeating what another already did must not raise a second one. Key events need a frame to
 * arrive, while direct calls and the button act at once.
 */
#include "game/interaction/interaction_input.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
// E counts for the on-screen Interact button, as in the game; a button on screen holds it too.
const char* const Scene = R"(
- name: Input
  components:
    TouchBindings: {buttons: [{name: Interact, keys: [E]}]}
    InteractionInput: {interactKey: E}
- name: Button
  components:
    InteractionInputButton: {interactionInput: Input}
)";

class InteractionInputTest : public ::testing::Test {
protected:
    TestGame game;
    InteractionInput* input = nullptr;
    // Collects the events in order as words, so one comparison catches a missing, doubled or
    // misplaced one.
    std::string heard;

    void SetUp() override {
        input = game.Build(Scene).GetComponent<InteractionInput>();
        auto& owner = *World::Current().Find("Button")->GetComponent<InteractionInputButton>();
        input->OnInputStartedEvent.Subscribe(owner, [this] { heard += "start "; });
        input->OnInputStoppedEvent.Subscribe(owner, [this] { heard += "stop "; });
        game.Frames(1);
    }

    // The function shares its name with the enum, but a name before :: is looked up among types
    // and namespaces, so Key::E still means the enum value.
    static void Key(InputEvent::Kind kind) { Input::Post({.kind = kind, .key = Key::E}); }
    InteractionInputButton& Button() const {
        return *World::Current().Find("Button")->GetComponent<InteractionInputButton>();
    }
};
}  // namespace

TEST_F(InteractionInputTest, TheKeyStartsAndStopsTheInputOnce) {
    Key(InputEvent::Kind::KeyDown);
    game.Frames(5);
    EXPECT_TRUE(input->IsInputActive());
    // A start while active and a stop while inactive are both ignored, so the events stay one
    // pair.
    input->StartInput();
    Key(InputEvent::Kind::KeyUp);
    game.Frames(2);
    EXPECT_FALSE(input->IsInputActive());
    input->StopInput();
    EXPECT_EQ(heard, "start stop ");
}

TEST_F(InteractionInputTest, APressAndReleaseInOneFrameHoldUntilALaterRelease) {
    // Shorter than a frame: down shows in one frame and up in the next, so the press lasts a frame.
    Key(InputEvent::Kind::KeyDown);
    Key(InputEvent::Kind::KeyUp);
    game.Frames(1);
    EXPECT_TRUE(input->IsInputActive());
    game.Frames(1);
    EXPECT_FALSE(input->IsInputActive());
    EXPECT_EQ(heard, "start stop ");
}

TEST_F(InteractionInputTest, ASimulatedPressLastsOneStepWhateverTheKeyDoes) {
    input->SimulateInputNextFrame();
    EXPECT_FALSE(input->IsInputActive()) << "not before the next step";
    game.Frames(1);
    EXPECT_TRUE(input->IsInputActive());
    game.Frames(1);
    EXPECT_FALSE(input->IsInputActive());
    EXPECT_EQ(heard, "start stop ");

    // Already held by the key: the simulated start adds nothing, but its stop still ends the hold.
    heard.clear();
    Key(InputEvent::Kind::KeyDown);
    game.Frames(1);
    input->SimulateInputNextFrame();
    // The first frame makes the simulated start, the second its stop. E is still down, yet it does
    // not start the input again, and its later release raises no second stop.
    game.Frames(2);
    EXPECT_FALSE(input->IsInputActive());
    EXPECT_EQ(heard, "start stop ");
    Key(InputEvent::Kind::KeyUp);
    game.Frames(1);
    EXPECT_EQ(heard, "start stop ");
}

TEST_F(InteractionInputTest, TheOnScreenButtonHoldsTheInputAndLetsGoWhenSwitchedOff) {
    Button().OnPointerDown({});
    EXPECT_TRUE(input->IsInputActive());
    Button().OnPointerUp({});
    EXPECT_FALSE(input->IsInputActive());

    Button().OnPointerDown({});
    Button().SetEnabled(false);
    EXPECT_FALSE(input->IsInputActive()) << "a hidden button cannot be let go of";
    EXPECT_EQ(heard, "start stop start stop ");
}
