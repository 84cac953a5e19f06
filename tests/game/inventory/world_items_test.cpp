/*
 * Checks the way of an item between bag and world: picked up by a click, dropped or thrown, saved,
 * and brought back after a restart. Tests of picking up and dropping compare the slot counts with
 * the objects that lie in the world. Tests of saving go through Preferences, where the world items
 * are a list of strings, and each string is a record that holds the item's own record as text. A
 * restart replaces the scene, so objects have to be fetched anew after it.
 */
#include "game/inventory/world_items.h"

#include <set>

#include "engine/base/log.h"
#include "engine/scene/application.h"
#include "engine/services/preferences.h"
#include "game/inventory/save_data.h"
#include "world_fixture.h"

using namespace Inventory;
using namespace ItemContent;

namespace {
std::string ItemRecord(const std::string& id) { return ItemInstanceSaveData{.ID = id}.Write(); }

// An entry as the list writes it: a string.
std::string Element(const std::string& record) {
    // A list of one is a bracket, a line break and four spaces, the quoted string, then a line
    // break and a bracket. That is six characters in front and two behind: for the record a, the
    // 11 characters of the list give the 3 of the quoted a.
    const std::string list = WriteStringList({record});
    return list.substr(6, list.size() - 8);
}

std::string WorldRecord(const std::string& id, Vector3 position = Vector3(0)) {
    return WorldItemSaveData{.InstanceData = ItemRecord(id), .Position = position}.Write();
}
}  // namespace

TEST_F(WorldItemsTest, APickUpAddsEveryItemOfTheObjectDropsWhatHasNoRoomAndWorksOnlyOnce) {
    // A slot holds up to 64 pebbles. With 63 in the first slot and other items in the rest, there
    // is room for exactly one of the three.
    bag->GetSlotData(0).ItemsVolume()->Put(Stack("pebble", 63));
    bag->GetSlotData(1).ItemsVolume()->Put(Stack("rod", 1));
    bag->GetSlotData(2).ItemsVolume()->Put(Stack("shell", 1));
    SceneObject& pebbles = game->Build(
        "- name: Pebbles\n"
        "  position: [5, 0, 5]\n"
        "  components:\n"
        "    Interactive: {}\n"
        "    WorldItemObject: {interactive: Pebbles, itemsAmount: 3, initializeOnAwake: true, configOnAwake: "
        "ItemConfigs/pebble.yaml}\n");
    game->Frames(1);
    auto& item = *pebbles.GetComponent<WorldItemObject>();
    const auto instance = item.GetStoredInstance();
    ASSERT_TRUE(instance);

    Click(item);
    // No frame runs between the clicks, so the object still exists and is only marked for
    // destruction. If it did not remember the first click, it would hand out its three items
    // again.
    Click(item);
    EXPECT_EQ(Counts(*bag), (std::vector<int>{64, 1, 1})) << "the second click came too late";
    const auto dropped = Lying();
    // One pebble fits, 63 + 1 = 64, and each of the other two gets an object of its own. The
    // clicked object is on its way out and is not counted.
    ASSERT_EQ(dropped.size(), 2u);
    for (const WorldItemObject* drop : dropped) {
        EXPECT_EQ(drop->GetStoredInstance(), instance);
        EXPECT_EQ(drop->GetTransform().Position(), Vector3(0, 1, 0)) << "at the player's drop point";
        EXPECT_EQ(drop->Object().Name(), "Loose item");
        EXPECT_TRUE(drop->ShouldBeSaved());
    }
    EXPECT_TRUE(pebbles.IsBeingDestroyed());
}

TEST_F(WorldItemsTest, WorldItemsThatCannotBePickedUpStayAndPackAsTheirOwnItem) {
    SceneObject& shelf = game->Build(
        "- name: Fixed\n"
        "  components:\n"
        "    Interactive: {}\n"
        "    WorldItemObject: {interactive: Fixed, dontPickUpOnInteract: true, initializeOnAwake: true, "
        "configOnAwake: ItemConfigs/pebble.yaml}\n");
    game->Frames(1);
    auto& fixed = *shelf.GetComponent<WorldItemObject>();
    Click(fixed);
    EXPECT_FALSE(shelf.IsBeingDestroyed());
    EXPECT_EQ(Counts(*bag), (std::vector<int>{0, 0, 0}));

    // Packed, it would become its own item, and take its root with it when one is named.
    SceneObject& holder = game->Build(
        "- name: Holder\n"
        "  components: {WorldItemPackableReference: {worldItemObject: Fixed}}\n");
    auto& reference = *holder.GetComponent<WorldItemPackableReference>();
    EXPECT_EQ(reference.GetPackItemInstance(), fixed.GetStoredInstance());
    EXPECT_EQ(reference.GetDestroyOnPackTarget(), &shelf);
    // Set after the reference was built: the target is worked out at each call, so the new root
    // counts at once.
    fixed.customDestroyRoot = &holder;
    EXPECT_EQ(reference.GetDestroyOnPackTarget(), &holder);
}

TEST_F(WorldItemsTest, ResettingInTheEditorTakesTheInteractionAndBodyOfItsOwnObject) {
    // The crate itself has neither an Interactive nor a Rigidbody, only its child has, and its
    // reference starts out on another object. Reset therefore has to search the children and
    // replace a reference that is already set.
    SceneObject& crate = game->Build(
        "- name: Crate\n"
        "  components: {WorldItemObject: {interactive: Elsewhere}}\n"
        "  children:\n"
        "    - name: Lid\n"
        "      components: {Interactive: {}, Rigidbody: {isKinematic: true}}\n"
        "- name: Elsewhere\n"
        "  components: {Interactive: {}}\n");
    auto& item = *crate.GetComponent<WorldItemObject>();
    Interactive* elsewhere = item.interactive.Get();
    SceneObject& lid = crate.GetTransform().Find("Lid")->Object();

    item.Reset();
    EXPECT_EQ(item.interactive.Get(), elsewhere) << "only the editor resets";
    EXPECT_FALSE(item.GetPhysicsBody());

    // The flag is on only around the call, so that nothing after it runs as in the editor.
    Application::SetInEditor(true);
    item.Reset();
    Application::SetInEditor(false);
    EXPECT_EQ(item.interactive.Get(), lid.GetComponent<Interactive>()) << "what was set gives way";
    EXPECT_EQ(item.GetPhysicsBody(), lid.GetComponent<Rigidbody>());
}

TEST_F(WorldItemsTest, DroppedItemsComeBackAfterARestartEachWithAnInstanceOfItsOwn) {
    game->Build(
        "- name: Placed shell\n"
        "  components: {WorldItemObject: {initializeOnAwake: true, configOnAwake: "
        "ItemConfigs/shell.yaml}}\n");
    auto flask = Stack("flask", 1);
    // The level belongs to this instance and not to the item's definition, so a save that kept
    // only the ID would lose it.
    std::dynamic_pointer_cast<WaterContainerInstance>(flask->ItemInstance())->SetWaterLeft(9);
    bag->PutItems(flask);
    bag->PutItems(Stack("pebble", 4));
    bag->DropOneFromSlot(0, true);
    for (int i = 0; i < 4; ++i) bag->DropOneFromSlot(1, false);
    // Index 0 is the shell placed by hand; the flask was dropped first and comes next.
    const auto thrown = Lying()[1];
    EXPECT_EQ(thrown->GetPhysicsBody()->Velocity(), Vector3(0, 0, 5)) << "a throw pushes the body at once";
    thrown->GetTransform().SetRotation(Maths::Euler({10, 200, 30}));
    // Copied by value, because the restart destroys the object it comes from.
    const Quaternion turned = thrown->GetTransform().Rotation();
    // Suspending writes the saves without waiting for a frame. Quitting inside Start writes them
    // again, and both texts have to match.
    game->GetEngine().Suspend();
    const std::string suspended = Preferences::GetString("WorldItems");

    Start();
    EXPECT_EQ(Preferences::GetString("WorldItems"), suspended) << "quitting wrote the same";
    const auto back = Lying();
    ASSERT_EQ(back.size(), 5u) << "the four pebbles and the flask, not the shell placed by hand";
    // The record keeps the rotation as three angles, so the quaternion made from them may differ
    // slightly from the one before.
    EXPECT_LT(Maths::Angle(back[0]->GetTransform().Rotation(), turned), 0.01f);
    EXPECT_EQ(std::dynamic_pointer_cast<WaterContainerInstance>(back[0]->GetStoredInstance())->WaterLeft(),
              9);
    std::set<ItemInstance*> instances;
    // The four pebbles came from one stack and shared its instance; each record is read into a new
    // one.
    for (const WorldItemObject* item : back) instances.insert(item->GetStoredInstance().get());
    EXPECT_EQ(instances.size(), 5u) << "the pebbles no longer share one instance";
    EXPECT_EQ(Counts(*bag), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(Preferences::HasKey("WorldItems.unreadable"));

    game->Frames(1);
    for (auto* item : back) Click(*item);
    // Different instances of one item still stack: the flask takes the first slot and all four
    // pebbles the second.
    EXPECT_EQ(Counts(*bag), (std::vector<int>{1, 4, 0}));
    Start();
    EXPECT_EQ(Preferences::GetString("WorldItems"), "[]");
    EXPECT_TRUE(Lying().empty());
}

TEST_F(WorldItemsTest, AnItemThatLeavesOrEntersTheBagIsSavedInTheSameFrameOnBothSides) {
    const auto saved = [] {
        // The first slot may have no data, or none that reads as a stack; both count as 0 items.
        const auto bag = InventoryModelSaveReading::Read(Preferences::GetString("Bag"));
        const auto stack = bag.slotsData.empty() || !bag.slotsData[0]
                               ? std::nullopt
                               : ItemsVolumeSaveData::Read(*bag.slotsData[0]);
        const auto lying = WorldItemsListReading::Read(Preferences::GetString("WorldItems", "[]"));
        return std::pair{stack ? stack->Count : 0, lying.entries.size()};
    };
    bag->PutItems(Stack("pebble", 3));
    game->Frames(1);
    EXPECT_EQ(saved(), std::pair(3, std::size_t{0}));
    bag->DropOneFromSlot(0, true);
    bag->DropOneFromSlot(0, false);
    // One frame has to be enough for both saves. With only one of them written, a game that ended
    // here would bring an item back twice or not at all. Of the 3 pebbles, two drops leave 1 in
    // the bag and put 2 in the list.
    game->Frames(1);
    EXPECT_EQ(saved(), std::pair(1, std::size_t{2}));
    Click(*Lying()[0]);
    game->Frames(1);
    EXPECT_EQ(saved(), std::pair(2, std::size_t{1}));
}

TEST_F(WorldItemsTest, TheRecordsKeepTheirFormAndTheirNumbersExactly) {
    // The ID holds a backslash followed by a zero, not a null character. The item's record goes
    // into the outer one as a string and is escaped once more, so the one backslash becomes two in
    // the text.
    const WorldItemSaveData record{.InstanceData = "{\n    \"ID\": \"a\\0b\"\n}",
                                   .Position = {0.1f, -2.5f, 1e-7f},
                                   .Rotation = {359.99997f, 0, 90}};
    const std::string text = record.Write();
    // Numbers are written with just the digits needed to read back the same float: 0.1f gives 0.1
    // and not 0.100000001. That is why the checks below can compare for equality.
    EXPECT_EQ(text,
              R"({"InstanceData":"{\n    \"ID\": \"a\\0b\"\n}","Position":{"x":0.1,"y":-2.5,"z":1e-07},)"
              R"("Rotation":{"x":359.99997,"y":0,"z":90}})");
    const auto read = WorldItemSaveData::Read(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->InstanceData, record.InstanceData);
    EXPECT_EQ(read->Position, record.Position);
    EXPECT_EQ(read->Rotation, record.Rotation);
    EXPECT_EQ(WriteStringList({"a", "b\"c"}), "[\n    \"a\",\n    \"b\\\"c\"\n]");
    EXPECT_EQ(WriteStringList({}), "[]");
}

TEST_F(WorldItemsTest, ADropWithNoWorldTemplateStaysInTheBag) {
    LogCapture log;
    // Removed while the game runs but before the first drop: the template is needed only when an
    // item is dropped, and is then missing.
    std::filesystem::remove(game->Assets() / "templates/DefaultWorldItemObject.yaml");
    bag->PutItems(Stack("pebble", 2));
    bag->DropOneFromSlot(0, true);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "No world item prefab defined for Instance of " + PebbleId + "!"));
    EXPECT_EQ(Counts(*bag), (std::vector<int>{2, 0, 0}));
    EXPECT_TRUE(Lying().empty());

    bag->PutItems(Stack("buoy", 1));
    bag->DropOneFromSlot(1, false);
    ASSERT_EQ(Lying().size(), 1u) << "an item's own template needs no default";
    EXPECT_EQ(Lying()[0]->Object().Name(), "Buoy");
}

TEST_F(WorldItemsTest, ADamagedListBringsBackWhatCanBeReadAndKeepsTheOriginal) {
    const std::string pebble = WorldRecord(PebbleId, {1, 0, 0});
    const std::string shell = WorldRecord(ShellId, {2, 0, 0});
    const std::string sound = WriteStringList({pebble, shell});
    // Written by hand, because WorldItemSaveData::Write puts a position in the record.
    const std::string noPosition = R"({"InstanceData":"{\"ID\":\")" + PebbleId + R"(\"}","Rotation":{}})";
    struct Case {
        std::string name;
        std::string text;
        std::size_t lying;
    };
    // The number is how many items come back. An entry that cannot be read costs only itself: the
    // unknown item between two good ones leaves 2. Cutting 10 characters takes the closing quote,
    // line break and bracket and 7 more from the end of the shell's record, so only the pebble
    // remains. The long rows of brackets would exhaust the stack of a reader that calls itself for
    // each level.
    const Case cases[] = {
        {"cut short", sound.substr(0, sound.size() - 10), 1},
        {"an unknown item", WriteStringList({pebble, WorldRecord("no-such-id"), shell}), 2},
        {"an entry that is no text", "[" + Element(pebble) + ", 17, {}]", 1},
        {"a record without its place", WriteStringList({noPosition, shell}), 1},
        {"a position that is text",
         WriteStringList({R"({"InstanceData":"{\"ID\":\")" + PebbleId +
                          R"(\"}","Position":{"x":"1","y":0,"z":0},"Rotation":{"x":0,"y":0,"z":0}})"}),
         0},
        {"no list at all", "{\"slotsCount\": 3}", 0},
        {"deep brackets", std::string(200000, '['), 0},
        {"deep brackets in an entry", WriteStringList({pebble, std::string(100000, '{')}), 1},
        {"garbage after the list", sound + std::string(100000, ']'), 2},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Start("", {}, c.text);
        EXPECT_EQ(Lying().size(), c.lying) << c.name;
        // The whole text is kept under a second key, since the next save overwrites the first.
        // Each case replaces what the case before it left there.
        EXPECT_EQ(Preferences::GetString("WorldItems.unreadable"), c.text) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'WorldItems' are damaged")) << c.name;
        // No saved text is given this time, so this run starts from what the previous one wrote
        // when it quit.
        Start();
        EXPECT_EQ(WorldItemsListReading::Read(Preferences::GetString("WorldItems")).entries.size(), c.lying)
            << c.name << ": quitting writes what came back";
    }
}
