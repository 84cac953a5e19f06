/*
 * Drives the game's text readers and checks most of them by round trip: refused text is an
 * ordinary false, while accepted text is written out, read again and compared, and a difference
 * throws. ReadSavedRecords and ReadTextTable gather the readers and tell whether one took the
 * text. BuildSceneText instead builds live objects in the current world, hands back the content
 * error as text and clears the scene.
 */
#include "readers.h"

#include <stdexcept>

#include "engine/content/instantiate.h"
#include "engine/content/yaml_reader.h"
#include "engine/scene/world.h"
#include "game/inventory/save_data.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localization_web_loader.h"

namespace {
// A logic_error marks a broken round trip and stays apart from the runtime_error that ReadSheet
// takes as a refusal.
void Expect(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

bool SameItem(const ItemInstanceSaveData& a, const ItemInstanceSaveData& b) {
    return a.ID == b.ID && a.InstanceSpecificData == b.InstanceSpecificData;
}

bool ReadItem(const std::string& text) {
    const auto item = ItemInstanceSaveData::Read(text);
    if (!item) return false;
    // The two readings are compared, not the texts, so input laid out differently from what Write
    // produces can still pass.
    const auto again = ItemInstanceSaveData::Read(item->Write());
    Expect(again && SameItem(*item, *again), "an item record does not read back as written");
    return true;
}

bool ReadStack(const std::string& text) {
    const auto stack = ItemsVolumeSaveData::Read(text);
    if (!stack) return false;
    const auto again = ItemsVolumeSaveData::Read(stack->Write());
    Expect(again && again->Count == stack->Count && again->InstanceData == stack->InstanceData,
           "a stack record does not read back as written");
    return true;
}

bool ReadInventory(const std::string& text) {
    const auto reading = InventoryModelSaveReading::Read(text);
    if (!reading.wellFormed) return false;
    // Reading the count without a check relies on wellFormed meaning that it is present.
    InventoryModelSaveData record{.slotsCount = *reading.slotsCount};
    // A slot without a value is written as an empty string, so the second reading is compared with
    // this record and not with the first reading.
    for (const auto& slot : reading.slotsData) record.slotsData.push_back(slot.value_or(""));
    const auto again = InventoryModelSaveReading::Read(record.Write());
    // The sizes are compared first, which keeps the index in the loop below in range.
    Expect(again.wellFormed && again.slotsCount == record.slotsCount &&
               again.slotsData.size() == record.slotsData.size(),
           "an inventory record does not read back as written");
    for (std::size_t i = 0; i < record.slotsData.size(); ++i)
        Expect(again.slotsData[i] == record.slotsData[i], "an inventory slot does not read back as written");
    return true;
}

bool ReadWorldItem(const std::string& text) {
    const auto item = Inventory::WorldItemSaveData::Read(text);
    if (!item) return false;
    const auto again = Inventory::WorldItemSaveData::Read(item->Write());
    Expect(again && again->InstanceData == item->InstanceData && again->Position == item->Position &&
               again->Rotation == item->Rotation,
           "a world item record does not read back as written");
    return true;
}

bool ReadWorldItemsList(const std::string& text) {
    const auto reading = Inventory::WorldItemsListReading::Read(text);
    if (!reading.wellFormed) return false;
    std::vector<std::string> entries;
    // Relies on a well-formed list having no missing entry.
    for (const auto& entry : reading.entries) entries.push_back(*entry);
    const auto again = Inventory::WorldItemsListReading::Read(WriteStringList(entries));
    Expect(again.wellFormed && again.entries == reading.entries,
           "a world item list does not read back as written");
    return true;
}

bool ReadIDs(const std::string& text) {
    const auto ids = ReadStringList(text);
    if (!ids) return false;
    // Both sides are optionals, so a second reading that fails also counts as a difference.
    Expect(ReadStringList(WriteStringList(*ids)) == ids, "a list of IDs does not read back as written");
    return true;
}

// Rows are matched by position, so the same rows in another order count as a different table.
bool SameTable(const LocalizationData& a, const LocalizationData& b) {
    if (a.LocalizationItems.size() != b.LocalizationItems.size()) return false;
    for (std::size_t i = 0; i < a.LocalizationItems.size(); ++i)
        if (a.LocalizationItems[i].Name != b.LocalizationItems[i].Name ||
            a.LocalizationItems[i].Texts != b.LocalizationItems[i].Texts)
            return false;
    return true;
}

bool ReadTable(const std::string& text) {
    const auto table = LocalizationData::Parse(text);
    if (!table) return false;
    const auto again = LocalizationData::Parse(table->ToJson());
    Expect(again && SameTable(*table, *again), "a text table does not read back as written");
    return true;
}

// There is no round trip here: the converted table is dropped, and only whether it converts
// matters. An answer that parses but fails to convert with a runtime_error is refused too; other
// exceptions go on to the caller.
bool ReadSheet(const std::string& text) {
    try {
        SheetJSONResponse::Parse(text).ToLocalizationData();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}
}  // namespace

// The readers run in the order listed, and a throw from one ends the call before the later ones.
bool ReadSavedRecords(const std::string& text) {
    // Every reader runs, whatever the others made of the text.
    const bool results[] = {ReadItem(text),      ReadStack(text),          ReadInventory(text),
                            ReadWorldItem(text), ReadWorldItemsList(text), ReadIDs(text)};
    for (const bool read : results)
        if (read) return true;
    return false;
}

bool ReadTextTable(const std::string& text) {
    // Stored first so that the || below cannot skip it; ReadSheet stands on the left and runs as
    // well.
    const bool table = ReadTable(text);
    return ReadSheet(text) || table;
}

std::optional<std::string> BuildSceneText(const std::string& text) {
    std::optional<std::string> error;
    try {
        const Node file = ReadYamlText(text, "fuzz.yaml");
        // A map is one object and goes in as a template; anything else, even a lone scalar, is
        // left to BuildScene to accept or refuse.
        if (file.IsMap())
            Instantiate(TemplateAsset(file));
        else
            BuildScene(file);
    } catch (const ContentError& refused) {
        error = refused.what();
    }
    // Comes after the catch so that objects built before a refusal go too, and the next text
    // starts on an empty scene.
    World::Current().DestroyOpenScene();
    return error;
}
