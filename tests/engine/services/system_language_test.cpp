/*
 * Checks how the locale variables become a language and a culture name, and how language values
 * turn into names and back, with one table of variable sets and a few direct calls.
 */
#include "engine/services/system_language.h"

#include <gtest/gtest.h>

#include <string>

#include "support/locale_variables.h"

TEST(SystemLocale, ReadsTheMessagesLanguageAndCultureFromTheLocaleVariables) {
    struct Case {
        const char *lcAll, *lcMessages, *lang, *language;
        SystemLanguage expected;
        std::string culture;
    };
    // The rows fix the precedence: lcAll beats lcMessages, which beats lang, and an empty value is
    // passed over like a missing one. The first entry of language overrides lang, so "ru:en" over
    // de_DE gives Russian with the bare culture "ru", but it has no effect when the locale is C.
    // An unrecognised xx_YY still yields a culture name.
    const Case cases[] = {
        {nullptr, nullptr, "ru_RU.UTF-8", nullptr, SystemLanguage::Russian, "ru-RU"},
        {nullptr, nullptr, "de_DE", nullptr, SystemLanguage::German, "de-DE"},
        {nullptr, nullptr, "uk_UA.UTF-8", "", SystemLanguage::Ukrainian, "uk-UA"},
        {"es_ES.UTF-8", "en_GB.UTF-8", "de_DE", nullptr, SystemLanguage::Spanish, "es-ES"},
        {"", "en_GB.UTF-8", "de_DE", nullptr, SystemLanguage::English, "en-GB"},
        {nullptr, nullptr, "de_DE.UTF-8", "ru:en", SystemLanguage::Russian, "ru"},
        {nullptr, nullptr, "C.UTF-8", "ru", SystemLanguage::Unknown, ""},
        {nullptr, nullptr, nullptr, nullptr, SystemLanguage::Unknown, ""},
        {nullptr, nullptr, "sr_RS@latin", nullptr, SystemLanguage::SerboCroatian, "sr-RS"},
        {nullptr, nullptr, "zh_TW.UTF-8", nullptr, SystemLanguage::ChineseTraditional, "zh-TW"},
        {nullptr, nullptr, "zh_CN.UTF-8", nullptr, SystemLanguage::ChineseSimplified, "zh-CN"},
        {nullptr, nullptr, "xx_YY", nullptr, SystemLanguage::Unknown, "xx-YY"},
    };
    for (const Case& c : cases) {
        LocaleVariables variables(c.lcAll, c.lcMessages, c.lang, c.language);
        const std::string shown = c.lang ? c.lang : "none";
        EXPECT_EQ(SystemLocale::Language(), c.expected) << shown;
        EXPECT_EQ(SystemLocale::CultureName(), c.culture) << shown;
    }
}

TEST(SystemLocale, NamesLanguagesByTheirNumbering) {
    EXPECT_EQ(LanguageName(SystemLanguage::Ukrainian), "Ukrainian");
    EXPECT_EQ(LanguageName(static_cast<SystemLanguage>(77)), "77");
    SystemLanguage parsed{};
    EXPECT_TRUE(ParseLanguageName("Spanish", parsed));
    EXPECT_EQ(parsed, SystemLanguage::Spanish);
    // The lookup is case-sensitive.
    EXPECT_FALSE(ParseLanguageName("spanish", parsed));
}
