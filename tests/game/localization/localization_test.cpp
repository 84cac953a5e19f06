/*
 * Checks how the game picks its language and finds the text for a key. The tests start a TestGame
 * on a table given as a file, fake the device's language with LocaleVariables where it matters,
 * and ask the static functions of LocalizationManager. A valid saved index decides the language;
 * otherwise the device does, with English for a language the game does not offer. The locale has
 * to be set before the first lookup, because that lookup saves its choice.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/localization/font_localization.h"
#include "game/localization/language_buttons.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localized_views.h"
#include "support/locale_variables.h"
#include "support/test_game.h"

namespace {
// An uneven table that must still load: texts listed by number or by name, an entry that is no
// object, a number without a value, a name used twice, an item without texts and one whose texts
// are a number.
const char* const Table = R"({"LocalizationItems": [
  {"Name": "Jump", "Texts": [{"Key": 10, "Value": "Jump"}, {"Key": 30, "Value": "прыжок"},
                             {"Key": 38, "Value": "стрибок"}, "junk", {"Key": 34}]},
  {"Name": "Jump", "Texts": [{"Key": 30, "Value": "second"}]},
  {"Name": "Sea", "Texts": {"English": "Sea", "Russian": "Море", "Spanish": ""}},
  {"Name": "Bare"},
  {"Name": "Odd", "Texts": 5}
]})";

TestGame::Files WithTable(const std::string& table = Table) {
    return {{"tables/LocalizationData.json", table}};
}

// Subscribe asks for an owner of the subscription; this one adds nothing to Lifetime.
struct Listener : Lifetime {};
}  // namespace

TEST(LocalizationManager, AFirstStartFollowsTheDeviceAndFallsBackToEnglish) {
    // The index is the place in the game's own list: English 0, Russian 1, Ukrainian 2, Spanish 3.
    // German is not in it, nor is Slovenian, which hr_HR maps to, so both give English and index
    // 0.
    for (auto [lang, expected, index] : {std::tuple{"ru_RU.UTF-8", SystemLanguage::Russian, 1},
                                         {"de_DE", SystemLanguage::English, 0},
                                         {"uk_UA.UTF-8", SystemLanguage::Ukrainian, 2},
                                         {"es_MX.UTF-8", SystemLanguage::Spanish, 3},
                                         {"hr_HR.UTF-8", SystemLanguage::English, 0}}) {
        LocaleVariables locale(lang);
        TestGame game(WithTable());
        EXPECT_FALSE(Preferences::HasKey("SelectedLanguage"));
        EXPECT_EQ(LocalizationManager::GetLanguage(), expected) << lang;
        // The default of -1 is no valid index, so a missing key cannot pass for English at 0.
        EXPECT_EQ(Preferences::GetInt("SelectedLanguage", -1), index) << lang << ": the first lookup saves";
    }
}

TEST(LocalizationManager, MapsDeviceLanguagesAsTheStoresDo) {
    // The device's language is reported even when the game has no texts in it: French stays French
    // here, while GetLanguage would settle on English. Four different locales give Slovenian, and
    // an unknown code gives English.
    for (auto [lang, expected] : {std::pair{"bg_BG", SystemLanguage::Slovenian},
                                  {"ro_RO", SystemLanguage::Slovenian},
                                  {"hr_HR", SystemLanguage::Slovenian},
                                  {"bs_BA", SystemLanguage::Slovenian},
                                  {"sr_RS", SystemLanguage::SerboCroatian},
                                  {"xx_XX", SystemLanguage::English},
                                  {"fr_FR", SystemLanguage::French}}) {
        LocaleVariables locale(lang);
        TestGame game;
        EXPECT_EQ(LocalizationManager::GetSystemLanguage(), expected) << lang;
    }
}

TEST(LocalizationManager, AChosenLanguageSurvivesARestartAndABadSavedIndexIsIgnored) {
    LocaleVariables locale("en_US.UTF-8");
    // Shared by the three games below and declared first, so it outlives them. The blocks end each
    // game before the next one starts on the same folder.
    TempFolder save;
    {
        TestGame game(WithTable(), {}, save.Path());
        Listener listener;
        std::vector<SystemLanguage> announced;
        int changes = 0;
        LocalizationManager::OnLanguageChangedEvent().Subscribe(listener, [&] { ++changes; });
        LocalizationManager::OnLanguageChangedToEvent().Subscribe(
            listener, [&](SystemLanguage language) { announced.push_back(language); });
        LocalizationManager::SetLanguage(SystemLanguage::Ukrainian);
        LocalizationManager::SetLanguage(SystemLanguage::Ukrainian);
        // These numbers are indexes. With four languages 0 to 3 are valid, so -1 and 4 are the
        // nearest ones outside.
        for (int ignored : {-1, 4}) LocalizationManager::SetLanguage(ignored);
        // A real language that the game does not offer is treated like a bad index: nothing
        // changes and nothing is announced.
        LocalizationManager::SetLanguage(SystemLanguage::German);
        EXPECT_EQ(changes, 2) << "setting the same language again announces it again";
        EXPECT_EQ(announced, (std::vector{SystemLanguage::Ukrainian, SystemLanguage::Ukrainian}));
        EXPECT_EQ(LocalizationManager::GetCurrentLanguageIndex(), 2);
    }
    {
        TestGame game(WithTable(), {}, save.Path());
        EXPECT_EQ(LocalizationManager::GetLanguage(), SystemLanguage::Ukrainian);
        // Written directly, because SetLanguage would refuse it; the next start then finds an
        // index outside the list.
        Preferences::SetInt("SelectedLanguage", 7);
    }
    // Russian differs from the earlier choice, Ukrainian, and from the English default, so the
    // result below can only come from asking the device again.
    LocaleVariables russian("ru_RU.UTF-8");
    TestGame game(WithTable(), {}, save.Path());
    EXPECT_EQ(LocalizationManager::GetLanguage(), SystemLanguage::Russian);
}

TEST(LocalizationManager, ALookupShowsTheKeyWhereTheTableHasNoText) {
    LocaleVariables locale("ru_RU.UTF-8");
    TestGame game(WithTable());
    EXPECT_EQ(LocalizationManager::GetText("Jump"), "прыжок") << "the first of two items wins";
    EXPECT_EQ(LocalizationManager::GetText("Sea"), "Море") << "languages by name";
    EXPECT_EQ(LocalizationManager::GetText("  "), "  ");
    EXPECT_EQ(LocalizationManager::GetText("Bare"), "Bare");
    EXPECT_EQ(LocalizationManager::GetText("Odd"), "Odd");
    EXPECT_EQ(LocalizationManager::GetText("Missing", false), "Missing");
    LocalizationManager::SetLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(LocalizationManager::GetText("Sea"), "") << "an empty text stays empty";
    EXPECT_EQ(LocalizationManager::GetText("Jump"), "Jump") << "no fallback to English";
    // Both items named Jump stay in the table, as do those without usable texts; it is the lookup
    // that picks the first match.
    EXPECT_EQ(LocalizationManager::LocalizationItems().size(), 5u);
}

TEST(LocalizationManager, ATextUnderANumberThatNamesNoLanguageIsLeftOut) {
    // 4294967326 is 2^32 + 30, and cut to 32 bits it becomes 30, the number of Russian. The last
    // key is 2^64 - 1, which would become -1. The range has to be checked before a key is
    // narrowed, or a text would land under the wrong language.
    const auto table = LocalizationData::Parse(R"({"LocalizationItems": [{"Name": "Jump", "Texts": [
        {"Key": 10, "Value": "Jump"}, {"Key": 44, "Value": "past the last"}, {"Key": -1, "Value": "below"},
        {"Key": 4294967326, "Value": "wraps onto Russian"}, {"Key": 18446744073709551615, "Value": "huge"}]}]})");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->LocalizationItems.at(0).Texts,
              (std::map<SystemLanguage, std::string>{{SystemLanguage::English, "Jump"}}));
}

TEST(LocalizationManager, AMissingKeyLogsEachTimeAndADamagedTableActsAsNone) {
    // Captures across all the games below, so the total at the end covers every one of them.
    LogCapture log;
    {
        TestGame game(WithTable());
        LocalizationManager::GetText("Missing");
        LocalizationManager::GetText("Missing");
    }
    // An unfinished text, a list in place of the object and an item without a name each make the
    // whole table unusable, whereas odd texts cost only themselves.
    for (const char* damaged :
         {"{\"LocalizationItems\": [", "[1, 2]", "{\"LocalizationItems\": [{\"Texts\": []}]}"}) {
        TestGame game(WithTable(damaged));
        EXPECT_EQ(LocalizationManager::GetText("Jump"), "Jump") << damaged;
    }
    // An empty or blank file counts as no table and logs no error.
    for (const char* empty : {"", "  \n"}) {
        TestGame game(WithTable(empty));
        EXPECT_EQ(LocalizationManager::GetText("Jump"), "Jump");
    }
    const auto lines = log.At(LogLevel::Error);
    // Two for the missing key and one for each damaged table: 2 + 3 = 5. Looking up Jump after a
    // failed load adds no error of its own.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Localization Item with name Missing not found!");
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_NE(lines[2].find("tables/LocalizationData.json: not a text table"), std::string::npos) << lines[2];
}

TEST(LocalizationManager, TheShippedTableHasEveryKeyInAllFourLanguages) {
    std::ifstream file(STILLWATER_ASSETS_DIR "/tables/LocalizationData.json");
    TestGame game(WithTable(std::string(std::istreambuf_iterator<char>(file), {})));
    // A file that could not be opened reads as an empty text and gives no items. Without this
    // check the loop would then pass with nothing to look at.
    ASSERT_FALSE(LocalizationManager::LocalizationItems().empty());
    for (const TextItem& item : LocalizationManager::LocalizationItems())
        for (SystemLanguage language : LocalizationManager::LanguageList) {
            const auto text = item.Texts.find(language);
            // An empty text counts as missing here, because a lookup would return it as it is
            // instead of the key.
            EXPECT_TRUE(text != item.Texts.end() && !text->second.empty())
                << item.Name << " in " << LanguageName(language);
        }
}
