/*
 * Drives whole casts through the fixture's scene: a rod comes into the hand, a key or a direct
 * call starts the cast, frames pass until the bite, and clicks win the catch. Each cast takes its
 * random values in the order wait, clicks, catch, so the queued triples are read that way. Results
 * are seen in the bag, on the rod and through static events. Tests that need more objects start
 * the scene again with text added, which replaces the game and the fixture's pointers.
 */
#include "game/fishing/fishing_manager.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/content/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fishing_scene.h"

namespace {
// What the fishing told the game: casts started, catches, and mini-game updates.
struct Heard : Lifetime {
    int starts = 0;
    int miniGameUpdates = 0;
    std::vector<std::shared_ptr<ItemInstance>> catches;
    // The events are static and not tied to one manager, so a listener counts from its creation
    // on. Where it is created in a test decides what it hears.
    Heard() {
        FishingManager::OnStartFishingEvent().Subscribe(*this, [this] { ++starts; });
        FishingManager::OnFishCaughtEvent().Subscribe(
            *this, [this](const std::shared_ptr<ItemInstance>& item) { catches.push_back(item); });
        FishingMiniGameManager::OnUpdatedEvent().Subscribe(*this, [this] { ++miniGameUpdates; });
    }
};

class FishingManagerTest : public FishingScene {};
}  // namespace

TEST_F(FishingManagerTest, ACastWaitsForTheBiteRunsTheClicksAndPutsTheCatchInTheBag) {
    Heard heard;
    EXPECT_FALSE(manager->CanStartFishing()) << "no rod in hand";
    HoldRod();
    EXPECT_TRUE(manager->CanStartFishing());

    // The ranges for wait and clicks have equal ends, so the first two draws change nothing. The
    // third, 0.1, falls in the perch's share.
    Random::SetNextValues({0, 0, 0.1f});
    Press(Key::E);
    EXPECT_TRUE(manager->IsFishing());
    EXPECT_TRUE(Rod().IsFishing());
    // The water's box is centred at z = 5 and 0.2 thick, so the ray from the eye meets its front
    // face at 4.9.
    EXPECT_NEAR(Rod().FishingPoint().z, 4.9f, 1e-3f);
    EXPECT_EQ(heard.starts, 1);

    Press(Key::E);
    EXPECT_EQ(heard.starts, 1) << "a second use during a cast does nothing";
    // The frame counts leave a margin on both sides of the bite: 100 more frames fall short of the
    // 2 s, and another 30 pass it.
    game->Frames(100);
    EXPECT_FALSE(miniGame->MiniGameActive()) << "the bite comes after 2 s";
    game->Frames(30);
    ASSERT_TRUE(miniGame->MiniGameActive());
    EXPECT_EQ(miniGame->ActiveGameInstance()->ClicksRequired, 3);

    Click();
    Click();
    EXPECT_TRUE(heard.catches.empty());
    Click();
    ASSERT_EQ(heard.catches.size(), 1u);
    EXPECT_EQ(heard.catches[0]->Config->ID, PerchId);
    // The bag holds the very instance that the event announced, not a second fish with another
    // size.
    EXPECT_EQ(Slot(*bag, 0)->ItemInstance(), heard.catches[0]);
    EXPECT_FALSE(manager->IsFishing());
    EXPECT_FALSE(Rod().IsFishing());
    EXPECT_FALSE(miniGame->MiniGameActive());
    game->Frames(1);
    EXPECT_TRUE(manager->CanStartFishing()) << "the next cast may follow";
}

// The Overview's order: the wait, the clicks, the catch are drawn first; then the routine runs and the
// start is told, with the cast already visible on the rod.
TEST_F(FishingManagerTest, ACastDrawsTheWaitTheClicksAndTheCatchInThatOrderThenTellsOfItsStart) {
    // Ranges with width make the first two draws visible, so a swapped order would change the
    // results below.
    manager->timeBeforeFishCatchRange = {2, 4};
    manager->timesToClickRange = {3, 5};
    HoldRod();
    bool rodWasFishingAtStart = false;
    Lifetime listener;
    FishingManager::OnStartFishingEvent().Subscribe(listener,
                                                    [&] { rodWasFishingAtStart = Rod().IsFishing(); });

    // The wait is 2 + 0.5 * 2 = 3 s, the clicks are the middle of 3 to 5, and 0.95 lies beyond the
    // perch's share, which ends at 0.886 with this rod.
    Random::SetNextValues({0.5f, 0.5f, 0.95f});
    manager->StartFishing();
    EXPECT_TRUE(rodWasFishingAtStart);
    game->Frames(170);
    EXPECT_FALSE(miniGame->MiniGameActive()) << "a wait of 3 s";
    game->Frames(20);
    ASSERT_TRUE(miniGame->MiniGameActive());
    EXPECT_EQ(miniGame->ActiveGameInstance()->ClicksRequired, 4);
    for (int i = 0; i < 4; ++i) Click();
    EXPECT_EQ(Slot(*bag, 0)->ItemInstance()->Config->ID, KoiId);
}

TEST_F(FishingManagerTest, ClicksComeFromTheWholeRangeBothEndsIncluded) {
    manager->timesToClickRange = {3, 5};
    HoldRod();
    // The draw of 0.99 has to reach 5 clicks. A range that left out its upper end would stop at 4.
    for (auto [draw, clicks] : {std::pair{0.f, 3}, {0.5f, 4}, {0.99f, 5}}) {
        Random::SetNextValues({0, draw, 0});
        manager->StartFishing();
        game->Frames(130);
        ASSERT_TRUE(miniGame->MiniGameActive());
        EXPECT_EQ(miniGame->ActiveGameInstance()->ClicksRequired, clicks) << draw;
        // Ends the running game as well as the cast. Without it the next turn of the loop could
        // not start its own.
        manager->StopFishing();
        game->Frames(1);
    }
}

TEST_F(FishingManagerTest, TheRodsLuckRaisesTheRareFish) {
    // Without luck the perch's share ends at 0.9; the rod of 10 % moves it to 0.886 and that of 50 % to
    // 0.818, so a draw of 0.85 lands on the koi with the lucky rod only.
    for (auto [rod, caught] : {std::pair{0, PerchId}, {1, KoiId}}) {
        // Builds the game anew for each rod, so that slot 0 of the bag is empty before the catch
        // and can only hold this turn's fish.
        SetUp();
        HoldRod(rod);
        Random::SetNextValues({0, 0, 0.85f});
        Press(Key::E);
        game->Frames(130);
        for (int i = 0; i < 3; ++i) Click();
        ASSERT_TRUE(Slot(*bag, 0)->ItemInstance()) << rod;
        EXPECT_EQ(Slot(*bag, 0)->ItemInstance()->Config->ID, caught) << rod;
    }
}

TEST_F(FishingManagerTest, TheSelectedBobbersLuckAddsToTheRods) {
    // The rod of 10 % and a bobber of 40 % make the same 0.5 as the lucky rod alone.
    const std::string bobberId = "b1c5d7e9-0f2a-4b3c-8d4e-5f6a7b8c9d0e";
    const TestGame::Files bobber = {
        {"ItemConfigs/bobber.yaml",
         "BobberConfig: {ID: " + bobberId + ", PublicName: Float, Parameters: {LuckPercents: 40}}\n"}};
    // Replaces the game that SetUp made. The bobber is never picked by the test: it comes in as
    // the default one and its luck counts during the cast.
    Start(Scene() + R"(
- name: Bobber shop
  components:
    ItemsShop: {saveKey: BobberShop}
    ActiveBobberManager: {rodsShop: Bobber shop, defaultBobber: ItemConfigs/bobber.yaml}
)",
          bobber);
    HoldRod(0);
    // The same draw gives a perch with this rod alone, so the koi shows that the bobber's 40 % was
    // added.
    Random::SetNextValues({0, 0, 0.85f});
    Press(Key::E);
    game->Frames(130);
    for (int i = 0; i < 3; ++i) Click();
    ASSERT_TRUE(Slot(*bag, 0)->ItemInstance());
    EXPECT_EQ(Slot(*bag, 0)->ItemInstance()->Config->ID, KoiId);
}

TEST_F(FishingManagerTest, TheInteractButtonShowsWhileACastMayStart) {
    Start(Scene() + R"(
- name: Interact button
- name: Button shower
  components:
    InteractionButtonVisibilityController: {fishingManager: Fishing, interactionButton: Interact button}
)");
    // Looked up after the restart, because the button exists only in the new scene.
    SceneObject& button = *World::Current().Find("Interact button");
    game->Frames(2);
    EXPECT_FALSE(button.ActiveSelf()) << "no rod in hand";
    HoldRod(0);
    game->Frames(2);
    EXPECT_TRUE(button.ActiveSelf()) << "the rod aimed at the water";
    // Half a turn about y makes the eye look along -z, with the water behind it.
    eye->GetTransform().SetRotation(Maths::Euler({0, 180, 0}));
    game->Frames(2);
    EXPECT_FALSE(button.ActiveSelf()) << "the rod aimed away from the water";
}

TEST_F(FishingManagerTest, ChangingTheItemInHandStopsTheCastWithoutACatch) {
    // Runs four cases: the item changes during the wait or during the clicks, and the hand gets
    // nothing or a boot.
    for (bool duringTheGame : {false, true}) {
        for (bool toNothing : {true, false}) {
            SetUp();
            // Made anew in each turn, so catches of an earlier case cannot count here.
            Heard heard;
            HoldRod();
            Press(Key::E);
            game->Frames(duringTheGame ? 130 : 60);
            ASSERT_EQ(miniGame->MiniGameActive(), duringTheGame);
            const auto boot = std::dynamic_pointer_cast<ItemConfig>(Resources::Load("ItemConfigs/boot.yaml"));
            hand->SetNewVolume(toNothing ? nullptr
                                         : std::make_shared<ItemsVolume>(boot->CreateInstance(), 1));
            // Waits longer than a whole bite and then clicks as often as a win needs. A wait or a
            // game that had survived the change would end in a catch by now.
            game->Frames(200);
            for (int i = 0; i < 3; ++i) Click();
            const std::string situation =
                std::string(duringTheGame ? "game" : "wait") + (toNothing ? ", none" : ", boot");
            EXPECT_TRUE(heard.catches.empty()) << situation;
            EXPECT_EQ(CountInBag(), 0) << situation;
            EXPECT_FALSE(manager->IsFishing()) << situation;
            // The rod can still be read here, since it never left its slot; only the hand changed.
            EXPECT_FALSE(Rod().IsFishing()) << situation;
            EXPECT_FALSE(miniGame->MiniGameActive()) << situation;
        }
    }
}

TEST_F(FishingManagerTest, AnotherStackHoldingTheSameRodKeepsTheCast) {
    HoldRod();
    Press(Key::E);
    // The volume is a new object around the same rod instance. The cast has to follow the rod and
    // not the stack that carries it.
    hand->SetNewVolume(std::make_shared<ItemsVolume>(Slot(*rods, 0)->ItemInstance(), 1));
    EXPECT_TRUE(manager->IsFishing());
    EXPECT_TRUE(Rod().IsFishing());
}

// Equipping another rod empties the rod slot and fills it again, with the hand still on that slot.
TEST_F(FishingManagerTest, TheHandFollowsTheRodThatLeavesOrEntersTheHeldStack) {
    HoldRod();
    Press(Key::E);
    // Keeps the rod alive after it leaves the slot, so its state can be checked below.
    const auto old = std::dynamic_pointer_cast<FishingRodInstance>(Slot(*rods, 0)->ItemInstance());
    rods->RemoveFromSlot(0, 999);
    EXPECT_FALSE(manager->IsFishing()) << "the rod left the stack";
    EXPECT_FALSE(old->IsFishing());
    EXPECT_EQ(manager->CurrentRod(), nullptr);

    // The rod stacks to 1, so it cannot join the lucky rod in slot 1 and goes into the emptied
    // slot 0. The hand still refers to that slot's volume and gets the new rod without being set
    // again.
    rods->AddOne(std::dynamic_pointer_cast<ItemConfig>(Resources::Load("ItemConfigs/lucky_rod.yaml")));
    ASSERT_EQ(hand->GetCurrentVolume(), Slot(*rods, 0));
    EXPECT_EQ(manager->CurrentRod(), &Rod());
    game->Frames(1);
    Press(Key::E);
    EXPECT_TRUE(Rod().IsFishing()) << "the new rod casts";
}

TEST_F(FishingManagerTest, EnablingAgainFollowsTheHandOnce) {
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    HoldRod();
    // Created after the rod is in the hand, so it hears only the change to nothing. That change
    // stops the mini-game once, and a stop is told even without a game. A second subscription left
    // over from enabling would make it 2.
    Heard heard;
    hand->SetNewVolume(nullptr);
    EXPECT_EQ(heard.miniGameUpdates, 1);
}

TEST_F(FishingManagerTest, ACastWhoseAimLeftTheWaterWithinTheFrameIsRefused) {
    Heard heard;
    HoldRod();
    ASSERT_TRUE(manager->CanStartFishing());
    // The aim moves and is refreshed with no frame in between, so `StartFishing` has to look at
    // the aim at the moment of the call and cannot rely on an answer from the last frame.
    eye->GetTransform().SetLocalEulerAngles({0, 180, 0});
    eye->GetComponent<PlayerCrosshair>()->UpdatePointedAt();
    manager->StartFishing();
    EXPECT_FALSE(manager->IsFishing());
    EXPECT_FALSE(Rod().IsFishing());
    EXPECT_EQ(heard.starts, 0);
    game->Frames(1);
    EXPECT_FALSE(manager->CanStartFishing());
}

TEST_F(FishingManagerTest, TheCatchCardShowsTheNameWithTheSizeAndTheRarityColour) {
    Start(Scene() + R"(
- name: Card
  components:
    ReceivedFishingItemUi: {nameText: Card/Name, rarityColorImage: Card/Gem, iconImage: Card/Icon}
  children:
  - {name: Name, components: {Text: {}}}
  - {name: Gem, components: {Image: {color: [0, 0, 1, 1]}}}
  - {name: Icon, components: {Image: {}}}
)",
          {{"ItemConfigs/perch.yaml", "FishItemConfig: {ID: " + PerchId +
                                          ", PublicName: Perch, SizeInMetersRange: [0.2, 0.4],"
                                          " ItemRarity: rarities/common.yaml}\n"},
           {"rarities/common.yaml", "ItemRarity: {RarityName: Common, RarityColor: [0.5, 0.5, 0.5, 1]}\n"}});
    // No fishing happens in this test: the event is raised by hand, and the card reacts to that
    // alone.
    auto* name = World::Current().Find("Card/Name")->GetComponent<Text>();
    auto* gem = World::Current().Find("Card/Gem")->GetComponent<Image>();
    auto load = [](const char* file) {
        return std::dynamic_pointer_cast<ItemConfig>(Resources::Load(std::string("ItemConfigs/") + file));
    };
    // The middle of 0.2 to 0.4 m gives the 0.30m in the name. The gem starts out blue, so the grey
    // can only come from the rarity.
    Random::SetNextValues({0.5f});
    FishingManager::OnFishCaughtEvent().Raise(load("perch.yaml")->CreateInstance());
    EXPECT_EQ(name->GetText(), "Perch [0.30m]");
    EXPECT_EQ(gem->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    // A boot has no visible data, which leaves the brackets empty, and no rarity, so the colour of
    // the last catch stays.
    FishingManager::OnFishCaughtEvent().Raise(load("boot.yaml")->CreateInstance());
    EXPECT_EQ(name->GetText(), "Old boot []");
    EXPECT_EQ(gem->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1})) << "no rarity keeps the colour";
}
