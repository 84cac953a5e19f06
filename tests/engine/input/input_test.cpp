/*
 * Posts made-up input events and checks what Input answers, frame by frame. A posted event waits
 * until the next BeginFrame, so the usual pattern is to post, run a frame and then ask. Input and
 * Time are process-wide, so the fixture shuts them down around each of its tests. The last test
 * runs a whole TestGame instead, to show that components take key names from scene text and see a
 * press in the very frame that takes it in.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "support/test_game.h"

namespace {
using Kind = InputEvent::Kind;
using Phase = Touch::Phase;

/// Steps input alone, a sixtieth of a second a frame, from a fresh state.
class InputTest : public ::testing::Test {
protected:
    // Shutting down on the way in as well as out keeps out held keys, axis values and a time scale
    // left behind by tests that don't use this fixture.
    InputTest() { ProcessState::Shutdown(); }
    ~InputTest() override { ProcessState::Shutdown(); }

    // Time advances before input is taken. The axis tests count on that order: the first 0.1 s
    // frame after a press already eases by that frame's length.
    static void Frame(float seconds = 1.f / 60.f) {
        Time::AdvanceFrame(seconds);
        Input::BeginFrame();
    }
    /// Long enough for every eased axis to settle.
    static void Settle() {
        // At three units a second, four frames of 0.1 s allow 1.2 units of travel, more than the 1
        // between rest and full. Three frames would allow only 0.9.
        for (int i = 0; i < 4; ++i) Frame(0.1f);
    }
    static void Press(Key key) { Input::Post({.kind = Kind::KeyDown, .key = key}); }
    static void Release(Key key) { Input::Post({.kind = Kind::KeyUp, .key = key}); }
    static void Finger(Kind kind, std::int64_t finger, Vector2 position) {
        Input::Post({.kind = kind, .position = position, .finger = finger});
    }
    // Returns null when no current touch has the id. The pointer leads into what Touches()
    // exposes, so use it before running another frame.
    static const Touch* TouchWithId(int fingerId) {
        for (const Touch& touch : Input::Touches())
            if (touch.fingerId == fingerId) return &touch;
        return nullptr;
    }
};
}  // namespace

TEST_F(InputTest, APressShorterThanAFrameIsDownInOneFrameAndUpInTheNext) {
    // Mouse0 runs through the same checks as Space because mouse buttons are keys too, with the
    // same one-change-a-frame rule.
    for (Key key : {Key::Space, Key::Mouse0}) {
        Press(key);
        Release(key);
        Press(key);
        Release(key);
        // Each frame shows one change of the key, so two quick presses take four frames.
        const std::vector<std::tuple<bool, bool, bool>> frames = {
            {true, true, false}, {false, false, true}, {true, true, false}, {false, false, true}};
        for (auto [held, down, up] : frames) {
            Frame();
            EXPECT_EQ(Input::GetKey(key), held) << Input::NameOf(key);
            EXPECT_EQ(Input::GetKeyDown(key), down) << Input::NameOf(key);
            EXPECT_EQ(Input::GetKeyUp(key), up) << Input::NameOf(key);
            EXPECT_EQ(Input::AnyKeyDown(), down);
        }
        // A fifth frame finds no changes left: the key is up, and GetKeyUp held only for the frame
        // before.
        Frame();
        EXPECT_FALSE(Input::GetKey(key) || Input::GetKeyDown(key) || Input::GetKeyUp(key));
    }
    EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Right));

    // Fingers follow the same rule: down and up posted together show as Began in one frame and
    // Ended in the next. The ended touch is still counted in its last frame and gone in the third.
    Finger(Kind::FingerDown, 7, {10, 20});
    Finger(Kind::FingerUp, 7, {10, 20});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, Phase::Began);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, Phase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, LosingFocusReleasesKeysButtonsFingersAndAxes) {
    Press(Key::W);
    Press(Key::Mouse1);
    Finger(Kind::FingerDown, 3, {5, 5});
    // Vertical has to be near 1 before focus goes, or the exact 0 expected below would prove
    // little. Easing alone would only bring it to 1 - 3/60 = 0.95 in that one frame.
    Settle();
    ASSERT_TRUE(Input::AnyKey());
    ASSERT_GT(Input::GetAxis("Vertical"), 0.9f);

    Input::Post({.kind = Kind::FocusLost});
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Right));
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_EQ(Input::GetAxis("Vertical"), 0) << "the player stops at once rather than drifting on";
    // The broken-off touch stays listed for one frame, as Canceled rather than Ended, so game code
    // can tell it from a finger that was lifted.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, Phase::Canceled);

    // The key's own release, which the window may send later, changes nothing more.
    Release(Key::W);
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(Key::W));
    EXPECT_EQ(Input::TouchCount(), 0);

    // A key that went down in the frame that lost focus is released in the next.
    Press(Key::E);
    Input::Post({.kind = Kind::FocusLost});
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::E));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::E));
}

TEST_F(InputTest, KeyAxesAreRawAtOnceAndEaseWhenSmoothed) {
    // Each case lists the keys held, then the raw Horizontal and Vertical. Two keys for one
    // direction count once (W and Up give 1, not 2), and opposite directions cancel however many
    // keys each has (Up and W against Down give 0, not 1).
    const std::vector<std::tuple<std::vector<Key>, float, float>> cases = {
        {{Key::D}, 1, 0},          {{Key::Left}, -1, 0},     {{Key::W, Key::Up}, 0, 1},
        {{Key::S, Key::D}, 1, -1}, {{Key::A, Key::D}, 0, 0}, {{Key::Up, Key::Down, Key::W}, 0, 0},
    };
    for (const auto& [keys, horizontal, vertical] : cases) {
        for (Key key : keys) Press(key);
        // Presses of different keys all land in this one frame; only repeated changes of the same
        // key are spread over several.
        Frame();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), horizontal) << Input::NameOf(keys[0]);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), vertical) << Input::NameOf(keys[0]);
        for (Key key : keys) Release(key);
        // After the last case this also leaves both axes at rest, which the smoothed checks below
        // need as their starting point.
        Settle();
    }

    // Smoothed: three units a second toward the keys, and the same back to rest.
    Press(Key::D);
    Frame(0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    Settle();
    // The exact 1 shows that easing stops at its target: four more frames from 0.3 would otherwise
    // reach 1.5.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    Release(Key::D);
    Frame(0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.7f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);

    // Turning round starts again from 0.
    Press(Key::A);
    // The axis stood at 0.7. Easing straight on would give 0.7 - 0.3 = 0.4; dropping to 0 first
    // gives -0.3.
    Frame(0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);

    // Paused game time does not stop the easing: it follows the frames' real time.
    Time::SetTimeScale(0);
    Frame(0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.6f, 1e-5f);
}

TEST_F(InputTest, MouseMovementFeedsTheLookAxesOnlyWhileTheCursorIsLocked) {
    Input::Post({.kind = Kind::MouseMove, .position = {100, 50}, .delta = {10, -20}});
    Input::Post({.kind = Kind::Wheel, .delta = {0, 2}});
    Frame();
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 50));
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Mouse Y"), 0);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 2));
    // The wheel axis works without a lock. It is a tenth of the scroll delta, so 2 reads as 0.2.
    EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.2f, 1e-6f);

    Input::SetCursorLockMode(CursorLockMode::Locked);
    // Look axes are also a tenth of the movement: (4 + 6) * 0.1 = 1 across and (-2 - 18) * 0.1 =
    // -2 up and down.
    Input::Post({.kind = Kind::MouseMove, .position = {100, 50}, .delta = {4, -2}});
    Input::Post({.kind = Kind::MouseMove, .position = {100, 50}, .delta = {6, -18}});
    Frame();
    EXPECT_EQ(Input::GetCursorLockMode(), CursorLockMode::Locked);
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 1, 1e-6f) << "a frame's movements add up";
    EXPECT_NEAR(Input::GetAxisRaw("Mouse Y"), -2, 1e-6f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);

    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0) << "movement counts in its own frame only";

    // Confined doesn't count as locked; if it did, the movement of 10 would read as 1.
    Input::SetCursorLockMode(CursorLockMode::Confined);
    Input::Post({.kind = Kind::MouseMove, .position = {100, 50}, .delta = {10, 0}});
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
}

TEST_F(InputTest, SeveralFingersKeepTheirIdsAndPhases) {
    Finger(Kind::FingerDown, 1001, {10, 10});
    Finger(Kind::FingerDown, 1002, {200, 10});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[0].fingerId, 0);
    EXPECT_EQ(Input::Touches()[1].fingerId, 1);

    Finger(Kind::FingerMove, 1002, {210, 15});
    // Both moves fall in one frame, so the delta runs from the last frame's place to the final
    // one: (220, 30) - (200, 10) = (20, 20).
    Finger(Kind::FingerMove, 1002, {220, 30});
    Frame();
    EXPECT_EQ(TouchWithId(0)->phase, Phase::Stationary);
    EXPECT_EQ(TouchWithId(1)->phase, Phase::Moved);
    EXPECT_EQ(TouchWithId(1)->position, Vector2(220, 30));
    EXPECT_EQ(TouchWithId(1)->deltaPosition, Vector2(20, 20));

    // The lift carries a position of its own, which still counts as movement: 12 - 10 = 2. Finger
    // 1001 holds id 0 through this frame, so 1003 has to take 2.
    Finger(Kind::FingerUp, 1001, {12, 10});
    Finger(Kind::FingerDown, 1003, {50, 50});
    Frame();
    EXPECT_EQ(TouchWithId(0)->phase, Phase::Ended);
    EXPECT_EQ(TouchWithId(0)->deltaPosition, Vector2(2, 0));
    ASSERT_NE(TouchWithId(2), nullptr) << "a lifted finger keeps its id for the frame it ends in";
    EXPECT_EQ(TouchWithId(2)->phase, Phase::Began);
    EXPECT_EQ(TouchWithId(1)->phase, Phase::Stationary);

    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(TouchWithId(0), nullptr);
    Finger(Kind::FingerDown, 1004, {70, 70});
    Frame();
    ASSERT_NE(TouchWithId(0), nullptr) << "the next finger takes the lowest free id";
    EXPECT_EQ(TouchWithId(0)->position, Vector2(70, 70));
    EXPECT_EQ(Input::TouchCount(), 3);
}

TEST_F(InputTest, EveryKeyHasOneNameThatReadsBack) {
    std::set<std::string_view> names;
    // Walks every value below KeyCount, so a key added without a name of its own, or whose name
    // doesn't parse, fails here.
    for (int i = 0; i < KeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        const std::string_view name = Input::NameOf(key);
        EXPECT_TRUE(names.insert(name).second) << "two keys are named " << name;
        Key parsed = Key::None;
        EXPECT_TRUE(Input::TryParseKey(name, parsed)) << name;
        EXPECT_EQ(parsed, key) << name;
    }
    // The loop above only proves that names and keys agree with each other. These pairs pin the
    // actual spellings, which scene text relies on.
    for (auto [name, key] : {std::pair{"1", Key::Digit1},
                             {"0", Key::Digit0},
                             {"Escape", Key::Escape},
                             {"LeftControl", Key::LeftControl},
                             {"Mouse1", Key::Mouse1},
                             {"F12", Key::F12}}) {
        Key parsed = Key::None;
        EXPECT_TRUE(Input::TryParseKey(name, parsed) && parsed == key) << name;
    }
    // A failed parse must leave its output alone, which the Q shows. Names must match exactly,
    // case included, and the digit keys go by "1", not "Digit1".
    Key untouched = Key::Q;
    EXPECT_FALSE(Input::TryParseKey("Spacebar", untouched));
    EXPECT_FALSE(Input::TryParseKey("space", untouched));
    EXPECT_FALSE(Input::TryParseKey("Digit1", untouched));
    EXPECT_EQ(untouched, Key::Q);
}

TEST_F(InputTest, AnUnknownAxisReadsZeroAndIsLoggedOnce) {
    LogCapture log;
    Frame();
    EXPECT_EQ(Input::GetAxis("Jump"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
    // Comparing the whole list shows that two reads, through different methods, logged one error
    // between them.
    EXPECT_EQ(log.At(LogLevel::Error), std::vector<std::string>{"there is no input axis 'Jump'"});
}

namespace {
/// Notes the frames in which its key went down, as game code reads input.
class KeyWatcher : public Component {
public:
    Key key = Key::None;
    std::vector<std::uint64_t> downFrames;
    static void Describe(Type<KeyWatcher>& type) { type.Field("key", &KeyWatcher::key); }

private:
    void OnFrame() override {
        if (Input::GetKeyDown(key)) downFrames.push_back(Time::FrameCount());
    }
};

void RegisterWatcher(TypeRegistry& registry) { registry.Component<KeyWatcher>("KeyWatcher"); }
}  // namespace

TEST(InputInTheGame, KeyFieldsReadNamesAndTheFrameTakesInputFirst) {
    TestGame game({}, RegisterWatcher);
    SceneObject& object = game.Build("- {name: Watcher, components: {KeyWatcher: {key: Space}}}");
    auto* watcher = object.GetComponent<KeyWatcher>();
    ASSERT_EQ(watcher->key, Key::Space);
    // One frame runs before the press, so the press falls between frames 1 and 2. Noting 2 proves
    // that input is taken before OnFrame runs; the other way round it would be 3. Space stays
    // held, yet frame 3 adds nothing, as GetKeyDown holds for one frame.
    game.Frames(1);
    Input::Post({.kind = Kind::KeyDown, .key = Key::Space});
    game.Frames(2);
    EXPECT_EQ(watcher->downFrames, std::vector<std::uint64_t>{2})
        << "seen in the first frame after the press";

    EXPECT_EQ(
        game.Build("- {name: Digit, components: {KeyWatcher: {key: 1}}}").GetComponent<KeyWatcher>()->key,
        Key::Digit1);
    try {
        game.Build("- name: Typo\n  components:\n    KeyWatcher: {key: Spacebar}\n");
        ADD_FAILURE() << "an unknown key name was accepted";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("test.yaml:3: 'Spacebar' is not a key"), std::string::npos)
            << error.what();
    }
}
