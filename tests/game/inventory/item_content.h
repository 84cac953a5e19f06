/*
 * Supplies six item definitions as YAML text and fetches them by file name. A TestGame must be
 * running with Files before Definition is called, because the lookup goes through Resources.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/content/resources.h"
#include "game/inventory/item_config.h"
#include "support/test_game.h"

// A few item definitions for the inventory tests, in the definition folder of the test content.
namespace ItemContent {
// The saved records in the item tests spell this ID out and count their characters, so it cannot
// change alone.
inline const std::string PebbleId = "8d3c2a4e-5f61-4b7a-9c0d-1e2f3a4b5c6d";
inline const std::string ShellId = "2b6e9f10-7a3c-4d58-8e21-c4f05a9b7d36";
inline const std::string RodId = "f1a2b3c4-d5e6-4f70-8a91-b2c3d4e5f607";
inline const std::string FlaskId = "5e4d3c2b-1a09-4f8e-9d7c-6b5a4f3e2d1c";
inline const std::string CrateId = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
inline const std::string NoteId = "9f8e7d6c-5b4a-4392-a1f0-e9d8c7b6a594";

inline TestGame::Files Files() {
    // Pebble, shell and note leave StackSize at its default, while the others do not stack. A
    // further file here also changes the number of configs that the locator test expects in the
    // log.
    return {
        {"ItemConfigs/pebble.yaml",
         "ItemConfig: {ID: " + PebbleId + ", PublicName: Pebble, PriceConfig: {BasePrice: 4}}\n"},
        {"ItemConfigs/shell.yaml", "ItemConfig: {ID: " + ShellId + ", PublicName: Shell}\n"},
        {"ItemConfigs/rod.yaml", "ItemConfig: {ID: " + RodId + ", PublicName: Rod, StackSize: 1}\n"},
        {"ItemConfigs/flask.yaml", "WaterContainerConfig: {ID: " + FlaskId +
                                       ", StackSize: 1, MaxWaterCapacity: 10, InitialWater: 4}\n"},
        {"ItemConfigs/crate.yaml",
         "ItemsContainerItemConfig: {ID: " + CrateId + ", StackSize: 1, ItemsCapacity: 3}\n"},
        {"ItemConfigs/note.yaml", "NoteItemConfig: {ID: " + NoteId + ", NoteContent: Meet at the pier}\n"},
    };
}

/// A definition of the test content by its file name.
inline std::shared_ptr<ItemConfig> Definition(const std::string& name) {
    // The cast to the base type lets special kinds such as the flask through, and gives null for
    // an asset that is no item definition.
    return std::dynamic_pointer_cast<ItemConfig>(Resources::Load("ItemConfigs/" + name + ".yaml"));
}
}  // namespace ItemContent
