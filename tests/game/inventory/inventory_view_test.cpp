/*
 * Checks the row of slot widgets in both directions. Changes to the bag's model must show in the
 * widgets, and presses on the widgets must reach the hand and the bag's input event. The fixture
 * supplies the bag and the hand, and Draw adds the view on top, so each test calls Draw before it
 * touches a widget.
 */
#include "game/inventory/inventory_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/inventory/selectable_inventory_view.h"
#include "selection_fixture.h"

using Inventory::InventoryView;
using Inventory::SelectableInventoryView;
using Inventory::SlotView;

namespace {
/// A bag's row of slot widgets, with selection; `hide` hides the empty ones.
class InventoryViewTest : public SelectionTest {
protected:
    // Both pointers are null until Draw has built the scene.
    InventoryView* view = nullptr;
    SelectableInventoryView* selectable = nullptr;

    void Draw(bool hide) {
        // The settings refer to scene objects by name: View is the object built here, while Bag
        // and Hand must exist already.
        SceneObject& root = game->Build(
            "- name: View\n"
            "  components:\n"
            "    SlotViewsProvider: {slotPrefab: templates/slot.yaml, slotsParent: View}\n"
            "    InventoryView: {slotsProvider: View, hideEmptySlots: " +
            std::string(hide ? "true" : "false") +
            "}\n"
            "    SelectableInventoryView: {inventoryPresenter: Bag, selectedVolumeController: Hand, "
            "inventoryView: View}\n");
        view = root.GetComponent<InventoryView>();
        selectable = root.GetComponent<SelectableInventoryView>();
        view->Bind(bag);
        game->Frames(1);
    }
    // The widget is looked up anew on each call, so the helpers stay right after a resize has
    // rebuilt the row.
    SlotView& Widget(int index) { return *view->GetSlots().at(index); }
    SceneObject& Part(int index, const std::string& path) {
        return Widget(index).GetTransform().Find(path)->Object();
    }
    std::string Count(int index) { return Part(index, "Block/Count").GetComponent<Text>()->GetText(); }
};
}  // namespace

TEST_F(InventoryViewTest, SlotsShowTheirStacksAndFollowTheModel) {
    Draw(false);
    ASSERT_EQ(view->GetSlots().size(), 6u);
    EXPECT_EQ(Count(0), "2");
    EXPECT_EQ(Count(1), "") << "a single item shows no count";
    EXPECT_TRUE(Part(1, "Block").ActiveSelf());
    EXPECT_FALSE(Part(4, "Block").ActiveSelf());

    // Going from 2 to 1 blanks the count but keeps the block. Only the next removal, down to 0,
    // hides it.
    bag->RemoveOneFromSlot(0);
    EXPECT_EQ(Count(0), "");
    bag->RemoveOneFromSlot(0);
    EXPECT_FALSE(Part(0, "Block").ActiveSelf());
    EXPECT_TRUE(Widget(0).Object().ActiveSelf()) << "shown empty unless asked to hide";

    int rebuilt = 0;
    Lifetime owner;
    view->OnReInitializedEvent.Subscribe(owner, [&] { ++rebuilt; });
    bag->GetModel().SetSlotsCount(8);
    // Two added slots cause one rebuild, not one for each slot.
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(view->GetSlots().size(), 8u);
    EXPECT_EQ(selectable->Slots().size(), 8u);
    EXPECT_EQ(Widget(7).Index, 7);
}

TEST_F(InventoryViewTest, HiddenEmptySlotsComeBackWhenFilled) {
    Draw(true);
    EXPECT_TRUE(Widget(2).Object().ActiveSelf());
    // Slots 0 to 2 hold items, so slot 3 is the first one hidden.
    EXPECT_FALSE(Widget(3).Object().ActiveSelf());
    bag->RemoveOneFromSlot(2);
    EXPECT_FALSE(Widget(2).Object().ActiveSelf());
    // Slot 2 has just become the first empty slot, so the note lands there and its widget returns.
    bag->AddItem(ItemAmount(ItemContent::Definition("note"), 1));
    EXPECT_TRUE(Widget(2).Object().ActiveSelf());
}

TEST_F(InventoryViewTest, AClickPutsTheSlotInHandAndASecondTakesItOut) {
    Draw(false);
    auto Held = [&](int index) {
        // True only for Held without Free, so a widget that shows both counts as not held.
        return Part(index, "Held").ActiveSelf() && !Part(index, "Free").ActiveSelf();
    };
    Widget(1).Object().GetComponent<Button>()->Press();
    // The hand holds the slot's own stack and not a copy, so the pointers are equal.
    EXPECT_EQ(hand->GetCurrentVolume(), Slot(*bag, 1));
    EXPECT_TRUE(Held(1));
    EXPECT_FALSE(Held(0));
    Widget(1).Object().GetComponent<Button>()->Press();
    EXPECT_EQ(hand->GetCurrentVolume(), nullptr);
    EXPECT_FALSE(Held(1));

    // An empty slot puts its empty stack in hand, with no model.
    Widget(4).Object().GetComponent<Button>()->Press();
    // What is held is a stack with nothing in it, which differs from the null of an empty hand.
    EXPECT_EQ(hand->GetCurrentVolume(), Slot(*bag, 4));
    EXPECT_TRUE(Held(4));

    std::vector<std::pair<int, Inventory::ActionModificator>> inputs;
    Lifetime owner;
    bag->OnSlotInputEvent.Subscribe(owner, [&](Inventory::SlotInput input) {
        inputs.emplace_back(input.SlotIndex, input.ActionModificator);
    });
    // Three clicks give two inputs: left asks for All, right for None, and the middle button
    // raises nothing.
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
        Widget(3).OnPointerClick({.button = button});
    EXPECT_EQ(inputs, (std::vector<std::pair<int, Inventory::ActionModificator>>{
                          {3, Inventory::ActionModificator::All}, {3, Inventory::ActionModificator::None}}));
}
