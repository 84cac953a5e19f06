/*
 * Drives single item stacks without a running game: configs are made in memory, stacks are built
 * around instances, and the tests compare counts, instance pointers and the stacks that come back.
 * The leftover, shortfall or split-off part comes back as a stack of its own, or as null when
 * there is none. Changes are told to the listener given at construction and then to the stack's
 * event, which a journal records in order. That listener is passed as a plain pointer, so the
 * journal is declared before the stack and outlives it.
 */
#include "game/inventory/items_volume.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/base/log.h"

namespace {
std::shared_ptr<ItemConfig> Kind(const std::string& id, int stackSize = 64) {
    auto config = std::make_shared<ItemConfig>();
    config->ID = id;
    config->StackSize = stackSize;
    return config;
}

// Each call makes a new instance, so two stacks of one kind still differ by pointer and a test can
// tell whose instance was kept.
std::shared_ptr<ItemsVolume> Stack(const std::shared_ptr<ItemConfig>& kind, int count) {
    return std::make_shared<ItemsVolume>(kind->CreateInstance(), count);
}

// A slot stand-in that notes, with the stack's own event, the order in which a change is told.
struct Journal : IDirtyListener, Lifetime {
    std::vector<std::string> lines;
    void OnBecomeDirty() override { lines.emplace_back("slot"); }
    // This covers the event alone; the "slot" lines come from the listener pointer handed to the
    // stack's constructor.
    void Watch(ItemsVolume& stack) {
        stack.OnBecameDirtyEvent.Subscribe(*this, [this] { lines.emplace_back("stack"); });
    }
};
}  // namespace

TEST(ItemsVolume, PutTopsUpToTheStackSizeAndKeepsTheReceivingInstance) {
    const auto fish = Kind("fish");
    auto full = Stack(fish, 60);
    const auto incoming = Stack(fish, 10);
    // 60 + 10 = 70: 64 stay and 6 come back, carrying the receiver's instance rather than the
    // incoming one.
    const auto surplus = full->Put(incoming);
    EXPECT_EQ(full->Count, 64);
    ASSERT_TRUE(surplus);
    EXPECT_EQ(surplus->Count, 6);
    EXPECT_EQ(surplus->ItemInstance(), full->ItemInstance());
    EXPECT_EQ(incoming->Count, 10) << "the stack passed in is never changed";

    ItemsVolume empty;
    const auto hundred = Stack(fish, 100);
    const auto rest = empty.Put(hundred);
    EXPECT_EQ(empty.Count, 64);
    EXPECT_EQ(empty.ItemInstance(), hundred->ItemInstance()) << "an empty stack takes the incoming instance";
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->Count, 36);
    EXPECT_EQ(rest->ItemInstance(), hundred->ItemInstance());
}

TEST(ItemsVolume, PutOfAnotherItemSwapsAndTellsTwice) {
    Journal journal;
    ItemsVolume rods(&journal, Kind("rod")->CreateInstance(), 5);
    journal.Watch(rods);
    const auto rodInstance = rods.ItemInstance();
    const auto fish = Stack(Kind("fish"), 2);
    const auto swapped = rods.Put(fish);
    EXPECT_EQ(rods.Count, 2);
    EXPECT_EQ(rods.ItemInstance(), fish->ItemInstance());
    ASSERT_TRUE(swapped);
    EXPECT_EQ(swapped->Count, 5);
    EXPECT_EQ(swapped->ItemInstance(), rodInstance);
    // The swap is two changes, each told to the slot before the stack's own subscribers.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"slot", "stack", "slot", "stack"}));
}

TEST(ItemsVolume, PutOfNothingValidComesBackUntouchedAndTellsNobody) {
    Journal journal;
    ItemsVolume stack(&journal, Kind("fish")->CreateInstance(), 3);
    journal.Watch(stack);
    const auto empty = std::make_shared<ItemsVolume>();
    // A count alone does not make a stack valid: 4 of no instance is turned away just like the
    // empty one.
    const auto noInstance = std::make_shared<ItemsVolume>(nullptr, 4);
    EXPECT_EQ(stack.Put(nullptr), nullptr);
    EXPECT_EQ(stack.Put(empty), empty);
    EXPECT_EQ(stack.Put(noInstance), noInstance);
    EXPECT_EQ(stack.Count, 3);
    EXPECT_TRUE(journal.lines.empty());
}

TEST(ItemsVolume, ASlotCapLimitsTheStack) {
    const auto fish = Kind("fish");
    // The last argument caps the slot at 1, well below the kind's stack size of 64.
    ItemsVolume capped(nullptr, true, 1);
    EXPECT_EQ(capped.Put(Stack(fish, 1)), nullptr);
    EXPECT_TRUE(capped.IsFull());
    const auto back = capped.Put(Stack(fish, 3));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Count, 3);
    EXPECT_EQ(capped.Count, 1);
}

TEST(ItemsVolume, RemoveAndSplitLeaveEmptiedStacksWithoutInstance) {
    const auto fish = Kind("fish");
    // Remove goes by the count here, so the amounts to take carry no instance.
    const ItemsVolume ten(nullptr, 10), four(nullptr, 4);
    auto stack = Stack(fish, 4);
    // Asked for 10 with 4 present, it takes the 4 and returns the missing 6; an exact match
    // returns null.
    const auto rest = stack->Remove(ten);
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->Count, 6);
    EXPECT_TRUE(stack->IsEmpty());
    EXPECT_FALSE(stack->ItemInstance());
    stack = Stack(fish, 4);
    EXPECT_EQ(stack->Remove(four), nullptr);
    EXPECT_FALSE(stack->ItemInstance());

    // The part given is rounded down but is at least 1: 7 gives 3 and keeps 4, while 1 gives
    // itself away and leaves an empty stack without an instance.
    for (auto [count, given, kept] : {std::tuple{7, 3, 4}, {5, 2, 3}, {1, 1, 0}}) {
        auto split = Stack(fish, count);
        const auto instance = split->ItemInstance();
        const auto half = split->GetHalf();
        ASSERT_TRUE(half) << count;
        EXPECT_EQ(half->Count, given) << count;
        EXPECT_EQ(half->ItemInstance(), instance) << count;
        EXPECT_EQ(split->Count, kept) << count;
        EXPECT_EQ(split->ItemInstance() == nullptr, kept == 0) << count;
    }
    EXPECT_EQ(ItemsVolume().GetHalf(), nullptr);
    EXPECT_EQ(ItemsVolume().GetAll(), nullptr);
}

TEST(ItemsVolume, AddRefusesWithoutInstanceOrCountAndNeverOverflows) {
    LogCapture log;
    ItemsVolume empty;
    EXPECT_EQ(empty.Add(3), nullptr);
    auto stack = Stack(Kind("fish"), 2);
    EXPECT_EQ(stack->Add(0), nullptr);
    EXPECT_EQ(log.At(LogLevel::Error), (std::vector<std::string>{"Trying to add 3 to empty volume.",
                                                                 "Trying to add invalid count 0."}));
    // A save may hold any count; a sum beyond an int saturates instead of wrapping.
    stack->Count = INT_MAX;
    const auto surplus = stack->Add(INT_MAX);
    EXPECT_EQ(stack->Count, 64);
    ASSERT_TRUE(surplus);
    // The true surplus, twice INT_MAX less 64, does not fit an int either, so it is held at
    // INT_MAX.
    EXPECT_EQ(surplus->Count, INT_MAX);
}

TEST(ItemsVolume, FollowsItsInstanceWhileItHoldsIt) {
    Journal journal;
    const auto fish = Kind("fish")->CreateInstance();
    {
        ItemsVolume stack(&journal, fish, 2);
        journal.Watch(stack);
        fish->OnUpdated();
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"slot", "stack"}));
        stack.SetItemInstance(nullptr);
        fish->OnUpdated();
        EXPECT_EQ(journal.lines.size(), 2u) << "let go of the instance";
        // Taken up again so that the end of the scope, not SetItemInstance, has to end the
        // subscription.
        stack.SetItemInstance(fish);
    }
    fish->OnUpdated();
    EXPECT_EQ(journal.lines.size(), 2u) << "a discarded stack listens no more";
    EXPECT_FALSE(fish->OnUpdatedEvent.HasSubscribers());
}

TEST(ItemsVolume, DescribesItself) {
    const auto fish = Kind("fish", 3);
    EXPECT_EQ(Stack(fish, 2)->ToString(), "Item Instance of fish (2) | IsEmpty: False | IsFull: False");
    EXPECT_EQ(Stack(fish, 3)->ToString(), "Item Instance of fish (3) | IsEmpty: False | IsFull: True");
    EXPECT_EQ(ItemsVolume().ToString(), "Item none (0) | IsEmpty: True | IsFull: False");
}
