/*
 * Drives a rod's in-hand model through casts and checks where its float, its line and the bobbing
 * dummy stand after a counted number of frames. The fixture builds a fishing scene around a small
 * model with known times and distances, holds the rod, and keeps pointers into the model under the
 * hand. The tests cast and stop through the manager, then read the transforms. A frame is 1/60 s,
 * so 30 frames make up the 0.5 s throw delay. The last test makes no cast and measures the shipped
 * rod models instead.
 */
#include "game/fishing/rod_hand_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "fishing_scene.h"
#include "game/fishing/fishing_items.h"
#include "game/inventory/current_item_3d_view.h"
#include "support/test_game.h"

namespace {
// The rod's model: the tip 1 m up, the float beside it; a throw waits 0.5 s, then takes 1 s.
const char* const RodModel = R"(
name: RodModel
components:
  FishingRodItem3DView:
    fishingAtPoint: Float
    fishingFromPoint: Tip
    rodStringRenderer: Line
    floatAnimationDummy: Float/Dummy
    rodThrowHeight: 2
    rodThrowTime: 1
    throwDelay: 0.5
    rodThrowEase: Linear
    rodReturnTime: 0.5
    rodReturnEase: Linear
    jumpRadius: 0.05
    jumpForce: 0.02
    jumpTime: 0.5
children:
- {name: Tip, position: [0, 1, 0]}
- name: Float
  position: [0.5, 0.5, 0]
  children: [{name: Dummy}]
- {name: Line, components: {LineRenderer: {}}}
)";

class RodHandViewTest : public FishingScene {
protected:
    FishingRodItem3DView* view = nullptr;
    Transform* floatPoint = nullptr;
    Transform* tip = nullptr;

    void SetUp() override {
        Start(Scene() +
                  "    CurrentItem3DView: {selectedVolumeController: Hand, currentItemModelParent: Hand}\n",
              {{"ItemConfigs/rod.yaml", "FishingRodConfig: {ID: " + RodId +
                                            ", StackSize: 1, HandViewPrefab: templates/rod_model.yaml}\n"},
               {"templates/rod_model.yaml", RodModel}});
        // The lookups below need the model under the hand, so the rod is held first; front() needs
        // at least one view to exist.
        HoldRod();
        view = World::Current().FindObjectsOfType<FishingRodItem3DView>().front();
        floatPoint = &World::Current().Find("Hand/RodModel/Float")->GetTransform();
        tip = &World::Current().Find("Hand/RodModel/Tip")->GetTransform();
    }
    Vector3 LineEnd(int index) const {
        return World::Current().Find("Hand/RodModel/Line")->GetComponent<LineRenderer>()->positions.at(index);
    }
};
}  // namespace

TEST_F(RodHandViewTest, ARodInHandLeavesItsFloatAloneUntilTheFirstCast) {
    EXPECT_EQ(view->GetFishingRodInstance(), &Rod());
    hand->SetNewVolume(Slot(*rods, 0));
    game->Frames(30);
    EXPECT_EQ(floatPoint->LocalPosition(), Vector3(0.5f, 0.5f, 0));
}

TEST_F(RodHandViewTest, TheThrowWaitsThenArcsFromTheTipToTheFishingPoint) {
    int landed = 0;
    view->OnFloatReachedWaterEvent.Subscribe(*view, [&] { ++landed; });
    const Vector3 before = floatPoint->Position();
    manager->StartFishing();
    // 25 frames are about 0.42 s, short of the 0.5 s delay. With the next 15 the float is 10
    // frames, a sixth, into its one-second flight; with the last 60 the total is 100, past the 90
    // at which delay and flight are over.
    game->Frames(25);
    EXPECT_EQ(floatPoint->Position(), before) << "the float waits out the delay";
    game->Frames(15);
    const Vector3 inFlight = floatPoint->Position();
    EXPECT_GT(inFlight.y, tip->Position().y) << "it flies in an arc";
    // Exact equality needs the line to be laid after the float has moved in the same frame; laid
    // before, it would trail by one step.
    EXPECT_EQ(LineEnd(0), tip->Position());
    EXPECT_EQ(LineEnd(1), inFlight);
    game->Frames(60);
    // A count rather than a flag, so a second landing call for the same cast fails here too.
    EXPECT_EQ(landed, 1);
    EXPECT_NEAR(glm::distance(floatPoint->Position(), Rod().FishingPoint()), 0, 1e-4f);
}

TEST_F(RodHandViewTest, AStopDuringTheThrowDrawsTheFloatBackFromWhereItIsToTheTip) {
    manager->StartFishing();
    // 50 frames less 30 of delay leave the float a third of the way through its flight, so a
    // return that began at the water would show as a jump.
    game->Frames(50);
    const Vector3 midway = floatPoint->Position();
    hand->SetNewVolume(Slot(*rods, 0));
    EXPECT_TRUE(manager->IsFishing()) << "the same rod keeps its cast";
    manager->StopFishing();
    game->Frames(1);
    EXPECT_NEAR(glm::distance(floatPoint->Position(), midway), 0, 0.2f) << "no jump back to the water";
    // The return takes 0.5 s, or 30 frames, so 41 in all are enough to reach the tip.
    game->Frames(40);
    EXPECT_NEAR(glm::distance(floatPoint->Position(), tip->Position()), 0, 1e-4f);
    EXPECT_EQ(LineEnd(1), floatPoint->Position());
}

TEST_F(RodHandViewTest, TheFloatBobsOnForeverFromSpotToSpotWithinItsReachAndDepth) {
    const Transform& dummy = World::Current().Find("Hand/RodModel/Float/Dummy")->GetTransform();
    int strayed = 0;
    float deepest = 0;
    std::vector<Vector3> hopEnds;
    for (int frame = 1; frame <= 1200; ++frame) {  // twenty seconds: forty hops of half a second
        game->Frames(1);
        const Vector3 at = dummy.LocalPosition();
        // The 1e-6 absorbs rounding at the limits: 0.05 sideways, 0.02 down and no rise above 0.
        if (glm::length(Vector2(at.x, at.z)) > 0.05f + 1e-6f || at.y > 1e-6f || at.y < -0.02f - 1e-6f)
            ++strayed;
        deepest = std::min(deepest, at.y);
        // Frames 1110, 1140, 1170 and 1200 qualify, each the end of a 30-frame hop.
        if (frame % 30 == 0 && frame > 1080) hopEnds.push_back(at);
    }
    EXPECT_EQ(strayed, 0) << "within the reach sideways, and never deeper than the dip";
    EXPECT_LT(deepest, -0.019f) << "halfway through a hop it dips nearly its full depth";
    ASSERT_EQ(hopEnds.size(), 4u);
    for (std::size_t i = 1; i < hopEnds.size(); ++i)
        EXPECT_NE(hopEnds[i], hopEnds[i - 1]) << "it still goes on to new spots after many hops";
}

TEST(ShippedRods, EachRodHoldsItsLineAndItsFloatAtTheEndOfItsOwnModel) {
    TestGame game(ShippedFiles({"ItemConfigs/rods", "sprites/items", "templates/fishing",
                                "templates/fishing/rods", "models/tackle", "animations"}));
    const auto rods = Resources::FindAll<FishingRodConfig>("ItemConfigs/rods");
    // Without a fixed count, an empty result would skip the loop and pass.
    ASSERT_EQ(rods.size(), 5u);
    for (const auto& rod : rods) {
        const Transform& view = Instantiate(*rod->HandViewPrefab.asset).GetTransform();
        const Bounds& model = view.Find("Model")->Object().GetComponent<MeshRenderer>()->model->GetBounds();
        // Relative to Model, the space of the mesh bounds as well, so the two z values compare
        // without conversion.
        const Vector3 tip = view.Find("Model/Tip")->LocalPosition();
        EXPECT_NEAR(tip.z, model.max.z, 0.005f) << rod->PublicName << ": the line leaves from the rod's end";
        EXPECT_EQ(view.Find("Float")->LocalPosition(), tip)
            << rod->PublicName << ": the float hangs at the tip";
    }
}
