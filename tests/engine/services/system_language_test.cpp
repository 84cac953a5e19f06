#include "engine/services/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {
/// Sets the locale variables for one case and puts back what was there.
class LocaleVariables {
public:
    LocaleVariables(const char* lcAll, const char* lcMessages, const char* lang, const char* language) {
        for (auto [name, value] : {std::pair{"LC_ALL", lcAll},
                                   {"LC_MESSAGES", lcMessages},
                                   {"LANG", lang},
                                   {"LANGUAGE", language}}) {
            const char* old = std::getenv(name);
            _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
    }
    ~LocaleVariables() {
        for (const auto& [name, value] : _saved)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};
}  // namespace

TEST(SystemLocale, ReadsTheMessagesLanguageAndCultureFromTheLocaleVariables) {
    struct Case {
        const char *lcAll, *lcMessages, *lang, *language;
        SystemLanguage expected;
        std::string culture;
    };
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
    EXPECT_FALSE(ParseLanguageName("spanish", parsed));
}
