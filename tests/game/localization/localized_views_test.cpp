/*
 * Checks that labels, hints, language buttons, indicators and fonts show what the current language
 * calls for. Each test builds a small scene from inline YAML over in-memory files, switches the
 * language through the static LocalizationManager and reads the components back. Labels,
 * indicators and fonts follow a switch at once, with no frame in between, while a hint catches up
 * when it is next enabled.
 */
#include "game/localization/localized_views.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "engine/ui/controls.h"
#include "game/game_types.h"
#include "game/localization/font_localization.h"
#include "game/localization/language_buttons.h"
#include "game/localization/localization_manager.h"
#include "support/test_game.h"

namespace {
// The texts exist in English and Russian only, and the font preset is empty, so a component using
// it finds no font for any language. The English hint has the divider inside its own text, which
// makes it matter where a later cut falls.
TestGame::Files Content() {
    return {
        {"tables/LocalizationData.json",
         R"({"LocalizationItems": [{"Name": "jump", "Texts": {"English": "jump now", "Russian": "прыжок"}},
                                       {"Name": "hint", "Texts": {"English": "walk: | jump", "Russian": "ходить"}}]})"},
        {"fonts/labels.yaml", "FontLocalizationPreset: {localizedFonts: []}"}};
}
}  // namespace

TEST(TextLocalization, CasesWrapsAndFollowsTheLanguage) {
    TestGame game(Content(), RegisterGameTypes);
    LocalizationManager::SetLanguage(SystemLanguage::English);
    game.Build(R"(
- name: Labels
  children:
    - {name: Upper, components: {Text: {}, TextLocalization: {_itemName: jump, _isUpperCase: true, _isFirstLetterUpperCase: true}}}
    - {name: First, components: {Text: {}, TextLocalization: {_itemName: jump, _isFirstLetterUpperCase: true}}}
    - {name: Missing, components: {Text: {}, TextLocalization: {_itemName: nothing, _resultPrefix: "<", _resultPostfix: ">"}}}
    - {name: Hint, components: {Text: {text: "Keys | old"}, DesktopControlsInfoTextElement: {_itemName: hint, _divider: "|", _addSpace: true}}}
)");
    auto text = [&](const char* name) {
        return World::Current().Find(std::string("Labels/") + name)->GetComponent<Text>()->GetText();
    };
    // With both flags set, the upper case of the whole text wins over the first-letter rule.
    EXPECT_EQ(text("Upper"), "JUMP NOW");
    EXPECT_EQ(text("First"), "Jump now");
    EXPECT_EQ(text("Missing"), "<nothing>");
    // The label keeps its text up to the divider, drops "old" and gains a space and the item's
    // text: "Keys |" + " " + "walk: | jump".
    EXPECT_EQ(text("Hint"), "Keys | walk: | jump");

    LocalizationManager::SetLanguage(SystemLanguage::Russian);
    // Cyrillic letters take two bytes each in UTF-8, so a byte-wise ASCII conversion would leave
    // them small.
    EXPECT_EQ(text("Upper"), "ПРЫЖОК");
    EXPECT_EQ(text("First"), "Прыжок");
    EXPECT_EQ(text("Hint"), "Keys | walk: | jump") << "a hint reads the language when enabled only";
    SceneObject& hint = *World::Current().Find("Labels/Hint");
    // Going inactive and active enables the component again. The label now holds two dividers and
    // is cut at the second, so "walk:" survives from the English text.
    hint.SetActive(false);
    hint.SetActive(true);
    EXPECT_EQ(text("Hint"), "Keys | walk: | ходить") << "cut at the last divider";
}

TEST(LanguageButton, SetsItsLanguageAndMarksTheCurrentOne) {
    TestGame game(Content(), RegisterGameTypes);
    game.Build(R"(
- name: Row
  children:
    - name: Russian
      components:
        Button: {}
        LanguageButton: {language: Russian, button: Row/Russian, indicator: Row/Russian/Tick}
      children: [{name: Tick}]
    - name: Spanish
      components:
        LanguageIndicator: {language: Spanish, indicator: Row/Spanish/Tick}
      children: [{name: Tick}]
    - name: Font
      components:
        LocalizeTextFont: {localizationPreset: fonts/labels.yaml}
)");
    game.Frames(1);
    LocalizationManager::SetLanguage(SystemLanguage::English);
    LogCapture log;
    World::Current().Find("Row/Russian")->GetComponent<Button>()->Press();
    EXPECT_TRUE(World::Current().Find("Row/Russian/Tick")->ActiveSelf());
    EXPECT_FALSE(World::Current().Find("Row/Spanish/Tick")->ActiveSelf());
    // The press also stores the choice, with Russian saved as 1.
    EXPECT_EQ(Preferences::GetInt("SelectedLanguage"), 1);
    LocalizationManager::SetLanguage(SystemLanguage::Spanish);
    EXPECT_FALSE(World::Current().Find("Row/Russian/Tick")->ActiveSelf());
    EXPECT_TRUE(World::Current().Find("Row/Spanish/Tick")->ActiveSelf());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Cant localize font for locale Spanish! There is no suitable font!"));
}

TEST(LocalizeTextFont, TakesTheFirstSuitableFontWithItsSizesAndKeepsTheFontWhereNoneSuits) {
    TestGame::Files files = Content();
    files.merge(ShippedFiles({"fonts"}));
    TestGame game(files, RegisterGameTypes);
    LocalizationManager::SetLanguage(SystemLanguage::English);
    game.Build(R"(
- name: Label
  components:
    Text: {}
    LocalizeTextFont:
      text: Label
      useCustomSettings: true
      localizedFontDatas:
        - {suitableLocales: [English, Russian], fontAsset: fonts/Comfortaa-Bold.ttf}
        - {suitableLocales: [Russian], fontAsset: fonts/OpenSans-Bold.ttf, changeSize: true, sizeRange: [11, 18]}
        - {suitableLocales: [Russian, Ukrainian], fontAsset: fonts/OpenSans-Regular.ttf, changeSize: true, sizeRange: [9, 30]}
)");
    Text& label = *World::Current().Find("Label")->GetComponent<Text>();
    // A label without a font gives "none", so a failed lookup shows up as a mismatch and not as a
    // null dereference.
    auto fontOf = [&] { return label.font ? label.font->AssetPath() : std::string("none"); };
    EXPECT_EQ(fontOf(), "fonts/Comfortaa-Bold.ttf");

    LocalizationManager::SetLanguage(SystemLanguage::Ukrainian);
    EXPECT_EQ(fontOf(), "fonts/OpenSans-Regular.ttf");
    EXPECT_EQ(label.minSize, 9);
    EXPECT_EQ(label.maxSize, 30);

    // All three entries suit Russian. Had the second been taken, the minimum size would be 11; it
    // stays at the 9 that Ukrainian left behind.
    LocalizationManager::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(fontOf(), "fonts/Comfortaa-Bold.ttf") << "the first suitable entry, in list order";
    EXPECT_EQ(label.minSize, 9) << "an entry that does not change sizes leaves them";

    LogCapture log;
    // No entry lists Spanish: the label keeps its last font and the failure is logged.
    LocalizationManager::SetLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(fontOf(), "fonts/Comfortaa-Bold.ttf");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cant localize font for locale Spanish!"));
}
