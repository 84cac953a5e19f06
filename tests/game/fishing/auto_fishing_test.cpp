/*
 * Runs the auto fishing switch in the shared fishing scene and lets frames pass, checking when it
 * may turn on, that it plays whole rounds by itself and when it turns off. Each test needs a rod
 * in hand and the eye on the water before switching on, and then reads the fishing manager, the
 * mini game and the bag.
 */
#include "game/fishing/auto_fishing.h"

#include <gtest/gtest.h>

#include "fishing_scene.h"

namespace {
// The references to Fishing and Hand name objects of the fishing scene, so this text is joined to
// that scene and built with it.
const char* const Switch = R"(
- name: Auto
  components:
    AutoFishing:
      fishingManager: Fishing
      fishingMiniGameManager: Fishing
      fishingInputManager: Fishing
      selectedVolumeUseController: Hand
      selectedVolumeController: Hand
      inputFrequency: 0.5
      isActiveIndicators: [Auto/On]
  children:
  - {name: On}
)";

class AutoFishingTest : public FishingScene {
protected:
    AutoFishing* autoFishing = nullptr;
    SceneObject* indicator = nullptr;

    void SetUp() override {
        Start(Scene() + Switch);
        autoFishing = World::Current().Find("Auto")->GetComponent<AutoFishing>();
        indicator = World::Current().Find("Auto/On");
    }
};
}  // namespace

TEST_F(AutoFishingTest, TurnsOnOnlyWhileAimingAtWaterWithARodInHand) {
    EXPECT_FALSE(indicator->ActiveSelf());
    autoFishing->TryToggleAutoFishing();
    EXPECT_FALSE(autoFishing->IsActive()) << "no rod in hand";
    LookAway();
    HoldRod();
    autoFishing->TryActivate();
    EXPECT_FALSE(autoFishing->IsActive()) << "not aiming at water";
    eye->GetTransform().SetLocalEulerAngles({0, 0, 0});
    // The aim has to be worked out again after the eye turns back, so a frame passes before the
    // toggle.
    game->Frames(1);
    autoFishing->TryToggleAutoFishing();
    EXPECT_TRUE(autoFishing->IsActive());
    EXPECT_TRUE(indicator->ActiveSelf());
    autoFishing->TryToggleAutoFishing();
    EXPECT_FALSE(indicator->ActiveSelf());
}

TEST_F(AutoFishingTest, CastsClicksThroughTheGameAndCastsAgain) {
    HoldRod();
    autoFishing->TryActivate();
    // 35 frames outlast the 0.5 second input interval, so one input has been given by now.
    game->Frames(35);
    EXPECT_TRUE(manager->IsFishing()) << "the first cast follows an interval";
    game->Frames(120);
    EXPECT_TRUE(miniGame->MiniGameActive());
    game->Frames(100);
    EXPECT_EQ(CountInBag(), 1) << "three clicks half a second apart";
    game->Frames(35);
    EXPECT_TRUE(manager->IsFishing()) << "and the next cast";
    EXPECT_TRUE(autoFishing->IsActive());
}

TEST_F(AutoFishingTest, LookingAwayDuringACastKeepsItOnAndAfterTheCatchTurnsItOff) {
    HoldRod();
    autoFishing->TryActivate();
    game->Frames(35);
    ASSERT_TRUE(manager->IsFishing());
    LookAway();
    // The aim is ignored while a cast is under way; it counts again once the fish is in the bag,
    // within the 60 frames that follow.
    game->Frames(200);
    EXPECT_TRUE(autoFishing->IsActive()) << "the cast goes on";
    game->Frames(60);
    EXPECT_EQ(CountInBag(), 1);
    EXPECT_FALSE(autoFishing->IsActive());
    EXPECT_FALSE(indicator->ActiveSelf());
}
