/*
 * Checks items whose instances carry something of their own: water containers, item containers,
 * notes, revolvers and trash bags. Instances are made by their config's CreateInstance and cast to
 * the special type, then read, changed, saved or loaded. A change to a container raises the
 * instance's update event, which a stack holding the instance passes on.
 */
#include "game/inventory/special_items.h"

#include <gtest/gtest.h>

#include "item_content.h"

namespace {
std::shared_ptr<WaterContainerInstance> Flask(int initial, int maximum) {
    auto config = std::make_shared<WaterContainerConfig>();
    config->InitialWater = initial;
    config->MaxWaterCapacity = maximum;
    return std::dynamic_pointer_cast<WaterContainerInstance>(config->CreateInstance());
}

struct Updates : Lifetime {
    int count = 0;
    explicit Updates(ItemInstance& instance) {
        instance.OnUpdatedEvent.Subscribe(*this, [this] { ++count; });
    }
};
}  // namespace

TEST(WaterContainer, StartsWithinItsCapacityAndShowsLeftOverMaximum) {
    // 15 is cut to the capacity of 10, and -3 is raised to 0.
    for (auto [initial, left] : {std::pair{4, 4}, {15, 10}, {-3, 0}}) {
        const auto flask = Flask(initial, 10);
        ASSERT_TRUE(flask);
        EXPECT_EQ(flask->WaterLeft(), left) << initial;
        EXPECT_EQ(flask->GetVisibleData(), std::to_string(left) + "/10") << initial;
    }
}

TEST(WaterContainer, TakingWaterAndRaisingTheMaximum) {
    const auto flask = Flask(4, 10);
    Updates updates(*flask);
    // Asked for 7 with 4 left, it empties the flask and still succeeds; with 0 left the next call
    // fails and tells nobody.
    EXPECT_TRUE(flask->TryTakeWater(7)) << "true also when less was left than asked";
    EXPECT_EQ(flask->WaterLeft(), 0);
    EXPECT_FALSE(flask->TryTakeWater(1));
    EXPECT_EQ(updates.count, 1) << "an empty container raises nothing";

    flask->SetWaterLeft(6);
    flask->SetMaxWaterCapacity(8);
    EXPECT_EQ(flask->GetVisibleData(), "6/10") << "never below the maximum it was made with";
    flask->SetMaxWaterCapacity(12);
    EXPECT_EQ(flask->GetVisibleData(), "6/12");
    // Three changes, three updates: 4 to 0, 0 to 6, and the maximum from 10 to 12. Asking for 8
    // changed nothing and adds none.
    EXPECT_EQ(updates.count, 3);
}

TEST(WaterContainer, SavedWaterIsKeptWithinTheMaximumAndTextThatIsNoNumberChangesNothing) {
    const auto flask = Flask(4, 5);
    EXPECT_EQ(flask->GetInstanceSpecificSaveData(), "4");
    EXPECT_TRUE(flask->LoadInstanceSpecificSaveData("7"));
    EXPECT_EQ(flask->WaterLeft(), 5);
    EXPECT_TRUE(flask->LoadInstanceSpecificSaveData("-2"));
    EXPECT_EQ(flask->WaterLeft(), 0);
    // A fraction, a word, two numbers and a number too large for an int; each gets a new flask, so
    // an earlier text cannot affect the next result.
    for (const char* text : {"3.5", "three", "4 4", "99999999999999999999"}) {
        const auto fresh = Flask(4, 5);
        EXPECT_FALSE(fresh->LoadInstanceSpecificSaveData(text)) << text;
        EXPECT_EQ(fresh->WaterLeft(), 4) << text;
    }
}

TEST(ContainerItem, HoldsOneItemASlotAndEveryChangeInsideUpdatesTheItem) {
    TestGame game(ItemContent::Files());
    const auto crate = std::dynamic_pointer_cast<ItemsContainerItemInstance>(
        ItemContent::Definition("crate")->CreateInstance());
    ASSERT_TRUE(crate);
    ItemsVolume carried(crate, 1);
    int dirty = 0;
    Lifetime owner;
    carried.OnBecameDirtyEvent.Subscribe(owner, [&] { ++dirty; });

    // Slots take one item each, so the 2 pebbles spread over slots 0 and 1. Both changes update
    // the crate, and the stack carrying it hears of them through its instance, giving 2.
    crate->GetModel().PutItems(
        std::make_shared<ItemsVolume>(ItemContent::Definition("pebble")->CreateInstance(), 2));
    EXPECT_EQ(crate->ItemsInside(), 2);
    EXPECT_EQ(crate->GetModel().GetSlotData(0).ItemsVolume()->Count, 1);
    EXPECT_EQ(crate->GetModel().GetSlotData(1).ItemsVolume()->Count, 1);
    EXPECT_EQ(dirty, 2) << "the stack holding the crate hears of each change inside";
}

TEST(SpecialItems, NotesKeepTheirDefinitionsTextAcrossASave) {
    TestGame game(ItemContent::Files());
    const auto note =
        std::dynamic_pointer_cast<NoteItemInstance>(ItemContent::Definition("note")->CreateInstance());
    ASSERT_TRUE(note);
    note->NoteContent = "Changed";
    // The edit lives in the first instance alone; reading the save takes the text from the
    // definition again.
    const auto read =
        std::dynamic_pointer_cast<NoteItemInstance>(ItemInstance::InstanceFromSaveData(note->GetSaveData()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->NoteContent, "Meet at the pier");

    auto revolverConfig = std::make_shared<RevolverItemConfig>();
    revolverConfig->BulletsOnStart = 3;
    revolverConfig->MaxBulletsLoaded = 6;
    const auto revolver = std::dynamic_pointer_cast<RevolverItemInstance>(revolverConfig->CreateInstance());
    EXPECT_EQ(revolver->BulletsLeft, 3);
    EXPECT_EQ(revolver->MaxBulletsLoaded, 6);
    // The revolver gives no save text of its own, where a water container gives its water as a
    // string.
    EXPECT_FALSE(revolver->GetInstanceSpecificSaveData());

    auto full = std::make_shared<ItemConfig>();
    auto bag = std::make_shared<TrashBagConfig>();
    bag->FullTrashBagConfig = full;
    EXPECT_EQ(std::dynamic_pointer_cast<TrashBagInstance>(bag->CreateInstance())->GetFullBagItemConfig(),
              full);
}
