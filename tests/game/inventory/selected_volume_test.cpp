/*
 * Checks the stack held in hand, from selection through input to display, on the scene that
 * SelectionTest builds. A selection raises the "active" event and then "fromTo", while a change
 * inside the held stack raises "active" alone; the tests tell the two apart by these lines. Keys
 * and wheel arrive as posted input, and the results are read from the hand, the slots, the noted
 * drops and the visible objects. At the start, slots 0 to 2 of the bag hold pebbles, a lure and an
 * anchor, and the fish inventory holds a shell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/inventory/current_item_3d_view.h"
#include "selection_fixture.h"

using Inventory::InventoryPresenter;

namespace {
/// Writes down, in order, what the hand and an inventory say.
struct EventLog : Lifetime {
    std::vector<std::string> lines;
    // Plain pointers kept for comparison; they own nothing and are not dereferenced.
    std::vector<std::pair<ItemsVolume*, ItemsVolume*>> fromTo;

    void Follow(Inventory::SelectedVolumeController& hand) {
        hand.OnActiveVolumeUpdatedEvent.Subscribe(*this, [this] { lines.push_back("active"); });
        hand.OnActiveVolumeUpdatedFromToEvent.Subscribe(
            *this, [this](std::shared_ptr<ItemsVolume> from, std::shared_ptr<ItemsVolume> to) {
                lines.push_back("fromTo");
                fromTo.emplace_back(from.get(), to.get());
            });
    }
};
}  // namespace

TEST_F(SelectionTest, SettingTheSelectionRaisesBothEventsEvenForTheSameStackOrNone) {
    EventLog log;
    log.Follow(*hand);
    hand->SetNewVolume(Slot(*bag, 0));
    hand->SetNewVolume(Slot(*bag, 0));
    hand->SetNewVolume(nullptr);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"active", "fromTo", "active", "fromTo", "active", "fromTo"}));
    ItemsVolume* pebbles = Slot(*bag, 0).get();
    EXPECT_EQ(log.fromTo, (std::vector<std::pair<ItemsVolume*, ItemsVolume*>>{
                              {nullptr, pebbles}, {pebbles, pebbles}, {pebbles, nullptr}}));
    EXPECT_EQ(hand->GetCurrentVolume(), nullptr);

    // A stack no longer held changes without a word from the hand.
    log.lines.clear();
    bag->AddItem(ItemAmount(ItemContent::Definition("pebble"), 1));
    EXPECT_TRUE(log.lines.empty());

    hand->SetNewVolumeFromInventory(fish);
    EXPECT_EQ(hand->GetCurrentVolume(), Slot(*fish, 0));
}

TEST_F(SelectionTest, AChangeOfTheHeldStackReachesTheInventoryFirstAndTheHandAfter) {
    EventLog log;
    const std::shared_ptr<ItemsVolume>& pebbles = Slot(*bag, 0);
    pebbles->OnBecameDirtyEvent.Subscribe(log, [&] { log.lines.push_back("dirty"); });
    bag->OnSlotUpdatedEvent.Subscribe(
        log, [&](InventorySlotData& slot) { log.lines.push_back("slot " + std::to_string(slot.Index())); });
    // Selected before the log follows the hand, so the selection's own two lines stay out.
    hand->SetNewVolume(pebbles);
    log.Follow(*hand);

    bag->AddItem(ItemAmount(ItemContent::Definition("pebble"), 1));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"slot 0", "dirty", "active"}));
    EXPECT_EQ(pebbles->Count, 3);

    // The held instance's own change counts as a change of the stack, without a new selection.
    log.lines.clear();
    hand->SetNewVolume(Slot(*bag, 1));
    log.lines.clear();
    // The update climbs from the instance to slot 1 and on to the hand; "dirty" is missing since
    // that subscription is on the pebbles.
    Lure().OnUpdated();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"slot 1", "active"}));
}

TEST_F(SelectionTest, RemovingTheHeldSlotEmptiesTheHandFirst) {
    EventLog log;
    log.Follow(*hand);
    hand->SetNewVolume(Slot(*bag, 1));
    // Slots 4 and 5 go and slot 1 stays; the later cut to 2 takes slot 3, the held one, with it.
    bag->GetModel().SetSlotsCount(4);
    EXPECT_EQ(hand->GetCurrentVolume(), Slot(*bag, 1)) << "a slot that stays keeps its selection";

    hand->SetNewVolume(Slot(*bag, 3));
    log.lines.clear();
    bag->GetModel().SetSlotsCount(2);
    EXPECT_EQ(hand->GetCurrentVolume(), nullptr);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"active", "fromTo"}));
    EXPECT_EQ(log.fromTo.back().second, nullptr);
}

TEST_F(SelectionTest, ThrowAndDropTakeOneFromTheOperationsInventory) {
    const std::shared_ptr<ItemsVolume> pebbles = Slot(*bag, 0);
    hand->SetNewVolume(pebbles);
    Press(Key::G);
    ASSERT_EQ(drops.size(), 1u);
    // A throw carries an impulse and a drop does not, which is how the two are told apart in
    // drops.
    EXPECT_TRUE(drops[0].throwImpulse.has_value());
    EXPECT_EQ(pebbles->Count, 1);

    EventLog log;
    log.Follow(*hand);
    // Fetched before the drop, since a stack that runs empty lets go of its instance.
    const std::shared_ptr<ItemInstance> pebble = pebbles->ItemInstance();
    hand->DropOneFromSelectedVolume();
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_FALSE(drops[1].throwImpulse.has_value());
    EXPECT_EQ(drops[1].itemInstance, pebble);
    EXPECT_TRUE(pebbles->IsEmpty());
    EXPECT_EQ(hand->GetCurrentVolume(), pebbles) << "an emptied stack stays in hand";
    // One "active" and no "fromTo": the count fell from 1 to 0, but the selection did not change.
    EXPECT_EQ(log.lines, std::vector<std::string>{"active"});

    // An empty stack, a forbidden definition, and an item the operations inventory does not hold.
    hand->ThrowOneFromSelectedVolume();
    hand->SetNewVolume(Slot(*bag, 2));
    hand->ThrowOneFromSelectedVolume();
    EXPECT_EQ(Slot(*bag, 2)->Count, 1);
    // The shell lies in the fish inventory, while the hand takes items out of the bag.
    hand->SetNewVolume(Slot(*fish, 0));
    hand->ThrowOneFromSelectedVolume();
    EXPECT_EQ(Slot(*fish, 0)->Count, 1);
    EXPECT_EQ(drops.size(), 2u);

    hand->SetNewVolume(Slot(*bag, 1));
    World::Current().Find("ThrowButton")->GetComponent<Button>()->Press();
    EXPECT_EQ(drops.size(), 3u);
    EXPECT_TRUE(Slot(*bag, 1)->IsEmpty());
}

TEST_F(SelectionTest, TheThrowKeyWinsOverTheSecondUseKeyInOneFrame) {
    hand->SetNewVolume(Slot(*bag, 1));
    LureInstance& lure = Lure();
    Press(Key::F);
    EXPECT_EQ(lure.mainUses, 1);
    EXPECT_EQ(lure.uses, 0) << "the second use key is the main use, not the item's use";

    // Both keys go down before one frame runs; two calls of Press would spread them over separate
    // frames.
    Input::Post({.kind = InputEvent::Kind::KeyDown, .key = Key::G});
    Input::Post({.kind = InputEvent::Kind::KeyDown, .key = Key::F});
    game->Frames(1);
    EXPECT_EQ(drops.size(), 1u);
    // Still 1 from the first press of F: in the shared frame the lure was thrown and not used.
    EXPECT_EQ(lure.mainUses, 1);
}

TEST_F(SelectionTest, TheUseKeyUsesAUsableItemInHandOnce) {
    std::vector<ItemInstance*> used;
    Lifetime owner;
    // This event belongs to the class and outlives the test. The owner is declared after the list,
    // so it ends the subscription before the list is gone.
    SelectedVolumeUseController::OnItemUsedEvent().Subscribe(
        owner, [&](std::shared_ptr<ItemInstance> instance) { used.push_back(instance.get()); });
    hand->SetNewVolume(Slot(*bag, 1));
    LureInstance& lure = Lure();
    Press(Key::E);
    EXPECT_EQ(lure.uses, 1);
    EXPECT_EQ(used, std::vector<ItemInstance*>{&lure});

    // A simulated use stands for the frame's input.
    use->SimulateInput();
    // The simulated use and the key fall into one frame and count once, taking the uses from 1 to
    // 2.
    Press(Key::E);
    EXPECT_EQ(lure.uses, 2);
    use->SimulateInput();
    game->Frames(1);
    EXPECT_EQ(lure.uses, 3);

    // Items that are not usable, an empty slot and an empty hand ignore the key.
    for (const std::shared_ptr<ItemsVolume>& stack :
         {Slot(*bag, 0), Slot(*bag, 4), std::shared_ptr<ItemsVolume>()}) {
        hand->SetNewVolume(stack);
        Press(Key::E);
    }
    EXPECT_EQ(used.size(), 3u);
}

TEST_F(SelectionTest, TheWheelMovesTheHandThroughTheBagAndWraps) {
    struct Case {
        bool invert;
        int from;
        float steps;
        int to;
    };
    // Six slots, 0 to 5: one step on from 5 wraps to 0, and one back from 0 wraps to 5. Three
    // steps at once move a single slot, 2 to 3, as the direction alone counts, and 0 steps move
    // nothing.
    for (const Case& test : {Case{false, 5, 1, 0}, Case{false, 0, -1, 5}, Case{false, 2, 3, 3},
                             Case{true, 5, -1, 0}, Case{true, 0, 1, 5}, Case{false, 1, 0, 1}}) {
        // The scroll direction is set in the scene, so a case needs a new game; hand and bag point
        // into the new one afterwards.
        Start("[Bag]", test.invert);
        hand->SetNewVolume(Slot(*bag, test.from));
        Wheel(test.steps);
        EXPECT_EQ(hand->GetCurrentVolume(), Slot(*bag, test.to))
            << test.from << " by " << test.steps << (test.invert ? " inverted" : "");
    }

    // A stack of an inventory the wheel does not move through stays in hand.
    hand->SetNewVolume(Slot(*fish, 0));
    Wheel(1);
    EXPECT_EQ(hand->GetCurrentVolume(), Slot(*fish, 0));
}

TEST_F(SelectionTest, TheWheelInASingleSlotInventorySelectsTheSameStackAgain) {
    Start("[Fish]");
    hand->SetNewVolume(Slot(*fish, 0));
    EventLog log;
    log.Follow(*hand);
    // One slot wraps onto itself, and the wheel still makes it a new selection, unlike the number
    // key of a stack already in hand.
    Wheel(-1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"active", "fromTo"}));
    EXPECT_EQ(hand->GetCurrentVolume(), Slot(*fish, 0));
}

TEST_F(SelectionTest, TheNameAndTheThrowIndicatorFollowTheHand) {
    SceneObject& panel = *World::Current().Find("Panel");
    SceneObject& indicator = *World::Current().Find("Indicator");
    Text& name = *World::Current().Find("Name")->GetComponent<Text>();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(indicator.ActiveSelf());

    struct Case {
        std::shared_ptr<ItemsVolume> stack;
        bool panel;
        std::string name;
        bool throwable;
    };
    // A throw needs an item in the bag whose definition allows dropping: the anchor is forbidden
    // and the shell lies elsewhere. The empty slot and the empty hand hide the panel too.
    const Case cases[] = {
        {Slot(*bag, 0), true, "Pebble", true},
        {Slot(*bag, 2), true, "Anchor", false},
        {Slot(*fish, 0), true, "Shell", false},
        {Slot(*bag, 4), false, "", false},
        {nullptr, false, "", false},
    };
    for (const Case& test : cases) {
        hand->SetNewVolume(test.stack);
        EXPECT_EQ(panel.ActiveSelf(), test.panel) << test.name;
        EXPECT_EQ(name.GetText(), test.name);
        EXPECT_EQ(indicator.ActiveSelf(), test.throwable) << test.name;
    }

    // The name shows at once, stays a second and fades over half a second.
    hand->SetNewVolume(Slot(*bag, 1));
    game->Frames(30);
    // Still opaque after 30 frames, and gone after 90 in all, when display and fade, 1.5 seconds
    // together, are over.
    EXPECT_FLOAT_EQ(name.GetColor().a, 1);
    game->Frames(60);
    EXPECT_FLOAT_EQ(name.GetColor().a, 0);

    // Throwing the last item empties the stack in hand, and both follow.
    hand->SetNewVolume(Slot(*bag, 1));
    EXPECT_TRUE(indicator.ActiveSelf());
    hand->ThrowOneFromSelectedVolume();
    // The emptied stack is still in hand, so both react to its change and not to a new selection.
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(indicator.ActiveSelf());
}

TEST_F(SelectionTest, NumberKeysPickSlotsAcrossTheInventoriesInOrder) {
    EventLog log;
    log.Follow(*hand);
    Press(Key::Digit1);
    EXPECT_EQ(hand->GetCurrentVolume(), Slot(*fish, 0));
    Press(Key::Digit2);
    EXPECT_EQ(hand->GetCurrentVolume(), Slot(*bag, 0));
    // The fish slot takes key 1, so the bag's slots start at key 2: key 7 is bag slot 7 - 2 = 5.
    Press(Key::Digit7);
    EXPECT_EQ(hand->GetCurrentVolume(), Slot(*bag, 5));
    Press(Key::Digit7);
    // Three selections with two lines each make 6; the second press of 7 adds none.
    EXPECT_EQ(log.lines.size(), 6u) << "the key of the stack in hand keeps it without a new selection";

    // Seven slots in all: the keys beyond them do nothing.
    Press(Key::Digit8);
    Press(Key::Digit0);
    EXPECT_EQ(hand->GetCurrentVolume(), Slot(*bag, 5));
    EXPECT_EQ(log.lines.size(), 6u);
}

TEST_F(SelectionTest, TheHandModelChangesOnlyWithTheHandTemplateAndFollowsTheStack) {
    auto& view = *hand->Object().GetComponent<Inventory::CurrentItem3DView>();
    // A frame runs first so the view can catch up with the hand. The Ref turns false once its
    // model is destroyed, which the checks below rely on.
    auto Model = [&] {
        game->Frames(1);
        return Ref<Inventory::Item3DView>(view.CurrentView());
    };
    std::vector<ItemsVolume*> updates;
    hand->SetNewVolume(Slot(*bag, 1));
    Ref<Inventory::Item3DView> lureModel = Model();
    ASSERT_TRUE(lureModel);
    // Bound to the model itself, so the subscription ends when the model goes.
    lureModel->OnViewUpdatedEvent.Subscribe(
        *lureModel, [&](std::shared_ptr<ItemsVolume> stack) { updates.push_back(stack.get()); });
    EXPECT_EQ(lureModel->GetTransform().Parent(), &hand->GetTransform());
    // Position and scale come from the small_hand template, not from the parent.
    EXPECT_EQ(lureModel->GetTransform().LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(lureModel->GetTransform().LocalScale(), Vector3(2));

    // Another definition with the same template keeps the model and tells it.
    hand->SetNewVolume(Slot(*fish, 0));
    EXPECT_EQ(Model(), lureModel);
    EXPECT_EQ(updates, std::vector<ItemsVolume*>{Slot(*fish, 0).get()});

    // The crate's model shows one item per item in the stack, and follows its count.
    hand->SetNewVolume(Slot(*bag, 2));
    Ref<Inventory::Item3DView> crateModel = Model();
    // The anchor names another template, so the lure's model was destroyed to make way for the
    // crate's.
    EXPECT_FALSE(lureModel);
    ASSERT_TRUE(crateModel);
    auto Shown = [&] {
        std::vector<bool> shown;
        for (const auto& item : dynamic_cast<Inventory::CrateItem3dView&>(*crateModel).singleItemView)
            shown.push_back(item->ActiveSelf());
        return shown;
    };
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    bag->AddItem(ItemAmount(ItemContent::Definition("anchor"), 1));
    // No frame is run in between: the model follows the count from 1 to 2 at once.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));

    // No template, an empty slot and an empty hand show nothing; the lure comes back as a new model.
    for (const std::shared_ptr<ItemsVolume>& stack :
         {Slot(*bag, 0), Slot(*bag, 4), std::shared_ptr<ItemsVolume>()}) {
        hand->SetNewVolume(stack);
        EXPECT_FALSE(Model());
    }
    EXPECT_FALSE(crateModel);
    hand->SetNewVolume(Slot(*bag, 1));
    EXPECT_TRUE(Model());
}
