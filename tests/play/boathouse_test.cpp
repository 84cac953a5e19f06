#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/inventory/containers.h"
#include "game/inventory/selected_volume_controller.h"
#include "game/inventory/world_items.h"
#include "support/bag_contents.h"
#include "support/island_steps.h"
#include "support/picture_folder.h"
#include "support/play_through.h"
#include "support/temp_folder.h"

using namespace Inventory;

namespace {
/// One player's afternoon at the boathouse, played through to a quit and a new start on the same save.
class Boathouse : public ::testing::Test {
protected:
    std::string Held() {
        const auto* hand = game->Find("Player/Camera rig/Items").GetComponent<SelectedVolumeController>();
        const auto& stack = hand->GetCurrentVolume();
        return stack && stack->Count > 0 ? stack->ItemInstance()->Config->PublicName : "";
    }

    void WalkBy(const std::vector<Vector3>& marks) {
        ASSERT_TRUE(IslandSteps::WalkBy(*game, marks, pictures));
    }
    void Interact(const std::string& name) { EXPECT_TRUE(IslandSteps::Interact(*game, name)); }
    void PickUp(const std::string& name) { ASSERT_TRUE(IslandSteps::PickUp(*game, name)); }
    bool Shown(const std::string& name) { return IslandSteps::Shown(*game, name); }
    /// How loud the next few tenths of a second are.
    float Listen() {
        game->Loudness();
        game->Seconds(0.3f);
        return game->Loudness();
    }

    /// Where a slot of the bag or of the container panel shows.
    Vector2 Slot(const std::string& slots, int index) {
        const Transform* slot =
            game->Find(slots).GetTransform().Children().at(static_cast<std::size_t>(index));
        return slot->Object().GetComponent<RectTransform>()->ScreenRect().Center();
    }

    std::vector<std::string> Inside(const std::string& container) {
        return SlotContents(game->Find(container).GetComponent<ItemsContainer>()->GetModel());
    }

    static int Crates() {
        int count = 0;
        for (const DisposableItemsContainer* crate : FindObjectsOfType<DisposableItemsContainer>())
            if (!crate->Object().IsBeingDestroyed()) ++count;
        return count;
    }

    static int CrateBoards() {
        int count = 0;
        for (const Transform* root : World::Current().Roots())
            if (root->Object().Name() == "Crate boards" && !root->Object().IsBeingDestroyed()) ++count;
        return count;
    }

    /// The boot that was thrown, not the one that lies on the pier at every start.
    static WorldItemObject* ThrownBoot() {
        for (WorldItemObject* item : FindObjectsOfType<WorldItemObject>())
            if (item->Object().Name() == "Old boot" && item->ShouldBeSaved()) return item;
        return nullptr;
    }

    TempFolder saves;
    PictureFolder pictures;
    std::unique_ptr<PlayThrough> game =
        std::make_unique<PlayThrough>(PlayThrough::Options{.saveFolder = saves.Path()});
};
}  // namespace

TEST_F(Boathouse, TheLockedDoorPointsAtTheKeyTheChestAndCrateTradeWithTheBagAndTheBagOutlivesARestart) {
    // Touch mode, as the game starts: walking by the stick, picking up with E.
    ASSERT_TRUE(game->WalkByStickTo("Tin can", 1.6f, 40));
    game->Seconds(0.3f);
    Interact("Tin can");
    PickUp("Old boot");
    ASSERT_EQ(BagContents()[0], "Tin can x1");
    ASSERT_EQ(BagContents()[1], "Old boot x1");

    // A slot is chosen by a tap of a finger or a click of the free cursor.
    game->TapScreen(Slot("HUD/Inventory/Bag", 1));
    EXPECT_EQ(Held(), "Old boot") << "tapped";
    game->ClickAt(Slot("HUD/Inventory/Bag", 0));
    EXPECT_EQ(Held(), "Tin can") << "clicked";

    // PC mode: number keys and the wheel.
    game->Tap(Key::Tab);
    game->Frames(2);
    game->Tap(Key::Digit1);
    EXPECT_EQ(Held(), "Bamboo rod") << "1 is the rod";
    game->Tap(Key::Digit3);
    EXPECT_EQ(Held(), "Old boot") << "3 is the bag's second slot";
    game->Wheel(-1);
    EXPECT_EQ(Held(), "Tin can") << "the wheel toward the player goes back a slot";
    game->Wheel(1);
    EXPECT_EQ(Held(), "Old boot");
    game->Tap(Key::Q);
    game->Seconds(1.5f);
    EXPECT_EQ(BagContents()[1], "") << "the boot was thrown";
    ASSERT_TRUE(ThrownBoot());

    // The locked door sends the player after its key, the thrown boot's slot still empty in the bag.
    WalkBy(IslandSteps::BeachPath);
    ASSERT_TRUE(IslandSteps::UnlockTheBoathouse(*game, pictures));
    EXPECT_EQ(BagContents()[1], "Boathouse key x1");
    EXPECT_EQ(Held(), "Boathouse key");

    // Inside: the chest trades whole stacks both ways through the panel.
    WalkBy({{50, 1.3f, 8.6f}, {53.2f, 1.3f, 10.4f}});
    const float quiet = Listen();
    Interact("Boathouse/Chest");
    EXPECT_GT(Listen(), 1.5f * quiet) << "the lid creaks";
    ASSERT_TRUE(Shown("HUD/Inventory/Container panel"));
    EXPECT_NE(Input::GetCursorLockMode(), CursorLockMode::Locked) << "the panel frees the cursor";
    game->Screenshot(pictures / "boathouse_chest.png");
    game->ClickAt(Slot("HUD/Inventory/Container panel/Slots", 0));
    EXPECT_EQ(Inside("Boathouse/Chest")[0], "");
    EXPECT_EQ(BagContents()[2], "Spiral shell x2") << "from the chest into the bag";
    game->ClickAt(Slot("HUD/Inventory/Bag", 0));
    EXPECT_EQ(BagContents()[0], "");
    EXPECT_EQ(Inside("Boathouse/Chest")[0], "Tin can x1") << "from the bag into the chest";
    game->ClickAt(*game->ScreenPointOf("HUD/Inventory/Container panel/Close"));
    EXPECT_FALSE(Shown("HUD/Inventory/Container panel"));

    // The crate gives up its last stack and falls apart, once.
    WalkBy({{52.8f, 1.3f, 8.3f}});
    Interact("Boathouse/Crate");
    ASSERT_TRUE(Shown("HUD/Inventory/Container panel"));
    game->ClickAt(Slot("HUD/Inventory/Container panel/Slots", 0));
    EXPECT_EQ(Crates(), 1) << "it still holds the can";
    const float beforeItBreaks = Listen();
    game->ClickAt(Slot("HUD/Inventory/Container panel/Slots", 1));
    EXPECT_GT(Listen(), 1.5f * beforeItBreaks) << "the crate is heard falling apart";
    EXPECT_EQ(Crates(), 0);
    EXPECT_EQ(CrateBoards(), 1);
    EXPECT_FALSE(Shown("HUD/Inventory/Container panel")) << "the panel closes with its crate";
    game->Screenshot(pictures / "boathouse_crate_fallen_apart.png");
    game->ClickAt(Slot("HUD/Inventory/Bag", 0));
    game->Seconds(1);
    EXPECT_EQ(CrateBoards(), 1) << "replaced only once";

    const std::vector<std::string> bag = BagContents();
    EXPECT_EQ(bag, (std::vector<std::string>{"Scallop shell x3", "Boathouse key x1", "Spiral shell x2",
                                             "Tin can x1", "", "", "", "", ""}));
    const Vector3 thrownAt = ThrownBoot()->GetTransform().Position();
    game->Quit();

    // A new start on the same save.
    game = std::make_unique<PlayThrough>(PlayThrough::Options{.saveFolder = saves.Path()});
    game->Frames(3);
    EXPECT_EQ(BagContents(), bag);
    ASSERT_TRUE(ThrownBoot());
    EXPECT_LT(glm::distance(ThrownBoot()->GetTransform().Position(), thrownAt), 0.05f) << "where it lay";
}
