/*
 * Damaged inventory records are put into the preferences under "Bag", and then a bag is built that
 * reads them. The tests check three things together: which slots could be recovered, that the
 * original text is kept under "Bag.unreadable", and that an error is logged. The helpers write
 * records by hand or cut them out of properly written ones, since a normal writer would not
 * produce such damage. Records are text within text: each slot entry is a JSON string that holds
 * further JSON, and a crate's contents add another such layer.
 */
#include "engine/base/log.h"
#include "engine/services/preferences.h"
#include "game/inventory/save_data.h"
#include "game/inventory/special_items.h"
#include "presenter_fixture.h"

using namespace Inventory;
using namespace ItemContent;

namespace {
// The item's data is written to text first and then stored as a string in the entry. Whatever is
// given as own goes in unchecked, which is how the flask case gets "lots" where a number belongs.
std::string Entry(const std::string& id, int count, std::optional<std::string> own = std::nullopt) {
    return ItemsVolumeSaveData{
        .Count = count, .InstanceData = ItemInstanceSaveData{.ID = id, .InstanceSpecificData = own}.Write()}
        .Write();
}

// Both the count and the entries are pasted in as raw text, so a case can pass a quoted "3", a
// bare 17 or a run of brackets. Sound entries must already be quoted.
std::string Record(const std::string& count, const std::vector<std::string>& entries) {
    std::string text = "{\"slotsCount\":" + count + ",\"slotsData\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
    return text + "]}";
}

// An entry as the inventory record writes it: a JSON string.
std::string Quoted(const std::string& entry) {
    const std::string record = InventoryModelSaveData{.slotsCount = 1, .slotsData = {entry}}.Write();
    // Takes the text between the first '[' and the closing "]}", which are the 2 characters
    // subtracted below. This relies on the slots being the last field of the record and on no
    // bracket coming before them.
    const std::size_t start = record.find('[') + 1;
    return record.substr(start, record.size() - start - 2);
}

// Crates inside crates, `depth` of them, with a pebble in the innermost.
std::string NestedCrates(int depth) {
    // Works from the inside out: the pebble comes first, and each round puts the result so far
    // into slot 0 of a new crate with three slots.
    std::string inside = Entry(PebbleId, 1);
    for (int i = 0; i < depth; ++i)
        inside =
            Entry(CrateId, 1, InventoryModelSaveData{.slotsCount = 3, .slotsData = {inside, "", ""}}.Write());
    return inside;
}
}  // namespace

// A bad entry costs just its own slot: the unknown item gives 5, 0, 2. When the slot count cannot
// be used, or the record breaks off, the bag falls back to six slots and keeps the entries it
// could read. A count lower than the entries drops the surplus, as in the case that leaves just 5.
// The long runs of brackets check that deep nesting ends in an error instead of exhausting the
// stack.
TEST_F(PresenterTest, ADamagedSaveLoadsWhatCanBeReadAndKeepsTheOriginalUntouched) {
    const std::string pebbles = Quoted(Entry(PebbleId, 5));
    const std::string shells = Quoted(Entry(ShellId, 2));
    const std::string empty = "\"\"";
    const std::string sound = Record("3", {pebbles, empty, shells});
    struct Case {
        std::string name;
        std::string text;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {"cut short", sound.substr(0, sound.size() - 20), {5, 0, 0, 0, 0, 0}},
        {"an unknown item", Record("3", {pebbles, Quoted(Entry("no-such-id", 4)), shells}), {5, 0, 2}},
        {"a count of none", Record("3", {Quoted(Entry(PebbleId, 0)), empty, shells}), {0, 0, 2}},
        {"a count that is text", Record("\"3\"", {pebbles, empty, shells}), {5, 0, 2, 0, 0, 0}},
        {"an entry that is no text", Record("3", {pebbles, "17", shells}), {5, 0, 2}},
        {"a slot count beyond the entries", Record("2147483647", {pebbles}), {5, 0, 0, 0, 0, 0}},
        {"a negative slot count", Record("-4", {pebbles}), {5, 0, 0, 0, 0, 0}},
        {"fewer slots than entries", Record("1", {pebbles, shells}), {5}},
        {"a count beyond an int",
         Record("2", {pebbles, Quoted("{\"Count\": 99999999999, \"InstanceData\": \"{}\"}")}),
         {5, 0}},
        {"water that is no number", Record("1", {Quoted(Entry(FlaskId, 1, "lots"))}), {1}},
        {"no record at all", "not a save", {0, 0, 0, 0, 0, 0}},
        {"deep brackets", std::string(200000, '['), {0, 0, 0, 0, 0, 0}},
        {"deep brackets in an entry",
         Record("2", {pebbles, std::string(100000, '[') + std::string(100000, ']')}),
         {5, 0}},
        {"garbage after the record", Record("1", {pebbles}) + std::string(100000, '{'), {5}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh start, and the text is stored before the bag is built, because
        // the bag reads it then.
        Start();
        Preferences::SetString("Bag", c.text);
        LogCapture log;
        // The rod is a starting item for a bag without a save. Its absence below shows that even
        // an unreadable record does not hand out the starting items again.
        InventoryPresenter& bag = Bag("_testItems: [{itemConfig: ItemConfigs/rod.yaml}]");
        EXPECT_EQ(Counts(bag), c.counts) << c.name;
        EXPECT_EQ(Preferences::GetString("Bag.unreadable"), c.text) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'Bag' is damaged")) << c.name;
        EXPECT_FALSE(bag.ContainsItem(Definition("rod"))) << c.name << ": the save counts as loaded";
    }
}

TEST_F(PresenterTest, AfterADamagedLoadQuittingWritesTheBagButNotOverTheOriginal) {
    const std::string damaged = Record("2", {Quoted(Entry(PebbleId, 5)), Quoted(Entry("no-such-id", 1))});
    Preferences::SetString("Bag", damaged);
    LogCapture log;
    Bag();
    // Starting again ends the running game, which makes the first bag write itself out. The
    // original must still be under its own key after that write.
    Start();
    EXPECT_EQ(Preferences::GetString("Bag.unreadable"), damaged);
    // Drops the errors of the damaged load, so the check at the end sees just the second one.
    log.Clear();
    InventoryPresenter& bag = Bag();
    EXPECT_EQ(Counts(bag), (std::vector<int>{5, 0}));
    EXPECT_TRUE(log.At(LogLevel::Error).empty()) << "what was written at quit reads cleanly";
}

TEST_F(PresenterTest, ContainersNestOnlySoDeepInASave) {
    const int depth = ItemsContainerItemInstance::MaxNestingDepth;
    // One crate more than the limit, with a pebble in the last. The limit comes from the class, so
    // the test still fits if it is changed.
    const std::string deep = Record("1", {Quoted(NestedCrates(depth + 1))});
    Preferences::SetString("Bag", deep);
    LogCapture log;
    InventoryPresenter& bag = Bag();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nest more than"));
    EXPECT_EQ(Preferences::GetString("Bag.unreadable"), deep);
    // The outer crates come back; the one beyond the limit stays empty.
    auto* crate =
        dynamic_cast<ItemsContainerItemInstance*>(bag.GetSlotData(0).ItemsVolume()->ItemInstance().get());
    // Starts at the outermost crate as level 1 and goes one step inward each time, ending at the
    // crate at the limit. That crate holds one item, the crate beyond the limit, which exists but
    // has lost its pebble.
    for (int level = 1; level < depth; ++level) {
        ASSERT_TRUE(crate) << level;
        crate = dynamic_cast<ItemsContainerItemInstance*>(
            crate->GetModel().GetSlotData(0).ItemsVolume()->ItemInstance().get());
    }
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->ItemsInside(), 1);
    auto* innermost = dynamic_cast<ItemsContainerItemInstance*>(
        crate->GetModel().GetSlotData(0).ItemsVolume()->ItemInstance().get());
    ASSERT_TRUE(innermost);
    EXPECT_EQ(innermost->ItemsInside(), 0);

    // A crate that holds itself is written only so deep, too.
    auto self = std::dynamic_pointer_cast<ItemsContainerItemInstance>(Definition("crate")->CreateInstance());
    // Puts the crate into its own first slot, so writing it would go on without end if the nesting
    // limit did not apply to saving too. The count is set separately on the next line, as this
    // call passes just the instance.
    self->GetModel().GetSlotData(0).ItemsVolume()->SetItemInstance(self);
    self->GetModel().GetSlotData(0).ItemsVolume()->Count = 1;
    log.Clear();
    EXPECT_FALSE(self->GetSaveData().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nest more than"));
    // Takes the crate out of itself again. Otherwise it would keep a shared pointer to itself and
    // not be released when the test ends.
    self->GetModel().GetSlotData(0).ItemsVolume()->Clear();
}
