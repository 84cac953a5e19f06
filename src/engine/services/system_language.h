#pragma once

#include <string>
#include <utility>

/// The languages a device may report, numbered as the text table numbers them.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Hindi = 42,
    Unknown = 43,
};

template <typename E>
struct EnumNames;

template <>
struct EnumNames<SystemLanguage> {
    static constexpr std::pair<const char*, SystemLanguage> values[] = {
        {"Afrikaans", SystemLanguage::Afrikaans},
        {"Arabic", SystemLanguage::Arabic},
        {"Basque", SystemLanguage::Basque},
        {"Belarusian", SystemLanguage::Belarusian},
        {"Bulgarian", SystemLanguage::Bulgarian},
        {"Catalan", SystemLanguage::Catalan},
        {"Chinese", SystemLanguage::Chinese},
        {"Czech", SystemLanguage::Czech},
        {"Danish", SystemLanguage::Danish},
        {"Dutch", SystemLanguage::Dutch},
        {"English", SystemLanguage::English},
        {"Estonian", SystemLanguage::Estonian},
        {"Faroese", SystemLanguage::Faroese},
        {"Finnish", SystemLanguage::Finnish},
        {"French", SystemLanguage::French},
        {"German", SystemLanguage::German},
        {"Greek", SystemLanguage::Greek},
        {"Hebrew", SystemLanguage::Hebrew},
        {"Hungarian", SystemLanguage::Hungarian},
        {"Icelandic", SystemLanguage::Icelandic},
        {"Indonesian", SystemLanguage::Indonesian},
        {"Italian", SystemLanguage::Italian},
        {"Japanese", SystemLanguage::Japanese},
        {"Korean", SystemLanguage::Korean},
        {"Latvian", SystemLanguage::Latvian},
        {"Lithuanian", SystemLanguage::Lithuanian},
        {"Norwegian", SystemLanguage::Norwegian},
        {"Polish", SystemLanguage::Polish},
        {"Portuguese", SystemLanguage::Portuguese},
        {"Romanian", SystemLanguage::Romanian},
        {"Russian", SystemLanguage::Russian},
        {"SerboCroatian", SystemLanguage::SerboCroatian},
        {"Slovak", SystemLanguage::Slovak},
        {"Slovenian", SystemLanguage::Slovenian},
        {"Spanish", SystemLanguage::Spanish},
        {"Swedish", SystemLanguage::Swedish},
        {"Thai", SystemLanguage::Thai},
        {"Turkish", SystemLanguage::Turkish},
        {"Ukrainian", SystemLanguage::Ukrainian},
        {"Vietnamese", SystemLanguage::Vietnamese},
        {"ChineseSimplified", SystemLanguage::ChineseSimplified},
        {"ChineseTraditional", SystemLanguage::ChineseTraditional},
        {"Hindi", SystemLanguage::Hindi},
        {"Unknown", SystemLanguage::Unknown}};
};

/// What the user's locale settings say about the language of the interface.
class SystemLocale {
public:
    /// The language of the user's messages, Unknown when the settings name none we know.
    static SystemLanguage Language();
    /// The culture name, such as "ru-RU" or "sr"; empty when the settings name no language.
    static std::string CultureName();
};

/// The language's name in the numbering above ("Russian"), or its number for one outside it.
std::string LanguageName(SystemLanguage language);
/// The language of that name in the numbering above, or false.
bool ParseLanguageName(const std::string& name, SystemLanguage& language);
