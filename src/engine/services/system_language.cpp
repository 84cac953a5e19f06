/*
 * Works out the user's language and culture from the environment variables that govern messages.
 * One helper picks the locale, another cuts it into a lower-case language and a region, and the
 * two public queries turn those into a SystemLanguage or a name such as "pt-BR". An unset or "C"
 * locale passes through as empty strings and ends as Unknown or an empty name. The last two
 * functions convert between languages and their names.
 */
#include "engine/services/system_language.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace {
// The older codes "iw" and "in" stand beside "he" and "id". Chinese is left out because its
// variant depends on the region.
constexpr std::pair<std::string_view, SystemLanguage> Codes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi}};

// An unset variable and an empty one both read as empty, so MessagesLocale passes over either.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// The locale that governs messages, as the C library's rules pick it: LC_ALL over LC_MESSAGES over
// LANG, and the first entry of LANGUAGE's list over all three unless the locale is the plain "C" one.
std::string_view MessagesLocale() {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = Variable(name); !locale.empty()) break;
    // "C.UTF-8" counts as plain too, and a LANGUAGE list is ignored under it.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return {};
    const std::string_view list = Variable("LANGUAGE");
    // With LANG "en_US.UTF-8" and LANGUAGE "de:fr" this gives "de"; a list that is empty or starts
    // with a colon leaves the locale in force.
    if (const std::string_view first = list.substr(0, list.find(':')); !first.empty()) return first;
    return locale;
}

// Both change ASCII letters only, whatever locale the C library is set to.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// "ru_RU.UTF-8@euro" gives "ru" and "RU"; "zh_Hant_TW" gives "zh" and "Hant_TW".
std::pair<std::string, std::string> Split(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Without a separator `cut` is npos, so the whole text becomes the language and the region
    // stays empty.
    const std::size_t cut = locale.find_first_of("_-");
    std::string language, region;
    for (char c : locale.substr(0, cut)) language += Lower(c);
    if (cut != std::string_view::npos)
        for (char c : locale.substr(cut + 1)) region += c == '_' ? '-' : c;
    return {language, region};
}

SystemLanguage Chinese(std::string_view region) {
    // Searching inside the region also finds "Hant" in "Hant-TW". A bare "zh" has an empty region
    // and counts as Simplified.
    for (std::string_view traditional : {"TW", "HK", "MO", "Hant"})
        if (region.find(traditional) != std::string_view::npos) return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
}
}  // namespace

SystemLanguage SystemLocale::Language() {
    const auto [language, region] = Split(MessagesLocale());
    if (language == "zh") return Chinese(region);
    for (const auto& [code, value] : Codes)
        if (code == language) return value;
    return SystemLanguage::Unknown;
}

std::string SystemLocale::CultureName() {
    auto [language, region] = Split(MessagesLocale());
    // A bare "fr" is returned without a dash.
    if (language.empty() || region.empty()) return language;
    // Only a two-letter country is written upper case; a script such as "Latn" keeps its own.
    if (region.size() == 2) region = {Upper(region[0]), Upper(region[1])};
    // Thus "en_us" gives "en-US" and "zh_Hant_TW" gives "zh-Hant-TW".
    return language + "-" + region;
}

std::string LanguageName(SystemLanguage language) {
    for (const auto& [name, value] : EnumNames<SystemLanguage>::values)
        if (value == language) return name;
    // A value that is not in the name table comes out as its decimal number.
    return std::to_string(static_cast<int>(language));
}

bool ParseLanguageName(const std::string& name, SystemLanguage& language) {
    // The match is exact, case included; when none is found, `language` keeps its earlier value.
    for (const auto& [known, value] : EnumNames<SystemLanguage>::values)
        if (name == known) {
            language = value;
            return true;
        }
    return false;
}
