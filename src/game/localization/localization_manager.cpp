/*
 * Keeps the game's text table and its chosen language, and answers lookups by key from the two.
 * The shared State, reached through Current(), holds the table, the language and both change
 * events. A lookup goes from GetText to the table's item and then to its text for GetLanguage(),
 * and ends in the key itself at a miss. GetLanguage settles and saves the language on its first
 * call, while SetLanguage replaces it, saves it and raises the events. In the editor,
 * UpdateLocalizationData puts a new table on disk first and in memory second.
 */
#include "game/localization/localization_manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/scene/application.h"
#include "engine/services/preferences.h"

using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {
// An empty text counts as blank, since all_of holds for no characters. The lambda takes unsigned
// char because isspace is undefined for the negative values that UTF-8 bytes give where char is
// signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Checked in full before narrowing: a number past the languages would be no language at all, and one past
// an int's range could wrap round onto a real one.
bool NamesALanguage(const Json& key) {
    if (!key.is_number_integer()) return false;
    const auto number = key.get<long long>();
    return number >= 0 && number <= static_cast<long long>(SystemLanguage::Unknown);
}

// The table's writer gives a list of {Key: number, Value: text}; a hand-written table may give an
// object from language names to texts. Entries of any other shape are skipped.
std::map<SystemLanguage, std::string> ReadTexts(const Json& texts) {
    std::map<SystemLanguage, std::string> result;
    if (texts.is_array()) {
        for (const Json& entry : texts) {
            if (!entry.is_object() || !entry.contains("Key") || !entry.contains("Value")) continue;
            const Json& key = entry["Key"];
            const Json& value = entry["Value"];
            // A language listed twice keeps its last text, as the assignment overwrites the
            // earlier one.
            if (NamesALanguage(key) && value.is_string())
                result[static_cast<SystemLanguage>(key.get<int>())] = value.get<std::string>();
        }
    } else if (texts.is_object()) {
        for (const auto& [name, value] : texts.items()) {
            SystemLanguage language{};
            if (ParseLanguageName(name, language) && value.is_string())
                result[language] = value.get<std::string>();
        }
    }
    return result;
}

bool IsListed(SystemLanguage language) {
    const auto& list = LocalizationManager::LanguageList;
    return std::find(list.begin(), list.end(), language) != list.end();
}

// A missing or blank table gives nothing without a log line; only text that does not parse is
// reported.
std::optional<LocalizationData> LoadTable() {
    const std::string path = LocalizationManager::TablePath;
    if (!Resources::Exists(path)) return std::nullopt;
    const auto asset = Resources::Find<TextAsset>(path);
    if (!asset || IsBlank(asset->text)) return std::nullopt;
    auto data = LocalizationData::Parse(asset->text);
    if (!data) Log::Error("{}: not a text table; every text shows its key", asset->AssetPath());
    return data;
}
}  // namespace

// The pointer leads into LocalizationItems, so it holds only until that list changes, as when
// UpdateLocalizationData replaces the table.
const TextItem* LocalizationData::GetLocalizationItem(const std::string& itemName,
                                                      bool logErrorIfNotFound) const {
    for (const TextItem& item : LocalizationItems)
        if (item.Name == itemName) return &item;
    if (logErrorIfNotFound) Log::Error("Localization Item with name {} not found!", itemName);
    return nullptr;
}

std::optional<LocalizationData> LocalizationData::Parse(const std::string& json) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, which is not an
    // object, so the next check refuses it as well.
    const Json root = Json::parse(json, nullptr, false);
    if (!root.is_object() || !root.contains("LocalizationItems") || !root["LocalizationItems"].is_array())
        return std::nullopt;
    LocalizationData data;
    for (const Json& item : root["LocalizationItems"]) {
        // One item without a string Name refuses the whole table, whereas a bad entry inside Texts
        // is only skipped by ReadTexts. An item with no Texts is kept with an empty map and so
        // shows its key.
        if (!item.is_object() || !item.contains("Name") || !item["Name"].is_string()) return std::nullopt;
        data.LocalizationItems.emplace_back(
            item["Name"].get<std::string>(),
            item.contains("Texts") ? ReadTexts(item["Texts"]) : std::map<SystemLanguage, std::string>{});
    }
    return data;
}

std::string LocalizationData::ToJson() const {
    Json items = Json::array();
    for (const TextItem& item : LocalizationItems) {
        Json texts = Json::array();
        for (const auto& [language, text] : item.Texts)
            texts.push_back({{"Key", static_cast<int>(language)}, {"Value", text}});
        items.push_back({{"Name", item.Name}, {"Texts", std::move(texts)}});
    }
    return Json{{"LocalizationItems", std::move(items)}}.dump(1) + "\n";
}

LocalizationManager::State::State() : _data(LoadTable()) {}

LocalizationManager::State& LocalizationManager::Current() {
    static Static<State> state;
    return *state;
}

// The log flag covers only an absent item: one that merely lacks the current language gives its
// key with no error line.
std::string LocalizationManager::GetText(const std::string& itemName, bool logErrorIfNotFound) {
    if (IsBlank(itemName)) return itemName;
    const auto& data = Current()._data;
    if (!data) return itemName;
    const TextItem* item = data->GetLocalizationItem(itemName, logErrorIfNotFound);
    if (!item) return itemName;
    const auto text = item->Texts.find(GetLanguage());
    return text != item->Texts.end() ? text->second : itemName;
}

// A saved index outranks the device's language, and an unlisted candidate becomes English. With 2
// saved the answer is LanguageList[2], Ukrainian; with nothing saved and a German device it is
// English.
SystemLanguage LocalizationManager::GetLanguage() {
    auto& state = Current();
    if (state._languageSelected) return state._selectedLanguage;
    SystemLanguage candidate = GetSystemLanguage();
    if (Preferences::HasKey(_saveKey)) {
        // The saved number is a position in LanguageList, not a SystemLanguage value, so
        // reordering that list changes what earlier saves mean. A number outside 0 to 3 is ignored
        // and the device's language stays the candidate.
        const int saved = Preferences::GetInt(_saveKey, -1);
        if (saved >= 0 && saved < static_cast<int>(LanguageList.size())) candidate = LanguageList[saved];
    }
    state._selectedLanguage = IsListed(candidate) ? candidate : SystemLanguage::English;
    // Must be set before saving: SaveSelectedLanguage comes back here through
    // GetCurrentLanguageIndex, and without the flag the calls would recurse without end.
    state._languageSelected = true;
    SaveSelectedLanguage();
    return state._selectedLanguage;
}

// The culture name splits cases the device's language leaves open: Unknown with "hr-HR" gives
// Slovenian, with "sr-RS" SerboCroatian. Neither is in LanguageList, so GetLanguage turns both
// into English, while a direct caller sees them as they are.
SystemLanguage LocalizationManager::GetSystemLanguage() {
    const SystemLanguage device = SystemLocale::Language();
    const std::string culture = SystemLocale::CultureName();
    const bool bosnianOrCroatian = culture.starts_with("bs") || culture.starts_with("hr");
    switch (device) {
        case SystemLanguage::Bulgarian:
        case SystemLanguage::Romanian: return SystemLanguage::Slovenian;
        case SystemLanguage::SerboCroatian:
            return bosnianOrCroatian ? SystemLanguage::Slovenian : SystemLanguage::SerboCroatian;
        case SystemLanguage::Unknown:
            if (bosnianOrCroatian) return SystemLanguage::Slovenian;
            return culture.starts_with("sr") ? SystemLanguage::SerboCroatian : SystemLanguage::English;
        default: return device;
    }
}

int LocalizationManager::GetCurrentLanguageIndex() {
    // GetLanguage gives only listed languages, so the 0 is a mere guard.
    const auto found = std::find(LanguageList.begin(), LanguageList.end(), GetLanguage());
    return found == LanguageList.end() ? 0 : static_cast<int>(found - LanguageList.begin());
}

// The language is stored and saved before either event goes out, so a subscriber that calls
// GetText already reads the new one. Choosing the current language again still raises both events;
// an unlisted one changes nothing.
void LocalizationManager::SetLanguage(SystemLanguage language) {
    if (!IsListed(language)) return;
    auto& state = Current();
    state._selectedLanguage = language;
    state._languageSelected = true;
    SaveSelectedLanguage();
    state.onLanguageChanged.Raise();
    state.onLanguageChangedTo.Raise(language);
}

void LocalizationManager::SetLanguage(int index) {
    if (index < 0 || index >= static_cast<int>(LanguageList.size())) return;
    SetLanguage(LanguageList[index]);
}

void LocalizationManager::SaveSelectedLanguage() { Preferences::SetInt(_saveKey, GetCurrentLanguageIndex()); }

const std::vector<TextItem>& LocalizationManager::LocalizationItems() {
    // The method returns a reference, so the empty list has to outlive the call.
    static const std::vector<TextItem> none;
    const auto& data = Current()._data;
    return data ? data->LocalizationItems : none;
}

bool LocalizationManager::UpdateLocalizationData(LocalizationData data) {
    if (!Application::InEditor()) {
        Log::Error("the text table is rewritten only in the editor");
        return false;
    }
    const fs::path file = Resources::Root() / (std::string(TablePath) + ".json");
    // Written beside the table and then put in its place, so that a failed write leaves it whole.
    const fs::path written = fs::path(file).concat(".new");
    {
        // The inner block closes the stream before the rename, because some platforms refuse to
        // move a file that is still open.
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << data.ToJson();
        // Flushing brings out errors of buffered writes here, while the old table is still in
        // place.
        if (!out.flush()) {
            Log::Error("{}: cannot be written", written.string());
            return false;
        }
    }
    std::error_code error;
    fs::rename(written, file, error);
    if (error) {
        Log::Error("{}: cannot be replaced: {}", file.string(), error.message());
        fs::remove(written, error);
        return false;
    }
    // Reached only after the rename, so a failure leaves both file and memory on the old table.
    // References taken earlier from LocalizationItems() end here.
    Current()._data = std::move(data);
    return true;
}

Event<>& LocalizationManager::OnLanguageChangedEvent() { return Current().onLanguageChanged; }
Event<SystemLanguage>& LocalizationManager::OnLanguageChangedToEvent() {
    return Current().onLanguageChangedTo;
}

void LocalizationManagerMediator::Describe(Type<LocalizationManagerMediator>& type) {
    // Content calls operations by name alone, so the index form goes by a name of its own there.
    type.Operation("SetLanguage", static_cast<void (LocalizationManagerMediator::*)(SystemLanguage)>(
                                      &LocalizationManagerMediator::SetLanguage))
        .Operation("SetLanguageIndex", static_cast<void (LocalizationManagerMediator::*)(int)>(
                                           &LocalizationManagerMediator::SetLanguage));
}

void LocalizationManagerMediator::SetLanguage(SystemLanguage language) {
    LocalizationManager::SetLanguage(language);
}
void LocalizationManagerMediator::SetLanguage(int languageIndex) {
    LocalizationManager::SetLanguage(languageIndex);
}
