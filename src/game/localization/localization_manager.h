#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/process_state.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/services/system_language.h"

/// One key of the text table with its text in each language.
struct TextItem {
    std::string Name;
    std::map<SystemLanguage, std::string> Texts;

    TextItem() = default;
    TextItem(std::string name, std::map<SystemLanguage, std::string> texts)
        : Name(std::move(name)), Texts(std::move(texts)) {}
};

/// The text table: every key the interface shows, in the order the table lists them.
struct LocalizationData {
    std::vector<TextItem> LocalizationItems;

    /// The first item of that exact name, or null; logs the miss when asked to.
    const TextItem* GetLocalizationItem(const std::string& itemName, bool logErrorIfNotFound) const;
    /// Reads the table's JSON; nothing when the text is not a table.
    static std::optional<LocalizationData> Parse(const std::string& json);
    /// The table's JSON as its writer gives it: each language map a list of {Key, Value}.
    std::string ToJson() const;
};

/// The game's language: chosen once from the saved choice, else the device, else English; it answers
/// text lookups by key and announces each change of language.
class LocalizationManager {
public:
    static constexpr std::array<SystemLanguage, 4> LanguageList = {
        SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::Ukrainian, SystemLanguage::Spanish};
    static constexpr const char* _saveKey = "SelectedLanguage";
    /// Where the text table lives below the assets folder.
    static constexpr const char* TablePath = "tables/LocalizationData";

    /// The key's text in the current language; the key itself when the table has no such text.
    static std::string GetText(const std::string& itemName, bool logErrorIfNotFound = true);
    static SystemLanguage GetLanguage();
    static SystemLanguage GetSystemLanguage();
    static int GetCurrentLanguageIndex();
    static void SetLanguage(SystemLanguage language);
    static void SetLanguage(int index);
    static void SaveSelectedLanguage();
    static const std::vector<TextItem>& LocalizationItems();
    /// In the editor: the table becomes this one, and its file below the assets folder is written
    /// anew. False, with an error line, when the file cannot be written or outside the editor.
    static bool UpdateLocalizationData(LocalizationData data);

    static Event<>& OnLanguageChangedEvent();
    static Event<SystemLanguage>& OnLanguageChangedToEvent();

private:
    struct State {
        State();
        std::optional<LocalizationData> _data;
        SystemLanguage _selectedLanguage = SystemLanguage::English;
        bool _languageSelected = false;
        Event<> onLanguageChanged;
        Event<SystemLanguage> onLanguageChangedTo;
    };
    static State& Current();
};

/// Lets wired interface events change the language.
class LocalizationManagerMediator : public Component {
public:
    static void Describe(Type<LocalizationManagerMediator>& type);
    void SetLanguage(SystemLanguage language);
    void SetLanguage(int languageIndex);
};
