/*
 * Opens the pause panel by key and by button and checks what it does to time, sound, cursor and
 * settings. Sliders are moved by a simulated finger over real screen rectangles, and the results
 * are read back from the settings, the mixer and, after a restart, the sliders. A separate walk
 * through the panel's objects checks the layout at several screen sizes. A new game begins in
 * touch mode; Tab switches between touch and mouse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/pause.h"
#include "game/app/settings_manager.h"
#include "support/picture_folder.h"
#include "support/play_through.h"
#include "support/screen_rects.h"
#include "support/temp_folder.h"

namespace {
constexpr const char* Panel = "Pause/Panel";
// The slider paths stop at the object that holds the Slider; DragSlider adds the handle's path
// below it.
constexpr const char* SensitivitySlider = "Pause/Panel/Window/Settings/Sensitivity/Slider";
constexpr const char* VolumeSlider = "Pause/Panel/Window/Settings/Volume/Slider";

// Asks the whole chain of parents, so a part counts as hidden when the panel above it is closed.
bool Shown(PlayThrough& game, const char* name) { return game.Find(name).ActiveInHierarchy(); }

Rect ScreenRectOf(PlayThrough& game, const std::string& name) {
    return game.Find(name).GetComponent<RectTransform>()->ScreenRect();
}

float SliderValue(PlayThrough& game, const char* slider) {
    return game.Find(slider).GetComponent<Slider>()->GetValue();
}

/// A finger takes the slider's handle and drags it to a share of the way along the slider.
void DragSlider(PlayThrough& game, const char* slider, float share) {
    // The share is measured along the handle's area, the stretch its centre can travel, not along
    // the slider's full width. Share 0 is its left end and 1 its right.
    const Rect track = ScreenRectOf(game, std::string(slider) + "/Handle area");
    const Vector2 from = ScreenRectOf(game, std::string(slider) + "/Handle area/Handle").Center();
    const Vector2 to{track.min.x + share * track.Width(), track.Center().y};
    game.FingerDown(1, from);
    game.Frames(1);
    // Eight moves with a frame after each, so the slider follows a drag and not one jump. The last
    // step is 8/8, which puts the finger exactly on the target before it lifts.
    for (int step = 1; step <= 8; ++step) {
        game.FingerMove(1, from + (to - from) * (static_cast<float>(step) / 8.f));
        game.Frames(1);
    }
    game.FingerUp(1, to);
    game.Frames(1);
}

// The view's compass direction in degrees from -180 to 180, leaving out its pitch: 0 looks along
// +z and 90 along +x.
float Heading(const PlayThrough& game) {
    const Vector3 forward = game.View().GetTransform().Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

/// Whether a sound of the island plays this clip now.
bool Playing(const std::string& clip) {
    // Sources are matched by the clip they hold, so the caller needs no knowledge of which object
    // plays the sound.
    const auto wanted = Resources::Find<AudioClip>(clip);
    const auto sources = World::Current().FindObjectsOfType<AudioSource>();
    return std::any_of(sources.begin(), sources.end(), [&](const AudioSource* source) {
        return source->clip == wanted && source->IsPlaying();
    });
}

float MasterDecibels() {
    // Starts at 1 and not 0, so that a value never written could not pass for the 0 dB of full
    // volume.
    float decibels = 1;
    Resources::Find<AudioMixerGroup>("audio/master.yaml")->GetFloat("MasterVolume", decibels);
    return decibels;
}

// Direct children only. Their own flag is enough, as the parent is on screen when this is used.
std::vector<const SceneObject*> ShownChildren(PlayThrough& game, const std::string& parent) {
    std::vector<const SceneObject*> shown;
    for (const Transform* child : game.Find(parent).GetTransform().Children())
        if (child->Object().ActiveSelf()) shown.push_back(&child->Object());
    return shown;
}

Rect RectOf(const SceneObject& object) { return object.GetComponent<RectTransform>()->ScreenRect(); }

/// The window fits the screen; everything shown lies inside it, each label fits its own place within
/// its parent, and the window's parts and the settings' rows keep clear of each other.
void ExpectTidy(PlayThrough& game, const std::string& picture) {
    // The panel must be open and laid out when this runs, because it measures rectangles on the
    // screen.
    const std::string window = "Pause/Panel/Window";
    const Vector2 screen = game.ScreenSize();
    EXPECT_TRUE(Inside(ScreenRectOf(game, window), {Vector2(0), screen}))
        << picture << ": the window is cut off";
    // Walks the tree with a stack in place of recursion. A hidden child is never pushed, so
    // nothing beneath it is measured either, which leaves out the controls list of the other mode.
    std::vector<const SceneObject*> open{&game.Find(window)};
    while (!open.empty()) {
        const SceneObject& object = *open.back();
        open.pop_back();
        for (const Transform* child : object.GetTransform().Children())
            if (child->Object().ActiveSelf()) open.push_back(&child->Object());
        EXPECT_TRUE(Inside(RectOf(object), ScreenRectOf(game, window))) << picture << ": " << object.Name();
        // Two separate conditions: the text must fit its own rectangle, and that rectangle must
        // lie within its parent's. A label can pass one and fail the other.
        if (const auto* text = object.GetComponent<Text>()) {
            EXPECT_TRUE(text->Arrange().fits) << picture << ": " << object.Name() << " does not fit";
            EXPECT_TRUE(Inside(RectOf(object), RectOf(object.GetTransform().Parent()->Object())))
                << picture << ": " << object.Name() << " leaves its place";
        }
    }
    // Overlap is checked only between children of the same parent, since a part naturally covers
    // the ground of the one it lies in.
    for (const std::string& parent : {window, window + "/Settings", window + "/Controls"}) {
        const auto parts = ShownChildren(game, parent);
        // Starting b at a + 1 takes each pair once and never sets a part against itself.
        for (std::size_t a = 0; a < parts.size(); ++a)
            for (std::size_t b = a + 1; b < parts.size(); ++b)
                EXPECT_FALSE(Overlap(RectOf(*parts[a]), RectOf(*parts[b])))
                    << picture << ": " << parts[a]->Name() << " and " << parts[b]->Name() << " overlap";
    }
}
}  // namespace

// The first game ends with both sliders moved off the values the reset gave them; the second, on
// the same folder, must show the moved values.
TEST(PausePanel, PausesByKeyAndByButtonStandsTimeStillWhileItsSlidersAnswerAndKeepsThemAfterARestart) {
    TempFolder save;
    {
        PlayThrough game({.saveFolder = save.Path()});
        EXPECT_FALSE(Shown(game, Panel));
        EXPECT_FALSE(PauseManager::IsPaused());

        // Esc opens the panel: time stands still, and a finger on the look area no longer turns the view.
        game.Tap(Key::Escape);
        ASSERT_TRUE(Shown(game, Panel));
        EXPECT_EQ(Time::TimeScale(), 0.f);
        EXPECT_TRUE(Playing("sounds/ui/panel_open.wav")) << "heard while time stands still";
        EXPECT_TRUE(Shown(game, "Pause/Panel/Window/No connection")) << "the game plays offline";
        // rfind with position 0 can match only at the very start, so this asks for the prefix and
        // leaves the number after it open.
        EXPECT_EQ(game.Find("Pause/Panel/Window/Version").GetComponent<Text>()->GetText().rfind("v.", 0), 0u);
        // Noted after the panel opened. At a time scale of 0 nothing is added to it, so it can
        // later be compared for exact equality although the drag runs several frames.
        const double paused = Time::GameTime();
        const float heading = Heading(game);
        // The swipe must be swallowed while paused; the heading noted above shows whether the view
        // turned.
        game.Look({300, 0});
        DragSlider(game, SensitivitySlider, 0.8f);
        // The slider runs from 0.1 to 3.0, a span of 2.9, so a share of 0.8 gives 0.1 + 2.32 =
        // 2.42. The tolerance allows for the finger landing between pixels.
        EXPECT_NEAR(SettingsManager::Sensitivity(), 0.1f + 0.8f * 2.9f, 0.05f);
        EXPECT_EQ(Time::GameTime(), paused) << "the slider answered while game time stood still";
        EXPECT_NEAR(Heading(game), heading, 0.01f);

        game.Tap(Key::Escape);
        EXPECT_FALSE(Shown(game, Panel));
        EXPECT_TRUE(Playing("sounds/ui/panel_close.wav"));
        game.Seconds(0.5f);
        EXPECT_GT(Time::GameTime(), paused) << "time runs again";

        // The pause button opens it too; the volume answers at once, and a reset brings both back to 1.
        game.TapOn("Pause button");
        ASSERT_TRUE(Shown(game, Panel));
        DragSlider(game, VolumeSlider, 0.25f);
        EXPECT_NEAR(SettingsManager::Volume(), 0.25f, 0.02f);
        // Loudness in decibels is 20 times the base-10 logarithm of the volume: 0.25 gives about
        // -12 dB and 1 gives 0 dB. It is worked out from the volume actually set, so the drag's
        // small error does not count twice.
        EXPECT_NEAR(MasterDecibels(), 20 * std::log10(SettingsManager::Volume()), 0.01f);
        game.TapOn("Pause/Panel/Window/Settings/Reset");
        EXPECT_EQ(SettingsManager::Sensitivity(), 1.f);
        EXPECT_EQ(SettingsManager::Volume(), 1.f);
        // The sliders are read as well as the settings, because a reset must also move the handles
        // of a panel that is already open.
        EXPECT_EQ(SliderValue(game, SensitivitySlider), 1.f);
        EXPECT_EQ(SliderValue(game, VolumeSlider), 1.f);
        EXPECT_EQ(MasterDecibels(), 0.f);

        DragSlider(game, SensitivitySlider, 0.3f);
        DragSlider(game, VolumeSlider, 0.6f);
        game.TapOn("Pause/Panel/Window/Close");
        EXPECT_FALSE(Shown(game, Panel));
        EXPECT_EQ(Time::TimeScale(), 1.f);
    }

    // Made after the first game's scope has closed, so these values can only come from the save
    // folder.
    PlayThrough again({.saveFolder = save.Path()});
    again.TapOn("Pause button");
    ASSERT_TRUE(Shown(again, Panel));
    EXPECT_NEAR(SliderValue(again, SensitivitySlider), 0.1f + 0.3f * 2.9f, 0.05f);
    EXPECT_NEAR(SliderValue(again, VolumeSlider), 0.6f, 0.02f);
    // Heard without touching the slider: the saved volume has to reach the mixer too, not just the
    // panel.
    EXPECT_NEAR(MasterDecibels(), 20 * std::log10(SettingsManager::Volume()), 0.01f);
}

TEST(PausePanel, InPcModeEscFreesTheCursorShowsTheKeysAndAClickOnCloseLocksItAgain) {
    PlayThrough game;
    game.Tap(Key::Tab);
    ASSERT_EQ(Input::GetCursorLockMode(), CursorLockMode::Locked);
    game.Tap(Key::Escape);
    ASSERT_TRUE(Shown(game, Panel));
    EXPECT_EQ(Input::GetCursorLockMode(), CursorLockMode::None);
    EXPECT_TRUE(Input::CursorVisible());
    EXPECT_TRUE(Shown(game, "Pause/Panel/Window/Controls/Keys"));
    EXPECT_FALSE(Shown(game, "Pause/Panel/Window/Controls/Touch"));

    // MoveMouse takes a distance, not a place, so the way from the present cursor position to the
    // button is worked out first. The frame after it lets the button notice the pointer before the
    // click.
    game.MoveMouse(*game.ScreenPointOf("Pause/Panel/Window/Close") - Input::MousePosition());
    game.Frames(1);
    game.Click();
    EXPECT_FALSE(Shown(game, Panel));
    EXPECT_EQ(Input::GetCursorLockMode(), CursorLockMode::Locked);
    EXPECT_FALSE(Input::CursorVisible());
}

TEST(PausePanel, StaysTidyFromSmallToWideScreensInBothModes) {
    PictureFolder folder;
    // Two screens of about 16:9, one of them small, then a narrow 4:3 and a wide 21:9.
    for (auto [width, height] : {std::pair{1280, 720}, {854, 480}, {960, 720}, {1680, 720}}) {
        PlayThrough game({.width = width, .height = height});
        // The name only labels the picture; the mode itself comes from the Tab at the end of each
        // pass. The pause is closed before that, so the next Escape opens the panel afresh in the
        // other mode.
        for (const char* mode : {"touch", "pc"}) {
            game.Tap(Key::Escape);
            game.Frames(1);
            const std::string picture =
                "pause_" + std::to_string(width) + "x" + std::to_string(height) + "_" + mode;
            ASSERT_TRUE(Shown(game, Panel)) << picture;
            ExpectTidy(game, picture);
            game.Screenshot(folder / (picture + ".png"));
            game.Tap(Key::Escape);
            game.Tap(Key::Tab);
        }
    }
}
