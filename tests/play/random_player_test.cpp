/*
 * Plays the game at random through its own input for a set time, watching that the player stays on
 * the island and that the scene does not grow. One seeded generator makes every choice, and even
 * supplies the seed of each game started. The main loop picks a weighted action, runs it, then
 * checks the player's position. A census taken after the first start is the yardstick for those
 * taken after each reload and restart. The first failure ends the loop, so the reported action is
 * the one that led to it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "game/interaction/input_modes.h"
#include "support/census.h"
#include "support/environment.h"
#include "support/picture_folder.h"
#include "support/play_through.h"
#include "support/temp_folder.h"

namespace {
constexpr double DefaultPlayedMinutes = 60;
constexpr const char* MinutesVariable = "STILLWATER_PLAYER_MINUTES";
constexpr double SecondsBetweenPictures = 10 * 60;
constexpr std::uint64_t DefaultSeed = 20261230;
constexpr const char* SeedVariable = "STILLWATER_PLAYER_SEED";

// The island is some 120 m across with its shore wall 8 m out in the shallows, and the pier reaches
// 81 m from the middle; the seabed inside the wall lies no deeper than the wall's foot at 6 m.
constexpr float FarthestReach = 95;
// One metre below the foot of the wall, so standing on the deepest seabed still passes.
constexpr float LowestFloor = -7;

// From 4:3 (1024 by 768) to wider than 21:9 (2560 by 1080), so that the interface is laid out in
// very different shapes.
const std::array<Vector2Int, 6> WindowSizes{
    {{1280, 720}, {854, 480}, {2560, 1080}, {1024, 768}, {1920, 1080}, {960, 720}}};
const std::array<const char*, 10> Places{"Pier",        "Fishmonger",  "Tackle shop", "Boathouse",
                                         "Gate lever",  "Crane lever", "Pump",        "Lookout",
                                         "Buoy basket", "Bell"};
const std::array<Key, 4> WalkKeys{Key::W, Key::A, Key::S, Key::D};
// F5 and F8 are left out because Reload and SpeedUp press them, and a reload has to be followed by
// its own checks.
const std::array<Key, 12> PlayKeys{Key::E, Key::Q,     Key::F,      Key::B,   Key::R,  Key::G,
                                   Key::C, Key::Space, Key::Escape, Key::Tab, Key::F7, Key::F9};

/// An hour, unless told otherwise: under an emulator an hour of play takes far too long.
double SecondsToPlay() { return 60 * PositiveNumberFromEnvironment(MinutesVariable, DefaultPlayedMinutes); }

std::uint64_t SeedToPlay() {
    const char* text = std::getenv(SeedVariable);
    // An unset or empty variable gives the default. Parsing stops at the first character that is
    // no digit, so "12x" plays seed 12.
    return text && *text ? std::strtoull(text, nullptr, 10) : DefaultSeed;
}

// False both for an object that does not exist and for one that is there but inactive, itself or
// through a parent.
bool Shows(const char* path) {
    const SceneObject* object = World::Current().Find(path);
    return object && object->ActiveInHierarchy();
}

/// A player who does whatever comes to mind, by keys, mouse and fingers, at odd sizes of the window,
/// with reloads and restarts in between; all the while the island must hold them and keep its house
/// in order.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : _random(seed) {}

    /// Plays until an hour has passed or something has gone wrong, which ends the play where it went.
    void Play() {
        Start();
        // Has to come straight after the first start, before any random action, since later counts
        // are held against it.
        _firstCensus = CountWithThePauseOpen();
        double nextPicture = 0;
        for (int action = 0; Played() < SecondsToPlay() && !::testing::Test::HasFailure(); ++action) {
            // The first picture comes at 0 s, then one at the first action after 600 s, 1200 s and
            // so on. These come on top of the pictures that the random choice takes.
            if (Played() >= nextPicture) {
                TakePicture();
                nextPicture += SecondsBetweenPictures;
            }
            const Choice& choice = Choose();
            // Puts the action's number, time and name into any failure message raised below, also
            // from inside the helpers.
            SCOPED_TRACE("action " + std::to_string(action) + " at " +
                         std::to_string(Maths::ToInt(Played())) + " s: " + choice.name);
            (this->*choice.act)();
            ++_done[choice.name];
            ExpectOnTheIsland(choice.name);
        }
        for (const auto& [name, times] : _done) std::cout << "  " << times << " times " << name << "\n";
    }

private:
    struct Choice {
        int weight;
        const char* name;
        void (RandomPlayer::*act)();
    };

    const Choice& Choose() {
        // The weights add up to 108, so idling comes up in 30 of 108 choices and a restart in
        // about one of 108. The table is static, which keeps the returned reference valid in the
        // caller.
        static const std::array<Choice, 20> choices{{
            {30, "idles", &RandomPlayer::Idle},
            {12, "walks by keys", &RandomPlayer::WalkByKeys},
            {7, "walks by the stick", &RandomPlayer::WalkByStick},
            {8, "looks", &RandomPlayer::LookAround},
            {3, "moves the mouse", &RandomPlayer::MoveTheMouse},
            {4, "drags a finger", &RandomPlayer::DragAFinger},
            {8, "taps a button", &RandomPlayer::TapAButton},
            {4, "clicks a button", &RandomPlayer::ClickAButton},
            {2, "taps anywhere", &RandomPlayer::TapAnywhere},
            {5, "chooses a slot", &RandomPlayer::ChooseASlot},
            {6, "casts and reels", &RandomPlayer::CastAndReel},
            {8, "presses a key", &RandomPlayer::PressAKey},
            {3, "pauses and resumes", &RandomPlayer::PauseAndResume},
            {2, "goes to a place", &RandomPlayer::GoToAPlace},
            {1, "speeds time up", &RandomPlayer::SpeedUp},
            {1, "resizes the window", &RandomPlayer::Resize},
            {1, "takes a picture", &RandomPlayer::TakePicture},
            {1, "reloads the scene", &RandomPlayer::Reload},
            {1, "restarts the game", &RandomPlayer::Restart},
            {1, "opens the developer panel", &RandomPlayer::OpenTheDeveloperPanel},
        }};
        std::vector<int> weights;
        for (const Choice& choice : choices) weights.push_back(choice.weight);
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        return choices[pick(_random)];
    }

    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
    // Includes both ends, unlike the float version. The argument types select the version, and a
    // mixed call such as Between(1, 2.f) is ambiguous and does not compile.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    bool Chance(float share) { return Between(0.f, 1.f) < share; }
    template <typename T, std::size_t N>
    const T& OneOf(const std::array<T, N>& all) {
        return all[static_cast<std::size_t>(Between(0, static_cast<int>(N) - 1))];
    }
    Vector2 AnyPoint() { return _game->ScreenSize() * Vector2(Between(0.f, 1.f), Between(0.f, 1.f)); }

    // Time over all games so far: the closed ones are summed in _playedBefore and the running one
    // adds its own clock. With 600 s behind and 5 s in the present game this gives 605.
    double Played() const { return _playedBefore + Time::RealTime(); }
    PlayThrough& Game() { return *_game; }

    void Start() {
        // The window size and the save folder outlive the game, so a restart carries on with both,
        // while the seed is drawn anew.
        _game = std::make_unique<PlayThrough>(PlayThrough::Options{
            .width = _size.x, .height = _size.y, .seed = _random(), .saveFolder = _save.Path()});
        SwitchCheatsOn();
    }

    /// Through the developer panel, so that the cheat keys act too.
    void SwitchCheatsOn() {
        OpenTheDeveloperPanel();
        // Gives up quietly when the panel did not open; play goes on without switching the cheats.
        if (!Shows("Developer/Panel")) return;
        // The tap is made only when no tick shows, as it would otherwise switch the cheats off.
        if (!Shows("Developer/Panel/Window/Cheats/Tick")) Game().TapOn("Developer/Panel/Window/Cheats");
        Game().TapOn("Developer/Panel/Window/Close");
    }

    void Idle() { Game().Wait(Between(0.5f, 20.f)); }

    void WalkByKeys() {
        const Key first = OneOf(WalkKeys);
        // May be the same key as the first, or the opposite one; both are meant to be survived.
        const Key second = OneOf(WalkKeys);
        Game().Press(first);
        Game().Press(second);
        if (Chance(0.3f)) Game().Tap(Key::Space);
        Game().Wait(Between(0.1f, 4.f));
        Game().Release(first);
        Game().Release(second);
        // Gives the game a frame to take in the releases before the next action.
        Game().Frames(1);
    }

    void WalkByStick() {
        const SceneObject* ring = World::Current().Find("Walking controls/Stick/Ring");
        // Without a ring in the scene the finger goes down anywhere, and the action becomes a
        // plain drag.
        const Vector2 stick = ring ? ring->GetComponent<RectTransform>()->ScreenRect().Center() : AnyPoint();
        const float angle = Between(0.f, 6.2832f);
        const Vector2 push = Between(10.f, 120.f) * Vector2(std::cos(angle), std::sin(angle));
        Game().FingerDown(1, stick);
        Game().Frames(1);
        // The push is 10 to 120 pixels long in any direction of the full circle. The finger must
        // already be down for a frame, so that press and move arrive separately.
        Game().FingerMove(1, stick + push);
        Game().Wait(Between(0.1f, 4.f));
        Game().FingerUp(1, stick + push);
        Game().Frames(1);
    }

    void LookAround() { Game().Look({Between(-400.f, 400.f), Between(-200.f, 200.f)}); }

    void MoveTheMouse() {
        for (int step = Between(1, 10); step > 0; --step) {
            Game().MoveMouse({Between(-150.f, 150.f), Between(-100.f, 100.f)});
            Game().Frames(1);
        }
    }

    void DragAFinger() {
        Vector2 at = AnyPoint();
        Game().FingerDown(2, at);
        Game().Frames(1);
        for (int step = Between(1, 12); step > 0; --step) {
            // Keeps the finger on the last pixel at most: at 1270 in a window 1280 wide, a step of
            // 30 ends at 1279 instead of 1300.
            at = glm::clamp(at + Vector2(Between(-60.f, 60.f), Between(-40.f, 40.f)), Vector2(0),
                            Game().ScreenSize() - Vector2(1));
            Game().FingerMove(2, at);
            Game().Frames(1);
        }
        Game().FingerUp(2, at);
        Game().Frames(1);
    }

    /// The middle of an interface element that takes a pointer and shows now, chosen at random.
    std::optional<Vector2> AnyButton() {
        std::vector<Vector2> shown;
        const Rect screen{Vector2(0), Game().ScreenSize()};
        for (PointerTarget* target : FindObjectsOfType<PointerTarget>()) {
            // A pointer target is reached through its component, and those without a RectTransform
            // have no place on the screen to tap.
            const auto* rect = dynamic_cast<Component&>(*target).Object().GetComponent<RectTransform>();
            if (!rect) continue;
            const Vector2 middle = rect->ScreenRect().Center();
            // The upper edge is excluded: in a window 1280 wide, a middle at x = 1280 is already
            // outside.
            if (glm::all(glm::greaterThanEqual(middle, screen.min)) &&
                glm::all(glm::lessThan(middle, screen.max)))
                shown.push_back(middle);
        }
        // The card of an ad is in the way of everything else, and a player makes for its close.
        if (const SceneObject* close = World::Current().Find("Ad card/Card/Close"); close && Chance(0.5f))
            return close->GetComponent<RectTransform>()->ScreenRect().Center();
        // Must come before the draw, which would otherwise ask for a number between 0 and -1.
        if (shown.empty()) return std::nullopt;
        return shown[static_cast<std::size_t>(Between(0, static_cast<int>(shown.size()) - 1))];
    }

    void TapAButton() {
        if (const auto at = AnyButton()) Game().TapScreen(*at);
    }

    void ClickAButton() {
        if (const auto at = AnyButton()) Game().ClickAt(*at);
    }

    void TapAnywhere() { Game().TapScreen(AnyPoint()); }

    void ChooseASlot() {
        if (Chance(0.3f)) {
            Game().Wheel(Between(-3, 3));
            return;
        }
        // Relies on the ten digit keys following one another in Key, starting with Digit0.
        Game().Tap(static_cast<Key>(static_cast<int>(Key::Digit0) + Between(0, 9)));
    }

    /// Casts, waits a little for a bite and clicks away at it, fast or slow.
    void CastAndReel() {
        Game().Tap(Key::E);
        Game().Wait(Between(0.1f, 6.f));
        const float pause = Between(0.02f, 0.5f);
        // Zero clicks is a possible draw, which leaves the cast alone.
        for (int click = Between(0, 12); click > 0; --click) {
            Game().Click();
            Game().Seconds(pause);
        }
    }

    void PressAKey() {
        const Key key = OneOf(PlayKeys);
        if (key == Key::C)
            Game().Hold(key, Between(0.1f, 2.f));
        else
            Game().Tap(key);
    }

    void PauseAndResume() {
        if (Chance(0.5f) && Shows("HUD/Pause button"))
            Game().TapOn("HUD/Pause button");
        else
            Game().Tap(Key::Escape);
        Game().Wait(Between(0.1f, 30.f));
        Game().Tap(Key::Escape);
    }

    void GoToAPlace() {
        const char* place = OneOf(Places);
        if (Chance(0.5f))
            Game().WalkTo(place, 2, 40);
        else
            Game().WalkByStickTo(place, 2, 40);
        Game().AimAt(place);
        Game().Tap(Key::E);
    }

    void SpeedUp() {
        for (int press = Between(1, 9); press > 0; --press) Game().Tap(Key::F8);
        Game().Wait(Between(1.f, 30.f));
        Game().Tap(Key::F7);
    }

    void Resize() {
        // Kept in the member, so that a later restart opens the window at this size too.
        _size = OneOf(WindowSizes);
        Game().Resize(_size.x, _size.y);
        Game().Frames(2);
    }

    void TakePicture() {
        Game().Wait(0.1f);
        // The counter runs on across reloads and restarts, so no picture overwrites an earlier
        // one.
        Game().Screenshot(_pictures / ("random_player_" + std::to_string(_pictureCount++) + ".png"));
    }

    void Reload() {
        // A reference into the present scene, which turns empty once that object is destroyed.
        // That is how the wait below knows the old scene is gone, where looking up the name again
        // could find its successor.
        const Ref<SceneObject> island = &Game().Find("Developer");
        Game().Tap(Key::F5);
        // A failure here leaves only this method; the loop in Play then sees it and stops.
        ASSERT_TRUE(Game().Until([&] { return !island; }, 2)) << "the developer key reloaded nothing";
        Game().Frames(2);
        ExpectTheFirstCensus("after a reload");
    }

    void Restart() {
        // The clock has to be read while the old game still runs, before its time is lost.
        _playedBefore += Time::RealTime();
        // The old game must be gone before Start makes the next one. Assigning alone would build
        // the new game first, with two of them on the same save folder.
        _game.reset();
        Start();
        ExpectTheFirstCensus("after a restart");
    }

    /// Five quick taps on the version of the pause panel.
    void OpenTheDeveloperPanel() {
        if (!Shows("Pause/Panel")) Game().Tap(Key::Escape);
        // Without the version on show there is nothing to tap, so callers check for themselves
        // whether the panel came up.
        if (!Shows("Pause/Panel/Window/Version")) return;
        for (int tap = 0; tap < 5; ++tap) Game().TapOn("Pause/Panel/Window/Version");
    }

    /// With no ad, no developer panel and no view in the way, in touch mode, with the pause panel open,
    /// so that the same things show each time.
    std::map<std::string, std::size_t> CountWithThePauseOpen() {
        if (World::Current().Find("Ad card")) {
            Game().Seconds(5.5f);
            Game().TapOn("Ad card/Card/Close");
        }
        // The badge serves as the sign that developer mode is on; the tap below then switches it
        // off, so that its extras are not counted.
        if (Shows("Developer/Badge")) {
            OpenTheDeveloperPanel();
            Game().TapOn("Developer/Panel/Window/Developer mode");
        }
        if (Shows("Developer/Panel")) Game().TapOn("Developer/Panel/Window/Close");
        if (Shows("HUD/View close button")) Game().TapOn("HUD/View close button");
        if (GameInputManager::IsPcInput()) Game().Tap(Key::Tab);
        // One Escape may not be enough to bring the panel up, so it gets up to three, stopping as
        // soon as the panel shows.
        for (int tap = 0; tap < 3 && !Shows("Pause/Panel"); ++tap) Game().Tap(Key::Escape);
        EXPECT_TRUE(Shows("Pause/Panel"));
        Game().Frames(1);
        // Counted before the Escape below, which is there to close the pause again so that play
        // can go on.
        auto counted = Census();
        Game().Tap(Key::Escape);
        return counted;
    }

    // Compares whole maps, so a name that is new, missing or counted differently fails, fewer
    // things as well as more.
    void ExpectTheFirstCensus(const char* when) { EXPECT_EQ(CountWithThePauseOpen(), _firstCensus) << when; }

    void ExpectOnTheIsland(const char* doing) {
        const SceneObject* body = World::Current().Find("Player/Body");
        ASSERT_NE(body, nullptr) << "no player";
        const Vector3 at = body->GetTransform().Position();
        // Comes first because an infinite height would pass the floor check below.
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << doing;
        ASSERT_GT(at.y, LowestFloor) << "fell through the floor while the player " << doing;
        // Measured level from the middle of the island, leaving height out: x = 60, z = 70 is
        // about 92 m away and passes, while 70 and 70 is about 99 m and fails.
        ASSERT_LT(glm::length(Vector2(at.x, at.z)), FarthestReach)
            << "left the island while the player " << doing;
    }

    std::mt19937_64 _random;
    // Declared before _game, so it is destroyed after it and the folder outlasts the game that
    // saves there.
    TempFolder _save;
    PictureFolder _pictures;
    int _pictureCount = 0;
    Vector2Int _size{1280, 720};
    std::unique_ptr<PlayThrough> _game;
    std::map<std::string, std::size_t> _firstCensus;
    double _playedBefore = 0;
    std::map<std::string, int> _done;
};
}  // namespace

TEST(RandomPlayer, AnHourOfRandomPlayLeavesNoErrorKeepsThePlayerOnTheIslandAndPilesNothingUp) {
    const std::uint64_t seed = SeedToPlay();
    std::cout << "random player seed " << seed << " (set " << SeedVariable << " to play it again)\n";
    // Adds the seed to each failure message from the play, next to the action's own trace.
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomPlayer(seed).Play();
}
