/*
 * Checks how the inventory model puts, removes, resizes, selects and loads, on definitions made in
 * code except in the loading test, which needs a game with content. A test lays out its slots,
 * acts on the model and compares the counts. Where events matter, a Journal is started after the
 * set-up, so that its lines hold just what the tested calls raised, in their exact order.
 */
#include "game/inventory/inventory_model.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/log.h"
#include "item_content.h"

namespace {
// StackSize keeps its default, and the expected counts rely on that being 64.
const auto A = [] {
    auto config = std::make_shared<ItemConfig>();
    config->ID = "A";
    return config;
}();
const auto B = [] {
    auto config = std::make_shared<ItemConfig>();
    config->ID = "B";
    return config;
}();

// Slots given as counts of A; none for an empty slot.
void Fill(InventoryModel& model, std::initializer_list<std::optional<int>> counts) {
    // Counts for empty slots advance the index too, so {60, nullopt, 64} fills slots 0 and 2 and
    // leaves slot 1 untouched.
    int index = 0;
    for (const auto& count : counts) {
        if (count) {
            auto& stack = *model.GetSlotData(index).ItemsVolume();
            // Every filled slot gets an instance of its own, so a pointer comparison can tell
            // which stack an item came from.
            stack.SetItemInstance(A->CreateInstance());
            stack.Count = *count;
        }
        ++index;
    }
}

std::vector<int> Counts(const InventoryModel& model) {
    std::vector<int> counts;
    // An empty slot reads as 0, and the length of the result gives the slot count, so one
    // comparison covers both.
    for (const auto& slot : model.Slots()) counts.push_back(slot->ItemsVolume()->Count);
    return counts;
}

// Notes the model's events, and a stack's own, in the order they come.
struct Journal : Lifetime {
    std::vector<std::string> lines;
    // The handlers write through this, so a journal has to stay the object it was built as; a copy
    // would receive no lines.
    explicit Journal(InventoryModel& model) {
        model.SlotBecomeDirtyEvent.Subscribe(*this, [this](InventorySlotData& slot) {
            lines.push_back("dirty " + std::to_string(slot.Index()));
        });
        model.SelectionClearedEvent.Subscribe(*this, [this] { lines.emplace_back("cleared"); });
        model.NewSlotSelectedEvent.Subscribe(*this, [this](const std::shared_ptr<ItemInstance>& instance) {
            // The event can carry a null instance, which happens when an empty slot is selected.
            lines.push_back(instance ? "selected " + instance->Config->ID : "selected none");
        });
        model.OnSlotsCountChangedEvent.Subscribe(*this, [this] { lines.emplace_back("resized"); });
    }
    // The line names no slot, so watch one stack at a time if the lines must be told apart.
    void Watch(ItemsVolume& stack) {
        stack.OnBecameDirtyEvent.Subscribe(*this, [this] { lines.emplace_back("stack"); });
    }
};
}  // namespace

TEST(InventoryModel, PutTopsUpStacksOfTheSameIdThenFillsEmptySlots) {
    InventoryModel model(4);
    Fill(model, {60, std::nullopt, 64, std::nullopt});
    // Slot 0 takes 4 of the 10 to reach 64, slot 2 is full, and the other 6 go to the first empty
    // slot. Null means that nothing is left over.
    EXPECT_EQ(model.PutItems(std::make_shared<ItemsVolume>(A->CreateInstance(), 10)), nullptr);
    EXPECT_EQ(Counts(model), (std::vector<int>{64, 6, 64, 0}));
    EXPECT_EQ(model.GetSlotData(1).ItemsVolume()->ItemInstance(),
              model.GetSlotData(0).ItemsVolume()->ItemInstance())
        << "the rest carries the topped-up stack's instance";

    InventoryModel full(2);
    // Both stacks have plenty of room, but for A only, so not one of the 130 B finds a place.
    Fill(full, {1, 1});
    const auto bs = std::make_shared<ItemsVolume>(B->CreateInstance(), 130);
    const auto back = full.PutItems(bs);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Count, 130);
    EXPECT_EQ(model.PutItems(std::make_shared<ItemsVolume>()), nullptr);
}

TEST(InventoryModel, RemoveTakesFromTheSmallestStackFirst) {
    InventoryModel model(3);
    Fill(model, {3, 2, 2});
    // The two stacks of 2 are used up first, which makes 4, and the fifth item comes off the stack
    // of 3.
    EXPECT_EQ(model.RemoveItems(std::make_shared<ItemsVolume>(A->CreateInstance(), 5)), nullptr);
    EXPECT_EQ(Counts(model), (std::vector<int>{2, 0, 0}));

    InventoryModel small(1);
    Fill(small, {4});
    // Only 4 of the 10 are there, so the result carries the 6 still owed.
    const auto rest = small.RemoveItems(std::make_shared<ItemsVolume>(A->CreateInstance(), 10));
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->Count, 6);
    // A stack that runs out gives up its instance as well as its count.
    EXPECT_FALSE(small.GetSlotData(0).ItemsVolume()->ItemInstance());
    const auto none = std::make_shared<ItemsVolume>(B->CreateInstance(), 1);
    EXPECT_EQ(small.RemoveItems(none), none) << "nothing of that ID: the request comes back";
}

TEST(InventoryModel, ResizingAppendsOrDropsTheLastSlotsAndNeverKeepsAGoneSelection) {
    LogCapture log;
    InventoryModel model(6);
    // The last two counts differ from the rest, so that dropping the wrong slots would show.
    Fill(model, {1, 1, 1, 1, 5, 6});
    model.SetSelectedSlot(5);
    Journal journal(model);
    // A negative count and the present count both change nothing and raise nothing, not even the
    // resize event.
    model.SetSlotsCount(-1);
    model.SetSlotsCount(6);
    EXPECT_TRUE(journal.lines.empty());
    model.SetSlotsCount(4);
    EXPECT_EQ(Counts(model), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(model.GetSelectedSlotIndex(), -1);
    // Slot 4 goes without a line of its own. Slot 5 is heard because it was selected, and its
    // selection is cleared before the resize is announced.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"dirty 5", "cleared", "resized"}));
    EXPECT_EQ(log.At(LogLevel::Info), (std::vector<std::string>{"0", "1", "2", "3"}));
    // The slot that comes back is a new, empty one: the 5 items once held at index 4 are gone.
    model.SetSlotsCount(5);
    EXPECT_EQ(Counts(model), (std::vector<int>{1, 1, 1, 1, 0}));
    EXPECT_EQ(model.GetSlotData(4).Index(), 4);
}

TEST(InventoryModel, ASelectedSlotThatEmptiesClearsTheSelectionBeforeTheStackSpeaks) {
    InventoryModel model(2);
    Fill(model, {1, std::nullopt});
    model.SetSelectedSlot(0);
    Journal journal(model);
    journal.Watch(*model.GetSlotData(0).ItemsVolume());
    model.GetSlotData(0).ItemsVolume()->GetOne();
    // The first pair comes from clearing the selection and the second from the emptied stack. A
    // listener on the stack therefore already sees the selection gone.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"dirty 0", "cleared", "dirty 0", "stack"}));
    EXPECT_EQ(model.GetSelectedSlotIndex(), -1);

    journal.lines.clear();
    model.SetSelectedSlot(1);
    // The null selection is announced after the clearing, so listeners must cope with both for one
    // call.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"dirty 1", "cleared", "dirty 1", "selected none"}))
        << "an empty slot is marked, found empty and cleared at once";
    EXPECT_EQ(model.GetSelectedSlotIndex(), -1);
}

TEST(InventoryModel, SelectionByIndexTogglesAndByItemFindsTheFirstSlotOfItsId) {
    LogCapture log;
    InventoryModel model(3);
    Fill(model, {std::nullopt, 2, 3});
    Journal journal(model);
    // One past the last index is refused with an error, and the journal stays empty.
    model.SetSelectedSlot(3);
    EXPECT_EQ(log.At(LogLevel::Error), std::vector<std::string>{"Selected invalid slot index 3"});
    model.SetSelectedSlot(2);
    model.SetSelectedSlot(2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"dirty 2", "selected A", "dirty 2", "cleared"}));

    journal.lines.clear();
    // A new instance matches by ID. Slot 0 is empty, so slot 1 is the first match although slot 2
    // holds more.
    EXPECT_TRUE(model.SelectSlot(A->CreateInstance()));
    EXPECT_EQ(model.GetSelectedSlotIndex(), 1);
    // Unlike a second call with the same index, asking again by item keeps the selection.
    EXPECT_TRUE(model.SelectSlot(A->CreateInstance())) << "the selected slot has that ID already";
    EXPECT_FALSE(model.SelectSlot(B->CreateInstance()));
    EXPECT_EQ(journal.lines, std::vector<std::string>{"dirty 1"}) << "only slot notifications";
}

TEST(InventoryModel, LoadingTakesTheSavedSlotCountAndRaisesNoSlotEvent) {
    TestGame game(ItemContent::Files());
    InventoryModel saved(8);
    saved.PutItems(std::make_shared<ItemsVolume>(ItemContent::Definition("pebble")->CreateInstance(), 70));
    // Going straight to the last slot leaves a gap, which loading has to preserve.
    saved.GetSlotData(7).ItemsVolume()->Put(
        std::make_shared<ItemsVolume>(ItemContent::Definition("shell")->CreateInstance(), 2));

    LogCapture log;
    // Six slots against the saved eight: the mismatch is logged, yet the saved count wins.
    InventoryModel model(6);
    Journal journal(model);
    EXPECT_TRUE(model.LoadFromSaveData(saved.GetSaveData()));
    EXPECT_EQ(Counts(model), (std::vector<int>{64, 6, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(journal.lines, std::vector<std::string>{"resized"});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "loading invalid slot count 8"));
    EXPECT_EQ(model.GetSaveData(), saved.GetSaveData());
}
