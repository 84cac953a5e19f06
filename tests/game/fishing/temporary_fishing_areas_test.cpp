/*
 * Checks when temporary fishing spots appear, where they stand and when they go. Build makes a
 * manager with three spawn points and a chosen limit, chance and lifetime, and the tests then let
 * time pass in steps of 0.1 s and count the active areas. Chances of 1 and 0, or values queued in
 * Random, make the rolls predictable.
 */
#include "game/fishing/temporary_fishing_areas.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/random.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "support/test_game.h"

namespace {
const char* const Spot = R"(
name: Spot
components:
  TemporaryFishingArea: {}
  TemporaryFishingAreaTimer: {fishingArea: ., timerText: Label}
children:
- {name: Label, components: {Text: {}}}
)";

class TemporaryFishingAreasTest : public ::testing::Test {
protected:
    TestGame game{{{"templates/spot.yaml", Spot}}};
    TemporaryFishingAreasManager* manager = nullptr;

    // Both ends of the default range are 100 s, longer than the tests that use it run, so no spot
    // expires in them.
    void Build(int maxActive, float chance, const char* lifetimes = "[100, 100]") {
        game.Build(std::string(R"(
- name: Spots
  components:
    TemporaryFishingAreasManager:
      spawnPoints: [Spots/A, Spots/B, Spots/C]
      areasPrefabs: [templates/spot.yaml]
      maxActiveAreas: )") +
                   std::to_string(maxActive) + "\n      chanceOfNewAreaEachSecond: " +
                   std::to_string(chance) + "\n      areaActiveTimeRange: " + lifetimes + R"(
  children:
  - {name: A, position: [0, 0, 10]}
  - {name: B, position: [5, 0, 10]}
  - {name: C, position: [-5, 0, 10]}
)");
        manager = World::Current().Find("Spots")->GetComponent<TemporaryFishingAreasManager>();
    }
    int Active() const { return static_cast<int>(manager->ActiveAreas().size()); }
    // Adding 0.5 rounds to the nearest frame count, so a product just under 9 still gives 9
    // frames.
    void Seconds(float seconds) { game.Frames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
};
}  // namespace

TEST_F(TemporaryFishingAreasTest, OneRollEachWholeSecondUpToTheMostAtOnceEachOnAPointOfItsOwn) {
    Build(3, 1);
    // Starting at 0.9 s puts the later checks at 1.9, 2.9 and 3.9 s, clear of the whole seconds at
    // which the rolls fall.
    Seconds(0.9f);
    EXPECT_EQ(Active(), 0) << "no roll in the first second";
    for (int second = 1; second <= 3; ++second) {
        Seconds(1);
        EXPECT_EQ(Active(), second);
    }
    Seconds(3);
    EXPECT_EQ(Active(), 3);
    std::set<Transform*> points;
    for (const auto& area : manager->ActiveAreas()) {
        points.insert(area->Point());
        EXPECT_EQ(area->GetTransform().Position(), area->Point()->Position());
        EXPECT_EQ(area->GetTransform().Parent(), nullptr);
    }
    EXPECT_EQ(points.size(), 3u);
    manager->ActivateNewArea();
    EXPECT_EQ(Active(), 3) << "no spot while no point is free";
}

TEST_F(TemporaryFishingAreasTest, ASpotShowsItsTimeAndGoesWhenItRunsOut) {
    Build(1, 1, "[65.5, 65.5]");
    Seconds(1);
    ASSERT_EQ(Active(), 1);
    TemporaryFishingArea* spot = manager->ActiveAreas().front().Get();
    Text* label = spot->Object().GetComponentInChildren<Text>();
    game.Frames(1);
    // About 65.48 s are left, shown with the fraction cut off. After 65 s more, under half a
    // second remains and the label reads 00:00 while the spot still exists.
    EXPECT_EQ(label->GetText(), "01:05");
    Seconds(65);
    EXPECT_EQ(label->GetText(), "00:00");
    // Taken while the spot lives, because the raw spot and label pointers must not be used after
    // the next step.
    const Ref<TemporaryFishingArea> ended = spot;
    Seconds(1);
    EXPECT_FALSE(ended) << "destroyed";
    EXPECT_EQ(Active(), 1) << "the roll that waited for room follows at once";
}

TEST_F(TemporaryFishingAreasTest, AChanceOfNothingStillPassesARollOfExactlyZero) {
    Build(3, 0);
    // The first roll draws 0.001, above the chance of 0, and fails; the second draws 0 and passes,
    // so equality counts as a hit.
    Random::SetNextValues({0.001f, 0});
    Seconds(2.05f);
    EXPECT_EQ(Active(), 1);
}
