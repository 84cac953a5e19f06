/*
 * Drives buttons, sliders, event triggers and immediate-mode buttons with simulated touches and
 * mouse moves, and checks what each one reports. A test builds a scene from YAML text, sets the
 * pointer state through the input, and runs a frame so that the interface acts on it; state set
 * without a frame has not been seen yet. Reactions are heard in two ways: calls wired in the scene
 * land in the Probe journal, and code subscribers update local variables. The journal is shared by
 * the whole process, so tests that count its entries clear it first.
 */
#include "engine/ui/controls.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate_button.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/user_interface.h"
#include "support/probe.h"
#include "ui_fixture.h"

namespace {
// A 200 × 80 button in the lower left, a 400 × 40 slider above it, and a label on the button.
const char* const Panel = R"(
- name: Log
  components: {Probe: {label: clicked}}
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - name: Play
      components:
        RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], position: [100, 100], size: [200, 80]}
        Image: {color: [1, 1, 1, 1]}
        Button:
          onClick: [{target: Log, call: Probe.Poke}]
      children:
        - name: Label
          components:
            RectTransform: {size: [150, 40]}
            Image: {}
    - name: Volume
      components:
        RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], position: [100, 300], size: [400, 40]}
        Image: {}
        Slider: {minValue: 0, maxValue: 10, value: 2, fillRect: Canvas/Volume/Area/Fill,
                 handleRect: Canvas/Volume/Area/Handle, onValueChanged: [{target: Log, call: Probe.Poke}]}
      children:
        - name: Area
          components: {RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}}
          children:
            - {name: Fill, components: {RectTransform: {anchorMin: [0, 0], anchorMax: [0, 1], size: [0, 0]}, Image: {}}}
            - {name: Handle, components: {RectTransform: {size: [20, 40]}, Image: {}}}
)";

// Counts calls that the scene wired to the Log object. The text is the probe's label, "clicked",
// followed by the method called, so changing the label in a scene would make this return 0.
int Pokes() {
    const auto& journal = Probe::Journal();
    return static_cast<int>(std::count(journal.begin(), journal.end(), "clicked.Poke"));
}

/// What a developer panel does each frame: two buttons, the second one counting.
class DeveloperPanel : public Component {
public:
    int clicks = 0;
    Rect second;

    void OnFrame() override {
        ImmediateButton("Add money");
        // Must stand between the two buttons: at this point the next rectangle is the one that
        // "Skip time" is about to take.
        second = ImmediateUi::NextRect();
        if (ImmediateButton("Skip time")) ++clicks;
    }
};

// The path and the component must both exist, as neither pointer is checked before use.
template <typename T>
T& Find(const char* path) {
    return *World::Current().Find(path)->GetComponent<T>();
}
}  // namespace

TEST(Button, ClicksWhenAPressEndsOnItAndOnlyWhileInteractable) {
    Probe::Journal().clear();
    UiGame ui;
    ui.Build(Panel);
    auto& button = Find<Button>("Canvas/Play");
    int codeClicks = 0;
    // Counts clicks heard through code, apart from the onClick calls wired in the scene, so that
    // both routes are checked.
    button.OnClickEvent.Subscribe(button, [&] { ++codeClicks; });

    ui.Input().Touch(0, {200, 140});  // on the label, which passes the press to the button
    ui.Frame();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(Find<Image>("Canvas/Play").DrawColor(), button.pressedColor);
    EXPECT_EQ(Pokes(), 0) << "nothing happens on the press";
    ui.Input().Lift(0);
    ui.Frame();
    EXPECT_EQ(Pokes(), 1);
    EXPECT_EQ(codeClicks, 1);
    EXPECT_EQ(Find<Image>("Canvas/Play").DrawColor(), button.normalColor);

    ui.Input().Touch(1, {200, 140});
    ui.Frame();
    // The same finger number moves the touch already down; a new number would start another press.
    // The button spans x 100 to 300 and y 100 to 180, so this point lies well outside it.
    ui.Input().Touch(1, {700, 600});  // slides off before lifting
    ui.Frame();
    ui.Input().Lift(1);
    ui.Frame();
    EXPECT_EQ(Pokes(), 1) << "a press that ends elsewhere is no click";

    // The tap below must leave the count at 1, and the image must take the disabled colour instead
    // of the normal or pressed one.
    button.SetInteractable(false);
    ui.Tap(2, {200, 140});
    EXPECT_EQ(Pokes(), 1);
    EXPECT_EQ(Find<Image>("Canvas/Play").DrawColor(), button.disabledColor);
}

TEST(Button, TheMouseHoversAndClicksLikeAFinger) {
    Probe::Journal().clear();
    UiGame ui;
    ui.Build(Panel);
    auto& button = Find<Button>("Canvas/Play");
    // The flag says whether the mouse button is held. Unlike a finger, the mouse has a position
    // while nothing is pressed, which is what makes hovering possible; the click then comes from
    // going from held to released on the same spot.
    ui.Input().Mouse({150, 120}, false);
    ui.Frame();
    EXPECT_TRUE(button.IsHovered());
    ui.Input().Mouse({150, 120}, true);
    ui.Frame();
    ui.Input().Mouse({150, 120}, false);
    ui.Frame();
    EXPECT_EQ(Pokes(), 1);
    ui.Input().Mouse({900, 120}, false);
    ui.Frame();
    EXPECT_FALSE(button.IsHovered());
}

TEST(Slider, FollowsAPressAndADragAlongItsTrack) {
    Probe::Journal().clear();
    UiGame ui;
    ui.Build(Panel);
    auto& slider = Find<Slider>("Canvas/Volume");
    std::vector<float> heard;
    slider.OnValueChangedEvent.Subscribe(slider, [&](float value) { heard.push_back(value); });
    // The value 2 in the range 0 to 10 puts the fill's right anchor at 0.2 before any touch.
    EXPECT_FLOAT_EQ(Find<RectTransform>("Canvas/Volume/Area/Fill").anchorMax.x, 0.2f);

    // The track runs from x = 100 to 500, so the value is (200 - 100) / 400 of 10, which is 2.5.
    // The next touch, at 400, gives 300 / 400 and so 7.5.
    ui.Input().Touch(3, {200, 320});  // a quarter along
    ui.Frame();
    EXPECT_FLOAT_EQ(slider.GetValue(), 2.5f);
    ui.Input().Touch(3, {400, 330});
    ui.Frame();
    EXPECT_FLOAT_EQ(slider.GetValue(), 7.5f);
    // 800 / 400 would be twice the range, so the fraction is held at 1 and the value at 10.
    // Lifting the finger there changes nothing, hence three notifications and not four.
    ui.Input().Touch(3, {900, 330});  // past the end
    ui.Frame();
    ui.Input().Lift(3);
    ui.Frame();
    EXPECT_FLOAT_EQ(slider.GetValue(), 10);
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10}));
    EXPECT_EQ(Pokes(), 3) << "the wired calls follow each change";
    EXPECT_FLOAT_EQ(Find<RectTransform>("Canvas/Volume/Area/Fill").anchorMax.x, 1);
    // The handle's centre sits at the end of the track, 100 + 400, not its edge.
    EXPECT_NEAR(Find<RectTransform>("Canvas/Volume/Area/Handle").ScreenRect().Center().x, 500, 1e-3f);

    slider.wholeNumbers = true;
    // Rounding to a whole number applies to values set from code as well: 3.4 becomes 3.
    slider.SetValueWithoutNotify(3.4f);
    EXPECT_FLOAT_EQ(slider.GetValue(), 3);
    EXPECT_EQ(heard.size(), 3u) << "a quiet change tells no one";
    // Held at minValue, and listeners receive the corrected 0 and not the -4 that was asked for.
    slider.SetValue(-4);
    EXPECT_FLOAT_EQ(slider.GetValue(), 0);
    EXPECT_EQ(heard.back(), 0);
}

// Back fills the canvas, Front covers its middle 200 × 200, and Glass lies over both but takes no
// pointer events. Each trigger writes its own name, the event and the horizontal movement to one
// list, so the test checks the target and the exact order of events together.
TEST(PointerEvents, GoToTheTopmostTargetAndPassThroughThoseThatTakeNone) {
    UiGame ui;
    ui.Build(R"(
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - name: Back
      components:
        RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        Image: {}
        EventTrigger: {}
    - name: Front
      components:
        RectTransform: {size: [200, 200]}
        Image: {}
        EventTrigger: {}
    - name: Glass
      components:
        RectTransform: {size: [400, 400]}
        Image: {raycastTarget: false}
)");
    std::vector<std::string> heard;
    auto listen = [&](const char* path, const char* name) {
        auto& trigger = Find<EventTrigger>(path);
        for (PointerEventType type :
             {PointerEventType::PointerEnter, PointerEventType::PointerDown, PointerEventType::BeginDrag,
              PointerEventType::Drag, PointerEventType::EndDrag, PointerEventType::PointerUp,
              PointerEventType::PointerClick, PointerEventType::PointerExit})
            trigger.triggers.push_back(
                EventTrigger::MakeEntry(type, [&heard, name, type](const PointerEventData& d) {
                    heard.push_back(std::string(name) + " " +
                                    EnumNames<PointerEventType>::values[static_cast<int>(type)].first + " " +
                                    std::to_string(static_cast<int>(d.delta.x)));
                }));
    };
    listen("Canvas/Back", "back");
    listen("Canvas/Front", "front");

    ui.Input().Touch(0, {640, 360});
    ui.Frame();
    // Moves 20 to the right and stays on Front. BeginDrag and Drag both arrive in this one frame
    // with the same delta of 20. On lifting, PointerUp comes before EndDrag, and the click still
    // follows because the press ended on the object where it began.
    ui.Input().Touch(0, {660, 360});
    ui.Frame();
    ui.Input().Lift(0);
    ui.Frame();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"front PointerEnter 0", "front PointerDown 0", "front BeginDrag 20",
                                        "front Drag 20", "front PointerUp 0", "front EndDrag 0",
                                        "front PointerClick 0", "front PointerExit 0"}));
    heard.clear();
    // Front spans x 540 to 740 and y 260 to 460, so this tap misses it and lands on Back. Without
    // movement there are no drag events.
    ui.Tap(0, {100, 100});
    EXPECT_EQ(heard,
              (std::vector<std::string>{"back PointerEnter 0", "back PointerDown 0", "back PointerUp 0",
                                        "back PointerClick 0", "back PointerExit 0"}));
}

TEST(PointerEvents, AClickReachesEveryTakerOnTheClickedObject) {
    UiGame ui;
    ui.Build(R"(
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - name: Slot
      components:
        RectTransform: {size: [200, 200]}
        Image: {}
        Button: {}
        EventTrigger: {}
)");
    // The two listeners add different amounts so that the sum tells them apart: 11 is one call
    // each, whereas a doubled button call would give 12 and a doubled trigger call 21.
    int clicks = 0;
    Find<Button>("Canvas/Slot").OnClickEvent.Subscribe(Find<Button>("Canvas/Slot"), [&] { ++clicks; });
    Find<EventTrigger>("Canvas/Slot")
        .triggers.push_back(EventTrigger::MakeEntry(PointerEventType::PointerClick,
                                                    [&](const PointerEventData&) { clicks += 10; }));
    ui.Tap(0, {640, 360});
    EXPECT_EQ(clicks, 11) << "the button and the trigger both heard it, once each";
}

TEST(ImmediateButton, IsTrueInTheFrameItIsClickedAndKeepsThePressFromWhatLiesBeneath) {
    Probe::Journal().clear();
    UiGame ui;
    ImmediateUi::SetFont(UiGame::RegularFont());
    // A retained button under the place where the first immediate button goes.
    ui.Build(R"(
- name: Log
  components: {Probe: {label: clicked}}
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - name: Under
      components:
        RectTransform: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], size: [400, 400]}
        Image: {}
        Button: {onClick: [{target: Log, call: Probe.Poke}]}
)");
    auto& panel = World::Current().CreateObject("Developer panel").AddComponent<DeveloperPanel>();
    // The panel has to run once before the test knows where its second button lies.
    ui.Frame();
    // Copied, because the panel assigns its own field anew in each frame.
    const Rect second = panel.second;
    const auto& batches = UserInterface::DrawList().batches;
    EXPECT_TRUE(std::any_of(batches.begin(), batches.end(), [](const UiBatch& b) { return b.alphaOnly; }))
        << "the labels are drawn";
    EXPECT_GE(second.Height(), 60) << "thumb-sized";

    ui.Input().Touch(0, second.Center());
    ui.Frame();
    ui.Input().Lift(0);
    ui.Frame();
    EXPECT_EQ(panel.clicks, 1);
    ui.Frame();
    EXPECT_EQ(panel.clicks, 1) << "true in one frame only";
    EXPECT_EQ(Pokes(), 0) << "the button beneath never heard the press";
}
