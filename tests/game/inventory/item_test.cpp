/*
 * Pins the exact text in which items and stacks are saved, how that text is read back, how
 * definitions are found by ID, and the basics of instances and configs. Tests that use the content
 * definitions start a game first, while those on bare records or configs made in code need none.
 * Saved text holds only an ID and the item's own state, so reading an item back depends on the
 * locator finding its definition.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/base/log.h"
#include "engine/scene/application.h"
#include "game/inventory/inventory_model.h"
#include "game/inventory/item_instance.h"
#include "game/inventory/save_data.h"
#include "game/inventory/special_items.h"
#include "item_content.h"

using namespace ItemContent;

namespace {
// Spaces and line breaks count here, since the text is compared whole. The unquoted null stands
// for an item with no state of its own.
const std::string PebbleRecord = R"rec({
    "ID": "8d3c2a4e-5f61-4b7a-9c0d-1e2f3a4b5c6d",
    "InstanceSpecificData": null
})rec";

// The instance's record sits inside as a string. In this raw literal each \n and \" is two
// characters, just as in the saved text.
const std::string PebbleStackRecord = R"rec({
    "Count": 3,
    "InstanceData": "{\n    \"ID\": \"8d3c2a4e-5f61-4b7a-9c0d-1e2f3a4b5c6d\",\n    \"InstanceSpecificData\": null\n}"
})rec";
}  // namespace

TEST(SavedRecords, AreWrittenExactlyInTheirForms) {
    TestGame game(Files());
    const auto pebble = Definition("pebble")->CreateInstance();
    EXPECT_EQ(pebble->GetSaveData(), PebbleRecord);
    EXPECT_EQ(PebbleRecord.size(), 86u);

    ItemsVolume stack(pebble, 3);
    EXPECT_EQ(stack.GetSaveData(), PebbleStackRecord);
    // The instance's 86 characters become 95 inside the string, as its six quotes and three line
    // breaks each take one more.
    EXPECT_EQ(PebbleStackRecord.size(), 137u);

    // A whole inventory is written without spaces or line breaks, and an empty slot is an empty
    // string.
    EXPECT_EQ(InventoryModel(2).GetSaveData(), R"({"slotsCount":2,"slotsData":["",""]})");
}

TEST(SavedRecords, TheReaderTakesEveryEscapeOfTheWriterAndStandardJson) {
    // The NUL is added as a single character because a string literal would end there when
    // converted.
    const std::string awkward =
        std::string("\"quoted\" back\\slash \b\t\n\r") + '\0' + "\x01\x1f\x7f caf\xc3\xa9 \xe2\x80\x94 end";
    const std::string written = ItemInstanceSaveData{.ID = "id", .InstanceSpecificData = awkward}.Write();
    // Standard JSON has no such escape for NUL, so a stock JSON parser could not replace the
    // reader.
    EXPECT_NE(written.find("\\0\x01\x1f"), std::string::npos) << "NUL is \\0 and other controls go raw";
    const auto read = ItemInstanceSaveData::Read(written);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->InstanceSpecificData, awkward);

    // Members in another order, standard escapes, white space anywhere and a member nobody knows.
    const auto standard = ItemInstanceSaveData::Read(
        " {\"Extra\": [1, {\"a\": null}], \"InstanceSpecificData\" "
        ":\"a\\u0000b\\/c\\f\\u00e9\",\n\t\"ID\":\"x\"} ");
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->ID, "x");
    // The length is given because the text holds a NUL: six single characters and the two bytes of
    // the accented letter make 8.
    EXPECT_EQ(standard->InstanceSpecificData, std::string("a\0b/c\f\xc3\xa9", 8));
    // A missing member reads the same as null, while a missing value of the wrong type is not
    // forgiven below.
    const auto noOwnData = ItemInstanceSaveData::Read(R"({"ID": "x"})");
    ASSERT_TRUE(noOwnData);
    EXPECT_FALSE(noOwnData->InstanceSpecificData);

    // Each text fails as a whole, with an empty result and no exception: cut short, wrongly typed,
    // not an object, or followed by more text.
    for (const char* broken : {"", "{", R"({"ID": 5})", R"({"ID": "x", "InstanceSpecificData": 3})",
                               "[\"x\"]", R"({"ID": "x"} trailing)"})
        EXPECT_FALSE(ItemInstanceSaveData::Read(broken)) << broken;
}

TEST(SavedRecords, AnItemReadsBackAsANewInstanceOfItsDefinition) {
    TestGame game(Files());
    const auto flask = Definition("flask")->CreateInstance();
    static_cast<WaterContainerInstance&>(*flask).SetWaterLeft(7);
    const auto read = ItemInstance::InstanceFromSaveData(flask->GetSaveData());
    ASSERT_TRUE(read);
    // The item is a new object, but its definition is the shared one.
    EXPECT_NE(read, flask);
    EXPECT_EQ(read->Config, flask->Config);
    EXPECT_EQ(static_cast<WaterContainerInstance&>(*read).WaterLeft(), 7);

    // No state of its own, or only blank text: the fresh instance keeps its definition's water.
    for (const char* own : {"null", R"("")", R"("  \n\t")"}) {
        const std::string record = "{\"ID\": \"" + FlaskId + "\", \"InstanceSpecificData\": " + own + "}";
        const auto fresh = ItemInstance::InstanceFromSaveData(record);
        ASSERT_TRUE(fresh) << own;
        // 4 is the flask's InitialWater, so blank state must not be read as an empty flask.
        EXPECT_EQ(static_cast<WaterContainerInstance&>(*fresh).WaterLeft(), 4) << own;
    }
}

TEST(ItemConfigLocator, ReadsTheFolderOnceAndReportsUnknownIds) {
    TestGame game(Files());
    LogCapture log;
    EXPECT_EQ(ItemConfigLocator::GetForId(PebbleId), Definition("pebble"));
    EXPECT_EQ(ItemConfigLocator::GetForId(RodId), Definition("rod"));
    // Two lookups leave one line, so the second was answered without reading the folder again.
    EXPECT_EQ(log.At(LogLevel::Info), std::vector<std::string>{"Loaded 6 ItemConfigs."});
    // Only the last character differs, a capital D for the small one. An unknown ID gives null and
    // an error in the log, not an exception.
    EXPECT_EQ(ItemConfigLocator::GetForId(PebbleId.substr(0, 35) + "D"), nullptr) << "IDs are case-sensitive";
    EXPECT_EQ(log.At(LogLevel::Error),
              std::vector<std::string>{"ItemConfig with ID '" + PebbleId.substr(0, 35) + "D' not found!"});
}

TEST(ItemConfigLocator, AMissingOrTakenIdAndATooSmallStackAreContentErrors) {
    struct Case {
        TestGame::Files files;
        std::string where;
        std::string cause;
    };
    const Case cases[] = {
        {{{"ItemConfigs/a.yaml", "ItemConfig: {PublicName: Nameless}\n"}},
         "ItemConfigs/a.yaml:1",
         "requires 'ID'"},
        {{{"ItemConfigs/a.yaml", "ItemConfig:\n"}}, "ItemConfigs/a.yaml:1", "needs an ID"},
        {{{"ItemConfigs/a.yaml", "ItemConfig: {ID: same}\n"},
          {"ItemConfigs/b.yaml", "ItemConfig:\n  ID: same\n"}},
         "ItemConfigs/b.yaml:2",
         "taken by ItemConfigs/a.yaml"},
        {{{"ItemConfigs/a.yaml", "ItemConfig: {ID: small, StackSize: 0}\n"}},
         "ItemConfigs/a.yaml:1",
         "out of range"},
    };
    for (const Case& c : cases) {
        // The folder is read only once, so each case needs a game of its own.
        TestGame game(c.files);
        try {
            // The ID asked for hardly matters: the first lookup loads the whole folder, and that
            // is what throws.
            ItemConfigLocator::GetForId("same");
            ADD_FAILURE() << c.cause;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.cause), std::string::npos) << error.what();
        }
    }
}

TEST(ItemInstance, FollowsItsDefinition) {
    auto config = std::make_shared<ItemConfig>();
    config->PriceConfig = {.CanBeSold = false, .BasePrice = 12};
    const auto first = config->CreateInstance();
    const auto second = config->CreateInstance();
    EXPECT_EQ(first->ToString(), "Instance of " + config->ID);
    // The price is reported although CanBeSold is false.
    EXPECT_EQ(first->GetCost(), 12) << "refusing a sale is the seller's business";
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetVisibleData(), "");
    EXPECT_FALSE(first->GetInstanceSpecificSaveData());
}

TEST(ItemConfig, GetsAFreshGuidAndRegeneratesItOnlyInTheEditor) {
    // This is the form of a random GUID, with 4 as the version digit and 8, 9, a or b opening the
    // fourth group.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    ItemConfig config;
    const std::string id = config.ID;
    EXPECT_TRUE(std::regex_match(id, guid)) << id;
    EXPECT_NE(ItemConfig().ID, id);
    // Outside the editor the call does nothing, so the ID that saved items refer to stays the
    // same.
    config.RegenerateGuid();
    EXPECT_EQ(config.ID, id);
    Application::SetInEditor(true);
    config.RegenerateGuid();
    // The setting belongs to the whole application, so it is switched back before the checks and
    // does not reach later tests.
    Application::SetInEditor(false);
    EXPECT_NE(config.ID, id);
    EXPECT_TRUE(std::regex_match(config.ID, guid)) << config.ID;
}
