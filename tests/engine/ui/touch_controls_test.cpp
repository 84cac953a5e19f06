/*
 * Drives the on-screen controls with fake fingers, keys and mouse on a 1280 by 720 screen and
 * reads the results back by name through TouchControls. Each test builds a scene into a UiGame,
 * changes its FakeInput and calls Frame() so that the controls take in the new pointers. Keys and
 * the mouse lock are in places changed and read back with no frame between. The expected numbers
 * follow from the anchors, radius, sensitivity and scale in the scene text.
 */
#include "engine/ui/touch_controls.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "ui_fixture.h"

namespace {
// The stick fills the lower left, the look area the right half, and the Jump button sits over the look area.
const char* const Controls = R"(
- name: Bindings
  components:
    TouchBindings:
      buttons:
        - {name: Jump, keys: [Space]}
        - {name: Interact, keys: [E], mouseButtons: [Left]}
      axes:
        - {name: Horizontal, positive: [D], negative: [A]}
        - {name: Mouse X, inputAxis: Mouse X, scale: 0.5}
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - name: Stick
      components:
        RectTransform: {anchorMin: [0, 0], anchorMax: [0.4, 0.6], size: [0, 0]}
        Image: {color: [1, 1, 1, 0]}
        TouchStick: {radius: 80, background: Canvas/Stick/Ring, knob: Canvas/Stick/Ring/Knob}
      children:
        - name: Ring
          components: {RectTransform: {size: [160, 160]}, Image: {}}
          children:
            - {name: Knob, components: {RectTransform: {size: [60, 60]}, Image: {}}}
    - name: Look
      components:
        RectTransform: {anchorMin: [0.5, 0], anchorMax: [1, 1], size: [0, 0]}
        Image: {color: [1, 1, 1, 0]}
        TouchLookArea: {sensitivity: 0.1}
    - name: Jump
      components:
        RectTransform: {anchorMin: [1, 0], anchorMax: [1, 0], pivot: [1, 0], position: [-40, 40], size: [120, 120]}
        Image: {}
        TouchButton: {buttonName: Jump}
)";

// Neither lookup is checked, so the path must name an existing object that has a RectTransform.
Vector2 Centre(const char* path) {
    return World::Current().Find(path)->GetComponent<RectTransform>()->ScreenRect().Center();
}
}  // namespace

TEST(TouchControls, AStickALookDragAndAButtonAnswerAtOnce) {
    UiGame ui;
    ui.Build(Controls);
    FakeInput& input = ui.Input();
    // The stick's area spans x 0 to 512 and y 0 to 432 and the look area begins at x 640, so each
    // finger lands on its own control. This frame fixes where both drags start.
    input.Touch(0, {200, 200});
    input.Touch(1, {900, 400});
    ui.Frame();
    EXPECT_NEAR(Centre("Canvas/Stick/Ring").x, 200, 1e-3f) << "the stick comes to the thumb";

    input.Touch(0, {260, 240});
    input.Touch(1, {930, 390});
    // Jump spans x 1120 to 1240 and y 40 to 160, inside the look area. Mouse X below still comes
    // from finger 1 alone, so the button keeps this finger from the area beneath it.
    input.Touch(2, {1180, 100});
    ui.Frame();
    // Finger 0 moved by (60, 40) from where it landed; over the radius of 80 that is 0.75 and 0.5.
    // Vertical has no entry in TouchBindings and still answers.
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Horizontal"), 0.75f);
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Vertical"), 0.5f);
    // Finger 1 moved by (30, -10), and the sensitivity of 0.1 makes that 3 and -1. The binding's
    // scale of 0.5 does not touch a finger's drag.
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Mouse Y"), -1);
    EXPECT_TRUE(TouchControls::GetButtonDown("Jump"));
    EXPECT_TRUE(TouchControls::GetButton("Jump"));
    EXPECT_NEAR(Centre("Canvas/Stick/Ring/Knob").x, 260, 1e-3f);

    input.Lift(2);
    ui.Frame();
    EXPECT_FALSE(TouchControls::GetButtonDown("Jump"));
    EXPECT_TRUE(TouchControls::GetButtonUp("Jump"));
    EXPECT_FALSE(TouchControls::GetButton("Jump"));
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Mouse X"), 0) << "a finger at rest looks nowhere";
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Horizontal"), 0.75f) << "a held stick keeps its value";

    input.Touch(0, {600, 500});  // far beyond the radius
    ui.Frame();
    const float h = TouchControls::GetAxis("Horizontal");
    const float v = TouchControls::GetAxis("Vertical");
    // The length is checked, not each axis: limiting the axes one by one would give 1 and 1, whose
    // squares add up to 2.
    EXPECT_NEAR(h * h + v * v, 1, 1e-4f);

    input.Lift(0);
    input.Lift(1);
    ui.Frame();
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Horizontal"), 0);
    // Half of the stick area's width of 512.
    EXPECT_NEAR(Centre("Canvas/Stick/Ring").x, 256, 1e-3f) << "the stick goes back to its place";
    EXPECT_FALSE(TouchControls::GetButtonUp("Jump"));
}

TEST(TouchControls, KeysAndTheLockedMouseAnswerForTheSameNames) {
    UiGame ui;
    ui.Build(Controls);
    FakeInput& input = ui.Input();
    input.PressKey("Space");
    input.held.insert("D");
    input.axes["Mouse X"] = 4;
    ui.Frame();
    EXPECT_TRUE(TouchControls::GetButtonDown("Jump"));
    EXPECT_TRUE(TouchControls::GetButton("Jump"));
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Horizontal"), 1);
    // The raw axis value 4 times the binding's scale of 0.5.
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Mouse X"), 2);

    input.Touch(0, {300, 200});  // the stick pushed right as well: still a full deflection, no more
    // The finger needs a frame at its first point. Without it the next Touch would overwrite the
    // position and there would be no drag to measure.
    ui.Frame();
    input.Touch(0, {380, 200});
    ui.Frame();
    // The D key gives 1 and the stick 80 / 80 = 1; the sum is held at 1.
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Horizontal"), 1);
    input.held.erase("D");
    input.held.insert("A");
    // No frame runs after the keys change, so the binding is read at the moment of the call.
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Horizontal"), 0) << "the stick and the opposite key cancel";

    input.ReleaseKey("Space");
    ui.Frame();
    EXPECT_TRUE(TouchControls::GetButtonUp("Jump"));

    input.mouseHeld.insert(MouseButton::Left);
    EXPECT_FALSE(TouchControls::GetButton("Interact")) << "a free mouse is a finger, not a binding";
    input.locked = true;
    EXPECT_TRUE(TouchControls::GetButton("Interact"));
}

TEST(TouchControls, AHiddenButtonLetsGoAndAnUnknownKeyStopsTheLoad) {
    UiGame ui;
    ui.Build(Controls);
    ui.Input().Touch(5, {1180, 100});
    ui.Frame();
    EXPECT_TRUE(TouchControls::GetButton("Jump"));
    World::Current().Find("Canvas/Jump")->SetActive(false);
    EXPECT_FALSE(TouchControls::GetButton("Jump"));
    // Hidden in the middle of a frame, after some readers looked: the release comes with the next one.
    ui.Frame();
    EXPECT_TRUE(TouchControls::GetButtonUp("Jump"));
    ui.Frame();
    EXPECT_FALSE(TouchControls::GetButtonUp("Jump")) << "once";

    try {
        // The buttons line is the fourth of this text, hence ":4:" in the message.
        // FakeSource::IsKey takes one-character names, Space and Escape, so "Spacebar" is unknown.
        ui.Build(
            "- name: Bad\n  components:\n    TouchBindings:\n      buttons: [{name: Jump, keys: "
            "[Spacebar]}]\n");
        FAIL() << "an unknown key was taken";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find(":4:"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Spacebar"), std::string::npos) << error.what();
    }
}
