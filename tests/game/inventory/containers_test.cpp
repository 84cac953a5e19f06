/*
 * Chests and crates are opened through an interaction and then traded with by sending slot inputs
 * to the bag or the container, which move whole stacks between the two. Most tests read the result
 * with Counts, which gives one number per slot, so both the amounts and their places are checked.
 * The containers manager holds the currently open container, and its panel is shown while there is
 * one. The last tests turn to the hand buffer and to a bag that fills its own view.
 */
#include "game/inventory/containers.h"

#include "engine/base/log.h"
#include "game/inventory/hand_buffer.h"
#include "world_fixture.h"

using namespace Inventory;
using namespace ItemContent;

namespace {
/// A chest of `size` slots that opens on interaction; `disposable` makes it fall apart into boards.
std::string Chest(const std::string& name, const std::string& fields, bool disposable = false) {
    // The name serves both as the object's name and as the target of its components' references,
    // so each chest in a scene needs its own. The given fields go unchanged between the braces of
    // ItemsContainer. The position and rotation are not zero, so the crate test can see that the
    // boards take them over.
    return "- name: " + name +
           "\n"
           "  position: [4, 0, 2]\n"
           "  rotation: [0, 90, 0]\n"
           "  components:\n"
           "    Interactive: {}\n"
           "    ItemsContainer: {" +
           fields +
           "}\n"
           "    InteractiveItemsContainer: {itemsContainer: " +
           name + ", interactive: " + name + "}\n" +
           (disposable
                ? "    DisposableItemsContainer: {itemsContainer: " + name +
                      ", replaceWithOnDestroy: templates/boards.yaml, spawnReplaceWithSameRotation: true}\n"
                : "");
}

class ContainersTest : public WorldItemsTest {
protected:
    // Builds the chest, lets it run a frame and then interacts with it, so it is the current
    // container on return. The reference belongs to the scene and is no longer valid once the
    // chest has been destroyed.
    ItemsContainer& Open(const std::string& name, const std::string& fields, bool disposable = false) {
        SceneObject& chest = game->Build(Chest(name, fields, disposable));
        game->Frames(1);
        chest.GetComponent<Interactive>()->TryToInteract(InteractionData{});
        return *chest.GetComponent<ItemsContainer>();
    }
    static std::size_t Boards() {
        std::size_t boards = 0;
        // The comparison gives a bool, which adds 1 for each root with that name.
        for (Transform* root : World::Current().Roots()) boards += root->Object().Name() == "Boards";
        return boards;
    }
};
}  // namespace

// A stack of pebbles holds 64. The chest starts with 60, so 4 of the bag's 10 fit and 6 stay
// behind in their slot. The shells found no slot at the start, because the chest has two and the
// pebbles and the rod took both.
TEST_F(ContainersTest, AClickMovesTheWholeStackEitherWayAsFarAsThereIsRoom) {
    ItemsContainer& chest = Open("Chest",
                                 "size: 2, testItems: [{itemConfig: ItemConfigs/pebble.yaml, amount: 60}, "
                                 "{itemConfig: ItemConfigs/rod.yaml}, {itemConfig: ItemConfigs/shell.yaml}]");
    EXPECT_EQ(Counts(chest), (std::vector<int>{60, 1})) << "what has no room is left out";
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(containers->GetCurrentContainer(), &chest);
    bag->GetSlotData(2).ItemsVolume()->Put(Stack("pebble", 10));

    bag->OnSlotInput(SlotInput(2, ActionModificator::All));
    EXPECT_EQ(Counts(chest), (std::vector<int>{64, 1}));
    EXPECT_EQ(Counts(*bag), (std::vector<int>{0, 0, 6}));
    chest.OnSlotInput(SlotInput(1, ActionModificator::None));
    EXPECT_EQ(Counts(chest), (std::vector<int>{64, 0})) << "a right click moves the same";
    EXPECT_EQ(Counts(*bag), (std::vector<int>{1, 0, 6}));
    bag->OnSlotInput(SlotInput(1, ActionModificator::All));
    chest.OnSlotInput(SlotInput(1, ActionModificator::All));
    EXPECT_EQ(Counts(*bag), (std::vector<int>{1, 0, 6})) << "empty slots move nothing";

    // The panel shows the open chest's slots.
    auto* view = panel->GetComponent<InventoryView>();
    // Stops here on a wrong count, since the next line indexes the list.
    ASSERT_EQ(view->GetSlots().size(), 2u);
    // Moves all 64 pebbles back through the view. The bag's slot 2 has 6 and takes 58 to reach 64,
    // and the remaining 6 go to the empty slot 1, giving 1, 6, 64.
    view->GetSlots()[0]->OnPointerClick(PointerEventData{.button = MouseButton::Left});
    EXPECT_EQ(Counts(*bag), (std::vector<int>{1, 6, 64})) << "topping up the pebbles first";
}

TEST_F(ContainersTest, AStackLargerThanItsStackSizeThatFindsNoRoomComesBackWhole) {
    ItemsContainer& chest = Open("Chest", "size: 1, testItems: [{itemConfig: ItemConfigs/rod.yaml}]");
    // A save keeps its counts even when the definition's stack size has shrunk since.
    const auto& stack = bag->GetSlotData(0).ItemsVolume();
    stack->Put(Stack("pebble", 1));
    // The count is written directly to get past the stack size of 64. With the chest's one slot
    // taken by a rod, nothing can move, and all 100 must return to the same slot, neither cut to
    // 64 nor spread over the two empty slots.
    stack->Count = 100;

    bag->OnSlotInput(SlotInput(0, ActionModificator::All));
    EXPECT_EQ(Counts(*bag), (std::vector<int>{100, 0, 0}));
    EXPECT_EQ(Counts(chest), (std::vector<int>{1}));
}

TEST_F(ContainersTest, ClosingTheOpenChestEndsTheTradeAndOnlyItsOwnDestructionClosesThePanel) {
    ItemsContainer& chest = Open("Chest", "size: 2");
    // This chest is built but not opened, so its destruction must leave the current container
    // alone.
    SceneObject& other = game->Build(Chest("Other", "size: 1"));
    bag->GetSlotData(0).ItemsVolume()->Put(Stack("pebble", 3));

    Destroy(other);
    game->Frames(1);
    EXPECT_TRUE(panel->ActiveSelf()) << "another chest going changes nothing";
    containers->Object().GetComponent<ContainersManagerView>()->HideUi();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(containers->GetCurrentContainer(), nullptr);
    bag->OnSlotInput(SlotInput(0, ActionModificator::All));
    EXPECT_EQ(Counts(*bag), (std::vector<int>{3, 0, 0})) << "with no chest open a click moves nothing";

    // Opens the same chest again, which shows that closing the panel did not end its use. This
    // time the open chest itself is destroyed, and the panel must close without a call to HideUi.
    chest.Object().GetComponent<Interactive>()->TryToInteract(InteractionData{});
    EXPECT_TRUE(panel->ActiveSelf());
    Destroy(chest.Object());
    game->Frames(1);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(containers->GetCurrentContainer(), nullptr);
}

TEST_F(ContainersTest, ACrateFallsApartOnceWhenItIsReallyEmpty) {
    ItemsContainer& crate =
        Open("Crate", "size: 2, testItems: [{itemConfig: ItemConfigs/shell.yaml, amount: 2}]", true);
    // One rod in each of the three slots leaves no room for shells, so the first click on the
    // crate moves nothing and the crate must stay whole.
    for (int slot = 0; slot < 3; ++slot) bag->GetSlotData(slot).ItemsVolume()->Put(Stack("rod", 1));

    crate.OnSlotInput(SlotInput(0, ActionModificator::All));
    game->Frames(1);
    EXPECT_EQ(Counts(crate), (std::vector<int>{2, 0})) << "a full bag leaves the stack in the crate";
    EXPECT_FALSE(crate.Object().IsBeingDestroyed());
    EXPECT_EQ(Boards(), 0u);

    // With one slot free, the shells go out, back in and out again before a frame runs. The crate
    // becomes empty twice, yet it may be replaced just once.
    bag->RemoveOneFromSlot(0);
    crate.OnSlotInput(SlotInput(0, ActionModificator::All));
    bag->OnSlotInput(SlotInput(0, ActionModificator::All));
    crate.OnSlotInput(SlotInput(0, ActionModificator::All));
    EXPECT_EQ(Counts(*bag), (std::vector<int>{2, 1, 1}));
    // The reference called crate is not to be used after the destruction. The Ref can still be
    // asked, and turns false once the container is gone.
    const Ref<ItemsContainer> gone(&crate);
    game->Frames(2);
    EXPECT_FALSE(gone);
    ASSERT_EQ(Boards(), 1u) << "replaced once, though it was empty twice in the frame";
    const Transform& boards = World::Current().Find("Boards")->GetTransform();
    // The boards stand where the chest stood, at the position and rotation written by Chest. The
    // rotation is compared by angle, because two equal rotations may differ slightly in their
    // numbers.
    EXPECT_EQ(boards.Position(), Vector3(4, 0, 2));
    EXPECT_LT(Maths::Angle(boards.Rotation(), Maths::Euler({0, 90, 0})), 0.01f);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(ContainersTest, TheHandBufferCarriesOneKindAndShowsItUnderThePointer) {
    SceneObject& buffer = game->Build(
        "- name: Buffer\n"
        "  components:\n"
        "    HandBufferView: {_viewHolder: Buffer/Holder, _countText: Buffer/Holder/Count}\n"
        "    InventoryHandBuffer: {_view: Buffer}\n"
        "  children:\n"
        "    - name: Holder\n"
        "      active: false\n"
        "      children: [{name: Count, components: {Text: {}}}]\n");
    auto& hand = *buffer.GetComponent<InventoryHandBuffer>();
    SceneObject& holder = buffer.GetTransform().Find("Holder")->Object();
    EXPECT_TRUE(hand.IsEmpty());
    hand.Put(ItemsVolumeSource(bag, 2), Stack("pebble", 1));
    EXPECT_TRUE(holder.ActiveSelf());
    EXPECT_EQ(buffer.GetTransform().Find("Holder/Count")->Object().GetComponent<Text>()->GetText(), "1");

    // The buffer still holds one pebble when the shells arrive. The shells take its place, and the
    // pebble is reported in the error log with its ID and count. Clear then returns the 3 shells,
    // not 4 items.
    LogCapture log;
    hand.Put(Stack("shell", 3));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Buffer has leftovers. ID: " + PebbleId + ". Count: 1"));
    const auto all = hand.Clear();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Count, 3);
    EXPECT_TRUE(hand.IsEmpty());
    EXPECT_FALSE(holder.ActiveSelf());
}

// Nothing but the content connects the parts here: the presenter names its view, the view names
// its slot provider, and the four slots come from _inventorySize.
TEST_F(ContainersTest, ABagBindsItsOwnView) {
    SceneObject& shelf = game->Build(
        "- name: Shelf\n"
        "  components:\n"
        "    SlotViewsProvider: {slotPrefab: templates/slot.yaml, slotsParent: Shelf}\n"
        "    InventoryView: {slotsProvider: Shelf}\n"
        "    InventoryPresenter: {_view: Shelf, dontSaveLoad: true, _inventorySize: 4}\n");
    EXPECT_EQ(shelf.GetComponent<InventoryView>()->GetSlots().size(), 4u);
}
