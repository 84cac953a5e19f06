#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"

// The saved records of items, stacks and inventories. Item and stack records are written in the
// indented record form: each member on a line of its own, four spaces deep, with a small set of
// escapes; inventory and world item records are compact JSON, and the list of world items is an
// indented list. The readers take whatever these writers can produce as
// well as standard JSON, and members are found by key.

/// Whether saved text holds nothing but white space.
bool IsBlankText(const std::string& text);

/// A list of strings, such as IDs, in the indented record form: "[]" when empty.
std::string WriteStringList(const std::vector<std::string>& entries);
/// None when the text is not one JSON array of strings.
std::optional<std::vector<std::string>> ReadStringList(const std::string& text);

/// The item record: which definition made the item, and the state the item keeps of its own.
struct ItemInstanceSaveData {
    std::string ID;
    std::optional<std::string> InstanceSpecificData;  ///< Written as null when absent.

    std::string Write() const;
    /// None when the text is no item record.
    static std::optional<ItemInstanceSaveData> Read(const std::string& text);
};

/// The stack record: a count and the item record of the instance that the stack shares.
struct ItemsVolumeSaveData {
    int Count = 0;
    std::string InstanceData;

    std::string Write() const;
    /// None when the text is no stack record.
    static std::optional<ItemsVolumeSaveData> Read(const std::string& text);
};

/// The inventory record: the number of slots and each slot's stack record, empty for an empty slot.
struct InventoryModelSaveData {
    int slotsCount = 0;
    std::vector<std::string> slotsData;

    std::string Write() const;
};

/// What could be read of an inventory record. A damaged record still gives every entry that stands
/// before the damage.
struct InventoryModelSaveReading {
    bool wellFormed = false;  ///< The whole text is one record of the right shape.
    std::optional<int> slotsCount;
    std::vector<std::optional<std::string>> slotsData;  ///< Absent where an entry is no string.

    static InventoryModelSaveReading Read(const std::string& text);
};

namespace Inventory {

/// The world item record: the item record of the item that lies there, and its place.
struct WorldItemSaveData {
    std::string InstanceData;
    Vector3 Position{0};
    Vector3 Rotation{0};  ///< Euler degrees.

    /// Numbers are written so that they read back to the very same floats.
    std::string Write() const;
    /// None when the text is no world item record.
    static std::optional<WorldItemSaveData> Read(const std::string& text);
};

/// What could be read of a list of world items. A damaged list still gives every entry that stands
/// before the damage.
struct WorldItemsListReading {
    bool wellFormed = false;                          ///< The whole text is one list of strings.
    std::vector<std::optional<std::string>> entries;  ///< Absent where an entry is no string.

    static WorldItemsListReading Read(const std::string& text);
};

}  // namespace Inventory
