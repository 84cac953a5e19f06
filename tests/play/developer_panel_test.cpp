/*
 * Opens the developer panel through the pause panel and works its buttons as a player would, with
 * taps, keys or a mouse. A PlayThrough runs the game and feeds it these inputs, while the checks
 * read both the scene objects and the static state behind them, such as Time, Preferences and
 * DeveloperMode. The first test is one long session whose balances and switches carry over from
 * step to step, so its order matters. The other two start afresh and look at the cursor and at the
 * layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/render/font.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/services/preferences.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/developer_mode.h"
#include "game/app/fast_binds.h"
#include "game/app/pause.h"
#include "game/economy/currency_wallet.h"
#include "support/picture_folder.h"
#include "support/play_through.h"
#include "support/temp_folder.h"

namespace {
const std::string PanelWindow = "Developer/Panel/Window/";

// Looks the object up by name on every call, so it can still be asked after a reload has rebuilt
// the scene.
bool Shown(PlayThrough& game, const std::string& name) { return game.Find(name).ActiveInHierarchy(); }

// Reads the wallet itself; the label on the HUD is compared separately, after a frame has run.
int Money() { return MoneyWallet::Instance()->GetBalance(); }

/// Opens the pause panel and taps its version five times in quick succession.
void OpenByTheVersion(PlayThrough& game) {
    // Needs the game unpaused at the start, since this key press has to bring the pause panel up.
    game.Tap(Key::Escape);
    ASSERT_TRUE(PauseManager::IsPaused());
    for (int tap = 0; tap < 5; ++tap) game.TapOn("Pause/Panel/Window/Version");
    game.Frames(1);
}

/// Every label of the window is drawn whole in glyphs its font has.
void ExpectLabelsWhole(PlayThrough& game, const std::string& picture) {
    // Walks the window's tree with its own stack. A child that is switched off is not pushed, so
    // nothing beneath it is looked at either.
    std::vector<const SceneObject*> open{&game.Find("Developer/Panel/Window")};
    while (!open.empty()) {
        const SceneObject& object = *open.back();
        open.pop_back();
        for (const Transform* child : object.GetTransform().Children())
            if (child->Object().ActiveSelf()) open.push_back(&child->Object());
        const auto* text = object.GetComponent<Text>();
        if (!text) continue;
        EXPECT_TRUE(text->Arrange().fits) << picture << ": " << object.Name() << " is cut";
        // A line break has no glyph of its own, so it is let through without asking the font.
        for (char32_t character : text->Arrange().characters)
            EXPECT_TRUE(character == U'\n' || text->font->HasCharacter(character))
                << picture << ": " << object.Name() << " lacks U+" << std::hex << int(character);
    }
}
}  // namespace

TEST(DeveloperPanel, OpensOnQuickTapsOnTheVersionAndItsButtonsAndTheCheatKeysDoWhatTheySay) {
    // Stands outside the inner block so that it outlives the first game, and the second one starts
    // from the same saves.
    TempFolder save;
    {
        PlayThrough game({.saveFolder = save.Path()});
        game.Tap(Key::F9);
        EXPECT_EQ(Money(), 0) << "a cheat key acted before cheats were switched on";

        // Taps too far apart open nothing.
        game.Tap(Key::Escape);
        for (int tap = 0; tap < 5; ++tap) {
            game.TapOn("Pause/Panel/Window/Version");
            game.Seconds(0.8f);
        }
        EXPECT_FALSE(Shown(game, "Developer/Panel"));
        // Leaves the pause again, because OpenByTheVersion presses Escape itself and expects a
        // paused game after it.
        game.Tap(Key::Escape);

        OpenByTheVersion(game);
        ASSERT_TRUE(Shown(game, "Developer/Panel"));
        EXPECT_FALSE(PauseManager::IsPaused()) << "the game runs behind the panel";
        EXPECT_FALSE(Shown(game, "Developer/Badge"));
        EXPECT_FALSE(Shown(game, PanelWindow + "Cheats/Tick"));

        game.TapOn(PanelWindow + "Cheats");
        EXPECT_TRUE(CheatingManger::CheatingEnabled());
        EXPECT_TRUE(Shown(game, PanelWindow + "Cheats/Tick"));
        game.Tap(Key::F9);
        EXPECT_EQ(Money(), 1000);

        // From the 1000 of the cheat key: 1000 + 100 + 1000 - 100 = 2000.
        game.TapOn(PanelWindow + "Add 100");
        game.TapOn(PanelWindow + "Add 1000");
        game.TapOn(PanelWindow + "Take 100");
        EXPECT_EQ(Money(), 2000);
        game.Frames(1);
        EXPECT_EQ(game.Find("HUD/Wallets/Money/Amount").GetComponent<Text>()->GetText(), "2000");

        game.TapOn(PanelWindow + "Developer mode");
        EXPECT_TRUE(DeveloperMode::IsEnabled());
        EXPECT_TRUE(Shown(game, PanelWindow + "Developer mode/Tick"));
        EXPECT_TRUE(Shown(game, "Developer/Badge"));

        // Normal speed comes last so that the speed keys below start from 1. The scales are exact
        // as floats, so they can be compared with EXPECT_EQ.
        for (auto [button, scale] : {std::pair{"Double speed", 2.f},
                                     {"Fivefold speed", 5.f},
                                     {"Half speed", .5f},
                                     {"Normal speed", 1.f}}) {
            game.TapOn(PanelWindow + button);
            EXPECT_EQ(Time::TimeScale(), scale) << button;
        }
        // Two presses of F8 take the scale from 1 to 3, and a single F7 brings it all the way back
        // to 1.
        game.Tap(Key::F8);
        game.Tap(Key::F8);
        EXPECT_EQ(Time::TimeScale(), 3.f);
        game.Tap(Key::F7);
        EXPECT_EQ(Time::TimeScale(), 1.f);

        // A reload keeps the persistent Money and the switches, and opens the island with the panel shut.
        game.TapOn(PanelWindow + "Reload");
        // The panel going away is the sign that the reload has happened; until then the old scene
        // would answer the checks.
        ASSERT_TRUE(game.Until([&] { return !Shown(game, "Developer/Panel"); }, 5));
        game.Frames(2);
        EXPECT_EQ(Money(), 2000);
        EXPECT_TRUE(Shown(game, "Developer/Badge")) << "developer mode lives for the whole game";
        OpenByTheVersion(game);
        EXPECT_TRUE(Shown(game, PanelWindow + "Cheats/Tick")) << "the mark follows the switch after a reload";

        game.TapOn(PanelWindow + "Developer mode");
        EXPECT_FALSE(DeveloperMode::IsEnabled());
        EXPECT_FALSE(Shown(game, "Developer/Badge"));
        game.TapOn(PanelWindow + "Cheats");
        EXPECT_FALSE(Shown(game, PanelWindow + "Cheats/Tick"));
        game.Tap(Key::F9);
        EXPECT_EQ(Money(), 2000) << "the cheat key acted after cheats were switched off";

        // Makes sure the key is there first, or its absence after the wipe would prove nothing.
        ASSERT_TRUE(Preferences::HasKey("Money"));
        game.TapOn(PanelWindow + "Clear");
        EXPECT_TRUE(Shown(game, PanelWindow + "Cleared"));
        EXPECT_FALSE(Preferences::HasKey("Money"));
        EXPECT_FALSE(Preferences::HasKey("SelectedLanguage"));
        EXPECT_EQ(Money(), 2000) << "what is loaded keeps its value until it saves again";

        game.TapOn(PanelWindow + "Close");
        EXPECT_FALSE(Shown(game, "Developer/Panel"));
        // The wallet still holds 2000 here. The start below expects 0, so quitting must not write
        // the balance back.
        game.Quit();
    }
    PlayThrough again({.saveFolder = save.Path()});
    EXPECT_EQ(Money(), 0) << "a start after the wipe begins afresh";
}

TEST(DeveloperPanel, InPcModeFreesTheCursorWhileItShows) {
    PlayThrough game;
    // Tab locks the cursor for mouse look, which gives the panel something to free and later to
    // restore.
    game.Tap(Key::Tab);
    ASSERT_EQ(Input::GetCursorLockMode(), CursorLockMode::Locked);
    game.Tap(Key::Escape);
    for (int click = 0; click < 5; ++click) {
        // MoveMouse takes a distance, not a place: with the pointer at x 100 and the label at 340,
        // it moves by 240. The frame after it lets the pointer arrive before the click.
        game.MoveMouse(*game.ScreenPointOf("Pause/Panel/Window/Version") - Input::MousePosition());
        game.Frames(1);
        game.Click();
    }
    ASSERT_TRUE(Shown(game, "Developer/Panel"));
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(Input::GetCursorLockMode(), CursorLockMode::None);
    EXPECT_TRUE(Input::CursorVisible());

    game.MoveMouse(*game.ScreenPointOf(PanelWindow + "Close") - Input::MousePosition());
    game.Frames(1);
    game.Click();
    EXPECT_FALSE(Shown(game, "Developer/Panel"));
    // Closing leads straight back to play, so the lock from before the pause has to return.
    EXPECT_EQ(Input::GetCursorLockMode(), CursorLockMode::Locked);
}

TEST(DeveloperPanel, FitsSmallAndLargeScreens) {
    PictureFolder folder;
    // The screen size is an option given at the start, so each size gets a game of its own.
    for (auto [width, height] : {std::pair{854, 480}, {1280, 720}}) {
        PlayThrough game({.width = width, .height = height});
        OpenByTheVersion(game);
        // Switches on both ticks and the cleared note, as ExpectLabelsWhole passes over whatever
        // is hidden.
        game.TapOn(PanelWindow + "Developer mode");
        game.TapOn(PanelWindow + "Cheats");
        game.TapOn(PanelWindow + "Clear");
        game.Frames(1);
        const std::string picture = "developer_" + std::to_string(width) + "x" + std::to_string(height);
        const Rect window = game.Find("Developer/Panel/Window").GetComponent<RectTransform>()->ScreenRect();
        // The edges count as inside: at 854 wide, a window reaching from 0 to exactly 854 still
        // fits.
        EXPECT_GE(window.min.x, 0.f);
        EXPECT_GE(window.min.y, 0.f);
        EXPECT_LE(window.max.x, static_cast<float>(width));
        EXPECT_LE(window.max.y, static_cast<float>(height));
        ExpectLabelsWhole(game, picture);
        game.Screenshot(folder / (picture + ".png"));
    }
}
