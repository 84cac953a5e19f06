/*
 * Starts the game in a chosen language and checks that the labels on screen are translated,
 * drawable and not cut. The language is either written into the save folder before the game opens
 * it or picked with a button on the pause panel. Label checks cover only what is shown at that
 * moment, so the long test opens one view after another and repeats them in each. The other tests
 * follow a change of language through to a restart and to a painted sign in the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/content/resources.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/fishing/luck_meter.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localized_views.h"
#include "support/picture_folder.h"
#include "support/play_through.h"
#include "support/temp_folder.h"

namespace {
/// The label shows the key's text: written in the table for the language, in the font's glyphs and
/// whole in its rectangle.
void ExpectReads(const Text& label, const std::string& key, SystemLanguage language) {
    // Adds the language and key to each failure below, since the same checks run for many labels.
    SCOPED_TRACE(LanguageName(language) + ": " + key);
    const auto& items = LocalizationManager::LocalizationItems();
    // Asks the table itself and not the label, so a missing translation fails even when the label
    // shows some text in its place.
    const bool translated = std::any_of(items.begin(), items.end(), [&](const TextItem& item) {
        return item.Name == key && item.Texts.contains(language);
    });
    EXPECT_TRUE(translated) << "a bare key";
    // Glyphs belong to characters, not bytes: a Cyrillic letter takes two bytes in UTF-8 and must
    // be looked up as one code point.
    std::u32string characters;
    DecodeUtf8(label.GetText(), characters);
    // A line break is laid out, not drawn, so it needs no glyph.
    for (char32_t character : characters)
        if (character != U'\n') {
            EXPECT_TRUE(label.font->HasCharacter(character)) << "no glyph U+" << std::hex << int(character);
        }
    EXPECT_TRUE(label.Arrange().fits) << label.GetText() << " is cut";
}

/// Every shown label that follows the language.
void ExpectLabelsRead(SystemLanguage language) {
    // Hidden labels are passed over, so a panel has to be open when this is called. What it finds
    // depends on the mode and the view.
    for (TextLocalization* localized : FindObjectsOfType<TextLocalization>()) {
        const Text* label = localized->TextComponent();
        if (label && label->IsActiveAndEnabled()) ExpectReads(*label, localized->_itemName, language);
    }
}

/// Each level that the luck meter can name after a cast, shown in turn on its label.
void ExpectLuckLevelsRead(PlayThrough& game, SystemLanguage language) {
    // The levels come from the meter's own list, so a level added there is checked without a
    // change here. Casting until each one turned up would depend on the game's course.
    const auto* meter = game.Find("Fishing HUD/Luck and buttons/Luck").GetComponent<IdleLuckStartFishingUi>();
    Text& label = *meter->luckText;
    // The label is the live one on the HUD, so its text is put back at the end for the checks and
    // pictures that follow.
    const std::string before = label.GetText();
    for (const IdleLuckLevel& level : meter->effectLevels) {
        label.SetText(LocalizationManager::GetText(level.Title));
        ExpectReads(label, level.Title, language);
    }
    label.SetText(before);
}

// The index is a place in LocalizationManager::LanguageList, not a SystemLanguage value. It must
// be flushed before the PlayThrough on the same folder is made, since the game takes its language
// from there as it starts.
void StartIn(const std::filesystem::path& save, int languageIndex) {
    auto store = PreferencesStore::Open(save);
    store->SetInt(LocalizationManager::_saveKey, languageIndex);
    store->Flush();
}
}  // namespace

TEST(Languages, EveryLabelOnTheHudThePauseTheDeveloperPanelAndTheAdCardReadsWholeInAllFourLanguages) {
    const PictureFolder folder;
    for (int index = 0; index < 4; ++index) {
        const SystemLanguage language = LocalizationManager::LanguageList[index];
        const std::string name = LanguageName(language);
        // A new folder for each language, so nothing done in one round, such as the wipe or the
        // ad, carries into the next.
        TempFolder save;
        StartIn(save.Path(), index);
        PlayThrough game({.saveFolder = save.Path()});
        // Stops at once if the saved index was not taken up; the checks below would otherwise test
        // the wrong language.
        ASSERT_EQ(LocalizationManager::GetLanguage(), language);
        game.Frames(2);
        ExpectLabelsRead(language);
        ExpectLuckLevelsRead(game, language);
        game.Screenshot(folder / ("language_" + name + "_touch.png"));
        game.Tap(Key::Tab);
        game.Frames(2);
        ExpectLabelsRead(language);
        game.Screenshot(folder / ("language_" + name + "_keys.png"));
        game.Tap(Key::Escape);
        game.Frames(2);
        ExpectLabelsRead(language);
        game.Screenshot(folder / ("language_" + name + "_pause_keys.png"));
        // Closes the pause, goes back to touch and opens the pause again. The panel's labels
        // differ between the modes, so it is read once in each.
        game.Tap(Key::Escape);
        game.Tap(Key::Tab);
        game.Tap(Key::Escape);
        game.Frames(2);
        ExpectLabelsRead(language);
        game.Screenshot(folder / ("language_" + name + "_pause_touch.png"));

        // The developer panel, its badge and its note after a wipe; the wipe leaves the language chosen.
        for (int tap = 0; tap < 5; ++tap) game.TapOn("Pause/Panel/Window/Version");
        // Five taps on the version line bring up the developer panel, whose buttons share this
        // path.
        const std::string developer = "Developer/Panel/Window/";
        game.TapOn(developer + "Developer mode");
        game.TapOn(developer + "Clear");
        game.Frames(2);
        ASSERT_TRUE(game.Find("Developer/Badge").ActiveInHierarchy());
        ExpectLabelsRead(language);
        game.Screenshot(folder / ("language_" + name + "_developer.png"));
        game.TapOn(developer + "Developer mode");
        game.TapOn(developer + "Close");

        // The rewarded ad loads for a few seconds, then its card shows over the game.
        game.Seconds(3.5f);
        game.TapOn("Rewarded ad/Button");
        // The card is not in the world until the ad shows, and it is gone again once closed. Both
        // waits therefore ask the world for null or not null instead of looking at whether the
        // card is active.
        ASSERT_TRUE(game.Until([] { return World::Current().Find("Ad card") != nullptr; }, 1));
        game.Frames(2);
        ExpectLabelsRead(language);
        game.Screenshot(folder / ("language_" + name + "_ad.png"));
        // Indices 0 to 2 end their game here with the card still up; index 3 goes on to close it
        // and reach the cooling button.
        if (index != 3) continue;  // one wait for the close button is enough

        game.Seconds(5.5f);
        game.Frames(2);
        ExpectLabelsRead(language);
        game.TapOn("Ad card/Card/Close");
        ASSERT_TRUE(game.Until([] { return World::Current().Find("Ad card") == nullptr; }, 1));
        EXPECT_TRUE(game.Find("Ads/Rewarded ad/Cooling").ActiveSelf()) << "the button cools down";
        game.Frames(2);
        ExpectLabelsRead(language);
        game.Screenshot(folder / ("language_" + name + "_cooling.png"));
    }
}

// The first game changes the language by hand; the second gets it from the save folder alone.
// Between them they show that the choice acts at once and is kept.
TEST(Languages, APauseButtonChangesTheLanguageAtOnceAndForTheNextStart) {
    TempFolder save;
    {
        PlayThrough game({.saveFolder = save.Path()});
        game.Tap(Key::Escape);
        game.Frames(2);
        const std::string row = "Pause/Panel/Window/Settings/Languages/";
        EXPECT_TRUE(game.Find(row + "English/Tick").ActiveSelf()) << "a fresh start under English";
        game.TapOn(row + "Ukrainian");
        game.Frames(1);
        EXPECT_TRUE(game.Find(row + "Ukrainian/Tick").ActiveSelf());
        EXPECT_FALSE(game.Find(row + "English/Tick").ActiveSelf());
        // The title was already on screen when the button was tapped, so an open label must change
        // its text in place.
        EXPECT_EQ(game.Find("Pause/Panel/Window/Title").GetComponent<Text>()->GetText(), "Пауза");
        game.Quit();
    }
    PlayThrough game({.saveFolder = save.Path()});
    EXPECT_EQ(LocalizationManager::GetLanguage(), SystemLanguage::Ukrainian);
    // A label outside the pause panel, read without opening anything: the saved choice reaches the
    // HUD from the start.
    EXPECT_EQ(game.Find("Walking controls/Jump button/Label").GetComponent<Text>()->GetText(), "Стрибок");
}

TEST(Languages, TheFishmongersBoardIsPaintedInTheChosenLanguage) {
    const PictureFolder folder;
    TempFolder save;
    // Index 1 is Russian, as the sprite expected below shows.
    StartIn(save.Path(), 1);
    PlayThrough game({.saveFolder = save.Path()});
    // Looks the sign up afresh on each call, so the second comparison sees the sprite that the
    // change of language put there.
    const auto board = [&] { return game.Find("Fishmonger/Sign").GetComponent<Image>()->sprite; };
    EXPECT_EQ(board(), Resources::Find<Texture>("sprites/signs/fish_ru.png"));
    // Down the pier and on toward the stall, which faces its root, to a few steps short of the counter.
    ASSERT_TRUE(game.WalkTo("Pier", 3));
    ASSERT_TRUE(game.WalkAlong({{0, 1.2f, -54.54f}, {-5.2f, 1.2f, -50.8f}}));
    ASSERT_TRUE(game.AimAt("Fishmonger/Sign"));
    game.Frames(2);
    game.Screenshot(folder / "language_Russian_fishmonger.png");

    game.Tap(Key::Escape);
    game.TapOn("Pause/Panel/Window/Settings/Languages/Spanish");
    game.Tap(Key::Escape);
    EXPECT_EQ(board(), Resources::Find<Texture>("sprites/signs/fish_es.png")) << "the board follows at once";
    game.Frames(2);
    game.Screenshot(folder / "language_Spanish_fishmonger.png");
}
