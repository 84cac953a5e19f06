/*
 * One pair of feet is carried over a row of separated platforms, and after each move a frame runs
 * before the test reads which step sounds the ground below gives. The ray's reach, its layer mask,
 * a trigger volume and a surface without a config each get a place of their own, so a wrong answer
 * points to one rule.
 */
#include "game/audio/footsteps.h"

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "sound_content.h"

TEST(Footsteps, TheSurfaceBelowGivesItsStepsAPlainOneTheDefaultAndNothingBelowGivesNone) {
    auto files = SoundContent::Files();
    files["steps/sand.yaml"] = "StepSoundConfig: {stepSound: sounds/abc.yaml}\n";
    files["steps/planks.yaml"] = "StepSoundConfig: {stepSound: sounds/tone.yaml}\n";
    TestGame game(files);
    game.Build(R"(
- name: Beach
  components:
    BoxCollider: {size: [10, 1, 10]}
    SurfaceSoundContainer: {soundConfig: steps/sand.yaml}
- name: Rock
  position: [20, 0, 0]
  components:
    BoxCollider: {size: [10, 1, 10]}
- name: Moss
  position: [40, 0, 0]
  components:
    BoxCollider: {size: [10, 1, 10]}
    SurfaceSoundContainer: {}
- name: Reeds
  position: [60, 0, 0]
  layer: 4
  components:
    BoxCollider: {size: [10, 1, 10]}
    SurfaceSoundContainer: {soundConfig: steps/sand.yaml}
- name: Fishmonger's area
  position: [20, 0.9, 0]
  components:
    BoxCollider: {size: [4, 1, 4], isTrigger: true}
    SurfaceSoundContainer: {soundConfig: steps/sand.yaml}
- name: Feet
  position: [0, 1.5, 0]
  components:
    StepSurfaceRaycaster:
      {raycastPoint: Feet, raycastDistance: 1.5, raycastMask: [0], defaultStepSoundConfig: steps/planks.yaml}
)");
    game.Frames(1);
    auto& feet = *World::Current().Find("Feet")->GetComponent<StepSurfaceRaycaster>();
    const auto sand = Resources::Find<StepSoundConfig>("steps/sand.yaml");
    const auto planks = Resources::Find<StepSoundConfig>("steps/planks.yaml");
    EXPECT_EQ(sand->GetStepSound(), Resources::Find<SoundPresetBase>("sounds/abc.yaml"));
    struct Case {
        Vector3 at;
        std::shared_ptr<StepSoundConfig> steps;
        const char* what;
    };
    // Each platform is 1 high and centred on y 0, so its top is at 0.5. From 1.5 the ray of 1.5
    // passes that top; from 3 it ends at 1.5, short of it. The trigger over the rock spans 0.4 to
    // 1.4 and would be met first if triggers counted.
    for (const Case& c : {Case{{0, 1.5f, 0}, sand, "sand has its own steps"},
                          Case{{20, 1.5f, 0}, planks, "plain rock has the default, below the trigger"},
                          Case{{40, 1.5f, 0}, nullptr, "a container without a config says none"},
                          Case{{60, 1.5f, 0}, nullptr, "the reeds are not in the mask"},
                          Case{{0, 3, 0}, nullptr, "nothing within reach"},
                          Case{{100, 1.5f, 0}, nullptr, "nothing at all below"}}) {
        feet.GetTransform().SetPosition(c.at);
        // The frame lets the raycaster look again from the new place.
        game.Frames(1);
        EXPECT_EQ(feet.GetCurrentStepSurfacePreset(), c.steps) << c.what;
    }
}
