/*
 * Runs the inventory presenter as a scene component: a test builds a bag from a line of settings,
 * works on it and compares slot counts, recorded drops and what a listener heard. Start replaces
 * the running game, and the old one saves as it ends. Preferences carry over to the next, which is
 * how the restart tests work. References taken from the old game must not be used after that.
 */
#include "game/inventory/inventory_presenter.h"

#include "engine/base/log.h"
#include "engine/services/preferences.h"
#include "game/inventory/special_items.h"
#include "presenter_fixture.h"

using namespace Inventory;
using namespace ItemContent;

namespace {
// The rod has no amount and counts as one. With stacks of 64 the pebbles need two slots, so the
// whole list takes three.
const std::string Items =
    "_testItems: [{itemConfig: ItemConfigs/rod.yaml}, {itemConfig: ItemConfigs/pebble.yaml, amount: 70}]";

struct Owner : Lifetime {};
}  // namespace

TEST_F(PresenterTest, InitialItemsFillTheSlotsSilentlyAndWhatHasNoRoomDropsOneObjectPerItem) {
    // The rod takes slot 0 and 64 pebbles take slot 1, which leaves 6 of the 70 to drop.
    InventoryPresenter& bag = Bag("_inventorySize: 2, " + Items);
    EXPECT_EQ(Counts(bag), (std::vector<int>{1, 64}));
    ASSERT_EQ(drops.size(), 6u);
    for (const WorldItemDrop& drop : drops) {
        // The six objects share the instance of the stack that did fit.
        EXPECT_EQ(drop.itemInstance, bag.GetSlotData(1).ItemsVolume()->ItemInstance());
        EXPECT_EQ(drop.position, Vector3(1, 2, 3));
        EXPECT_FALSE(drop.throwImpulse);
    }
    EXPECT_TRUE(bag.GetIsInitialized());
    EXPECT_EQ(Listener().initialized, 1);
    EXPECT_EQ(Listener().slotUpdates, 0) << "filling comes before the presenter relays anything";
}

TEST_F(PresenterTest, SavesOnSuspendAndOnQuitAndLoadsInPlaceOfTheInitialItems) {
    InventoryPresenter& bag = Bag(Items);
    bag.AddOne(Definition("shell"));
    game->GetEngine().Suspend();
    EXPECT_EQ(Preferences::GetString("Bag"), bag.GetModel().GetSaveData());
    // This change comes after the suspend, so the stored text can only match atQuit if quitting
    // saves again.
    bag.RemoveOneFromSlot(0);
    const std::string atQuit = bag.GetModel().GetSaveData();

    // The text was copied beforehand because the bag ends with its game here.
    Start();
    EXPECT_EQ(Preferences::GetString("Bag"), atQuit);
    InventoryPresenter& again = Bag(Items);
    // Slot 0 tells the two sources apart: the initial items would have put a rod there, but the
    // saved inventory has it removed.
    EXPECT_EQ(Counts(again), (std::vector<int>{0, 64, 6, 1, 0, 0}));
    EXPECT_EQ(Listener().slotUpdates, 0) << "loading raises no inventory event";
    EXPECT_FALSE(Preferences::HasKey("Bag.unreadable"));
}

TEST_F(PresenterTest, AnInventoryThatIsNotSavedIgnoresTheStore) {
    // The stored inventory has a single empty slot, so six slots with a rod in the first prove
    // that it was not read.
    Preferences::SetString("Bag", R"({"slotsCount":1,"slotsData":[""]})");
    InventoryPresenter& bag = Bag("dontSaveLoad: true, " + Items);
    EXPECT_EQ(Counts(bag).size(), 6u);
    EXPECT_EQ(Counts(bag)[0], 1);
    // Even an explicit save leaves the stored text as it was.
    bag.Save();
    EXPECT_EQ(Preferences::GetString("Bag"), R"({"slotsCount":1,"slotsData":[""]})");
}

TEST_F(PresenterTest, ADropTakesFromTheSmallestStackOfThatIdButCarriesTheNamedInstance) {
    InventoryPresenter& bag = Bag();
    // The stacks go straight into their slots because PutItems would merge them into one.
    bag.GetSlotData(0).ItemsVolume()->Put(Stack("pebble", 5));
    bag.GetSlotData(3).ItemsVolume()->Put(Stack("pebble", 2));
    const auto named = bag.GetSlotData(0).ItemsVolume()->ItemInstance();
    bag.DropOneFromSlot(0, true);
    // Slot 0 is named, but the pebble comes off the stack of 2 in slot 3.
    EXPECT_EQ(Counts(bag), (std::vector<int>{5, 0, 0, 1, 0, 0}));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].itemInstance, named);
    ASSERT_TRUE(drops[0].throwImpulse);
    EXPECT_EQ(*drops[0].throwImpulse, Vector3(0, 0, 5));

    bag.DropOneFromSlot(1, false);
    bag.DropOne(Definition("shell")->CreateInstance());
    // The typed null chooses the overload that takes a stack, which a bare nullptr would leave
    // undecided.
    bag.DropOne(std::shared_ptr<ItemsVolume>(), true);
    EXPECT_EQ(drops.size(), 1u) << "an empty slot or an ID the bag lacks drops nothing";
    EXPECT_EQ(Counts(bag), (std::vector<int>{5, 0, 0, 1, 0, 0}));
}

TEST_F(PresenterTest, AnItemThatCannotBeMadeInTheWorldStaysInTheInventory) {
    LogCapture log;
    InventoryPresenter& bag = Bag("_testItems: [{itemConfig: ItemConfigs/pebble.yaml, amount: 2}]");
    // The three drops fail at different points: the world refuses the item, there is no maker at
    // all, and then there is no dropper.
    worldAccepts = false;
    bag.DropOne(bag.GetSlotData(0).ItemsVolume(), true);
    InventoryItemsDropper::SetWorldItemMaker({});
    bag.DropOneFromSlot(0, false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nothing makes world items"));
    bag.itemsDropper = nullptr;
    bag.DropOneFromSlot(0, false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no itemsDropper"));
    EXPECT_EQ(Counts(bag)[0], 2);
    // Removing an item raises an update, so zero shows that the pebble never left, rather than
    // leaving and coming back.
    EXPECT_EQ(Listener().slotUpdates, 0);
}

TEST_F(PresenterTest, RemovingTakesWhatThereIsAndPuttingNothingDropsNothing) {
    InventoryPresenter& bag = Bag();
    bag.GetSlotData(1).ItemsVolume()->Put(Stack("pebble", 1));
    bag.GetSlotData(4).ItemsVolume()->Put(Stack("pebble", 2));
    // The removal goes by ID and not by slot: it empties slot 4 and then slot 1 too, and the 996
    // that are missing raise no complaint.
    bag.RemoveFromSlot(4, 999);
    EXPECT_EQ(Counts(bag), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    // An empty slot has no ID to look for, so this changes nothing.
    bag.RemoveOneFromSlot(2);

    // Nothing comes in four forms: no stack, an empty stack, a count without an instance and an
    // instance with a count of 0.
    bag.PutItems(nullptr);
    bag.PutItems(std::make_shared<ItemsVolume>());
    bag.PutItems(std::make_shared<ItemsVolume>(nullptr, 3));
    bag.PutItems(Stack("pebble", 0));
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(Listener().slotUpdates, 4) << "two puts, and a removal from each slot";

    const auto fish = Definition("pebble")->CreateInstance();
    bag.AddOne(fish);
    EXPECT_EQ(bag.GetSlotData(0).ItemsVolume()->ItemInstance(), fish) << "the very instance goes in";
}

TEST_F(PresenterTest, ContainsAsksForTheVeryDefinitionAndSelectionReportsWhatItFinds) {
    LogCapture log;
    InventoryPresenter& bag = Bag("_testItems: [{itemConfig: ItemConfigs/pebble.yaml}]");
    // A second object with the pebble's ID separates the two ways of matching: ContainsItem
    // compares the definition itself, while selecting compares IDs.
    auto lookalike = std::make_shared<ItemConfig>();
    lookalike->ID = PebbleId;
    EXPECT_TRUE(bag.ContainsItem(Definition("pebble")));
    EXPECT_FALSE(bag.ContainsItem(lookalike)) << "same ID, another asset";
    EXPECT_FALSE(bag.ContainsItem(Definition("shell")));

    Owner owner;
    int selected = 0;
    bag.OnNewSlotSelectedEvent.Subscribe(owner, [&](const std::shared_ptr<ItemInstance>&) { ++selected; });
    EXPECT_FALSE(bag.SelectSlot(Definition("shell")->CreateInstance()));
    EXPECT_EQ(log.At(LogLevel::Info).back(), "Slot not found for item " + ShellId + ".");
    EXPECT_TRUE(bag.SelectSlot(lookalike->CreateInstance()));
    EXPECT_TRUE(bag.SelectSlot(lookalike->CreateInstance()));
    // The model stays silent when selecting by item, so this event is the only sign of the
    // selection that listeners get.
    EXPECT_EQ(selected, 2) << "also when the selected slot holds that ID already";
    EXPECT_EQ(bag.GetModel().GetSelectedSlotIndex(), 0);
}

TEST_F(PresenterTest, TheDynamicSizeFollowsLaterChangesAndShrinkingKeepsTheItems) {
    // The container has to be part of the content before the bag's settings can refer to it.
    Start({{"sizes/bag.yaml", "IntContainer: {value: 10}\n"}});
    InventoryPresenter& bag = Bag("dynamicSizeContainer: sizes/bag.yaml, _inventorySize: 4");
    EXPECT_EQ(Counts(bag).size(), 4u) << "only later changes resize";
    // Loading gives the same shared object that the bag listens to, so setting its value here
    // reaches the bag.
    auto size = std::dynamic_pointer_cast<IntContainer>(Resources::Load("sizes/bag.yaml"));
    // Growing to six first creates slots 4 and 5, which are filled below.
    size->SetValue(6);
    bag.GetSlotData(0).ItemsVolume()->Put(Stack("rod", 1));
    bag.GetSlotData(3).ItemsVolume()->Put(Stack("pebble", 10));
    bag.GetSlotData(4).ItemsVolume()->Put(Stack("shell", 3));
    bag.GetSlotData(5).ItemsVolume()->Put(Stack("flask", 1));
    size->SetValue(2);
    // The rod stays in slot 0 and the ten pebbles move from slot 3 into the free slot 1, so being
    // beyond the new end does not mean being dropped.
    EXPECT_EQ(Counts(bag), (std::vector<int>{1, 10}));
    ASSERT_EQ(drops.size(), 4u) << "three shells and the flask had no room";
    // The flask stood in the last slot and is dropped last.
    EXPECT_EQ(drops.back().itemInstance->Config, Definition("flask"));
}

TEST_F(PresenterTest, TheChangeChainReachesInventoryListenersBeforeTheStacksOwn) {
    InventoryPresenter& bag = Bag("_testItems: [{itemConfig: ItemConfigs/flask.yaml}]");
    Owner owner;
    std::vector<std::string> heard;
    bag.OnSlotUpdatedEvent.Subscribe(owner, [&](InventorySlotData& slot) {
        heard.push_back("inventory " + std::to_string(slot.Index()));
    });
    auto& stack = *bag.GetSlotData(0).ItemsVolume();
    stack.OnBecameDirtyEvent.Subscribe(owner, [&] { heard.emplace_back("stack"); });

    // Taking water changes the item and not the count, yet the change still travels up through the
    // stack to the inventory.
    std::dynamic_pointer_cast<WaterContainerInstance>(stack.ItemInstance())->TryTakeWater(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"inventory 0", "stack"}));
    heard.clear();
    // Pebbles cannot join a flask, so the stack exchanges its content.
    stack.Put(Stack("pebble", 2));
    EXPECT_EQ(heard, (std::vector<std::string>{"inventory 0", "stack", "inventory 0", "stack"}))
        << "a swap tells twice";
}

TEST_F(PresenterTest, AContainerItemHoldingAWaterContainerComesBackAfterARestart) {
    InventoryPresenter& bag = Bag("_testItems: [{itemConfig: ItemConfigs/crate.yaml}]");
    // A cast to a reference throws when the item is of another kind, so the test cannot go on with
    // a wrong item.
    auto& crate =
        dynamic_cast<ItemsContainerItemInstance&>(*bag.GetSlotData(0).ItemsVolume()->ItemInstance());
    auto flask = Stack("flask", 1);
    // 7 differs from the 4 a fresh flask holds, so finding it later proves that the water was
    // saved.
    std::dynamic_pointer_cast<WaterContainerInstance>(flask->ItemInstance())->SetWaterLeft(7);
    crate.GetModel().PutItems(flask);
    crate.GetModel().PutItems(Stack("pebble", 1));

    Start();
    // This bag has no initial items, so the crate can only come from the store.
    InventoryPresenter& again = Bag();
    const auto restored = std::dynamic_pointer_cast<ItemsContainerItemInstance>(
        again.GetSlotData(0).ItemsVolume()->ItemInstance());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->ItemsInside(), 2);
    const auto water = std::dynamic_pointer_cast<WaterContainerInstance>(
        restored->GetModel().GetSlotData(0).ItemsVolume()->ItemInstance());
    ASSERT_TRUE(water);
    EXPECT_EQ(water->WaterLeft(), 7);
    EXPECT_EQ(restored->GetModel().GetSlotData(1).ItemsVolume()->ItemInstance()->Config,
              Definition("pebble"));
    EXPECT_FALSE(Preferences::HasKey("Bag.unreadable"));
}

TEST_F(PresenterTest, AnInventoryNotCreatedYetCanAlreadyTakeItems) {
    SceneObject& shelf = game->Build(
        "- name: Shelf\n  active: false\n  components: {InventoryPresenter: {dontSaveLoad: true, "
        "_inventorySize: 2}}\n");
    auto& bag = *shelf.GetComponent<InventoryPresenter>();
    // The object is inactive, so the bag takes the pebble before it is initialized. Activating it
    // must then initialize it without losing what it holds.
    bag.AddOne(Definition("pebble"));
    EXPECT_FALSE(bag.GetIsInitialized());
    shelf.SetActive(true);
    EXPECT_TRUE(bag.GetIsInitialized());
    EXPECT_EQ(Counts(bag), (std::vector<int>{1, 0}));
}
