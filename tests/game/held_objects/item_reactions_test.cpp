/*
 * Tests what else responds when a held object is picked up, used or let go: sounds, calls wired in
 * the scene, and the return of an object left somewhere else. Each scene joins a sound player, the
 * hand and the test's own objects, and the hand's Inventory sets things off. Sounds are checked on
 * the pool's audio sources, wired calls through the Probe journal, and the return by position
 * after a counted number of frames. Two tests build a scene for each case in a loop and clear it
 * away in between.
 */
#include "game/held_objects/item_reactions.h"

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/scene/time.h"
#include "game/audio/sound_content.h"
#include "game/audio/sound_pools.h"
#include "game/held_objects/inventory_item_controller.h"
#include "game/held_objects/item_teleporter.h"
#include "held_content.h"
#include "support/sound_files.h"

namespace {
using namespace HeldContent;

TestGame::Files ReactionFiles() {
    auto files = Files();
    // merge keeps an entry whose path is already present, while the assignments below would
    // replace one.
    files.merge(SoundContent::Files());
    // The horn has to sound for longer than 150 frames, or 2.5 s, the longest wait before a
    // release in these tests.
    files["sounds/horn.wav"] = ToneWav(4);
    files["sounds/horn.yaml"] = "SoundPresetDefault: {clip: sounds/horn.wav}\n";
    return files;
}

class ItemReactionsTest : public ::testing::Test {
protected:
    ItemReactionsTest() { Probe::Journal().clear(); }

    void Build(const std::string& objects) {
        game.Build(SoundContent::Player + Hand + objects);
        game.Frames(1);
    }
    // Lists the pool's sources in pool order. Sounds take them in turn, so in a fresh scene the
    // first sound is at index 0 and the second at 1.
    static std::vector<AudioSource*> Ring() {
        std::vector<AudioSource*> sources;
        for (const auto& source : Find("Sounds").GetComponent<AudioSourcesQueuePool>()->GetAllPoolObjects())
            sources.push_back(source.Get());
        return sources;
    }
    static std::string Clip(const AudioSource& source) { return source.clip ? source.clip->AssetPath() : ""; }

    TestGame game{ReactionFiles(), Probe::Register};
};
}  // namespace

TEST_F(ItemReactionsTest, TheHandSoundsOnPickingUpAndLettingGo) {
    Build(Buoy("A", 5) + R"(
- name: Hand sounds
  components: {InventorySounds: {inventory: Player, pickUpSound: sounds/tone.yaml, dropSound: sounds/abc.yaml}}
)");
    HandOf().PickUp(&Item("A"));
    EXPECT_EQ(Clip(*Ring()[0]), "sounds/tone.wav");
    EXPECT_TRUE(Ring()[0]->IsPlaying());
    HandOf().ReleaseCurrentItem();
    // Asks for some clip rather than a certain one, so it holds whichever the drop preset plays.
    EXPECT_NE(Clip(*Ring()[1]), "") << "the drop sound on the next source";
    EXPECT_TRUE(Ring()[1]->IsPlaying());
}

TEST_F(ItemReactionsTest, WiredCallsFollowOnlyTheirOwnObjectAndTheDropCallsRunAtEachEnable) {
    Build(Buoy("A", 5) + Buoy("B", -5) + R"(
- name: Basket lid
  components:
    Probe: {label: lid}
    ItemInteractionEvents:
      targetItem: A
      targetInventory: Player
      invokeOnDropOnStart: true
      onPickUpEvent: [{target: Basket lid, call: Probe.Add, argument: 1}]
      onDropEvent: [{target: Basket lid, call: Probe.Add, argument: 0}]
)");
    auto& journal = Probe::Journal();
    // Empties the journal and keeps the lid's Add calls, so each check covers what happened since
    // the one before.
    const auto heard = [&] {
        std::vector<std::string> lines;
        for (const auto& line : std::exchange(journal, {}))
            if (line.starts_with("lid.Add")) lines.push_back(line);
        return lines;
    };
    EXPECT_EQ(heard(), (std::vector<std::string>{"lid.Add 0"})) << "the drop calls ran when it was enabled";
    HandOf().PickUp(&Item("B"));
    HandOf().ReleaseCurrentItem();
    EXPECT_TRUE(heard().empty());
    HandOf().PickUp(&Item("A"));
    HandOf().ReleaseCurrentItem();
    EXPECT_EQ(heard(), (std::vector<std::string>{"lid.Add 1", "lid.Add 0"}));

    auto& events = *Find("Basket lid").GetComponent<ItemInteractionEvents>();
    events.SetEnabled(false);
    HandOf().PickUp(&Item("A"));
    EXPECT_TRUE(heard().empty()) << "not listening while disabled";
    // A is still in the hand here, yet enabling runs the drop calls: they follow the enable and do
    // not look at what is held.
    events.SetEnabled(true);
    EXPECT_EQ(heard(), (std::vector<std::string>{"lid.Add 0"}));
}

TEST_F(ItemReactionsTest, AnInteractionSoundPlaysOnlyInHandAndIsCutWhenLetGoSoonAfter) {
    // 90 frames are 1.5 s and 150 are 2.5 s, so the limit for cutting the sound lies between the
    // two.
    const std::pair<int, bool> cases[] = {{90, true}, {150, false}};  // frames before release; stopped
    for (const auto& [frames, stopped] : cases) {
        Build(Buoy("A", 5) + R"(
- name: Horn
  components: {ItemInteractionSound: {item: A, interactionSound: sounds/horn.yaml}}
)");
        ItemBase& buoy = Item("A");
        buoy.OnInteractedWithItem();
        EXPECT_FALSE(Ring()[0]->IsPlaying()) << "not held: no sound";

        HandOf().PickUp(&buoy);
        buoy.OnInteractedWithItem();
        AudioSource* source = Ring()[0];
        ASSERT_TRUE(source->IsPlaying());
        game.Frames(frames);
        // If the sound had ended by itself, the check after the release could not tell a cut from
        // a natural end.
        ASSERT_TRUE(source->IsPlaying()) << "the sound lasts longer than the wait";
        HandOf().ReleaseCurrentItem();
        EXPECT_EQ(source->IsPlaying(), !stopped) << frames << " frames";
        // The next round builds objects with the same names, so the old ones have to go first or
        // Find could return them. An object added to the scene text at the root belongs in this
        // list too.
        for (const char* name : {"A", "Horn", "Player", "Sounds"}) World::Current().Destroy(Find(name));
        game.Frames(1);
    }
}

TEST_F(ItemReactionsTest, ALeftObjectReturnsAtTheCheckAfterReleaseUnlessItLiesWithinTheRadius) {
    const std::pair<float, bool> cases[] = {{3, true}, {0.5f, false}};  // distance from its place
    for (const auto& [distance, returns] : cases) {
        Build(Buoy("A", 5) + R"(
- name: Keeper
  components: {ItemToOriginalPlaceTeleporter: {item: A, dontTeleportIfInRadius: 1}}
)");
        // The drop point gets the buoy's own height and depth, so the distance lies wholly along
        // x: 3 m is outside the radius of 1, 0.5 m inside. With no throw force the buoy stays
        // where it is put down.
        Find("Player/Drop").GetTransform().SetPosition({5 + distance, 0.5f, 0});
        Find("Player").GetComponent<InventoryItemThrower>()->throwForce = 0;
        Transform& buoy = Find("A").GetTransform();
        game.Frames(60);  // idle time before the pick-up does not count
        HandOf().PickUp(&Item("A"));
        game.Frames(30);
        HandOf().ReleaseCurrentItem();
        // The check falls two seconds, or 120 frames, after the release: at 119 the buoy has not
        // moved, at 121 it is back at x = 5 or has been left at 5.5. The 30 frames in the hand do
        // not count towards the wait.
        game.Frames(119);
        EXPECT_NEAR(buoy.Position().x, 5 + distance, 1e-4f) << "not yet";
        game.Frames(2);
        EXPECT_NEAR(buoy.Position().x, returns ? 5 : 5 + distance, 1e-4f) << distance << " m away";
        for (const char* name : {"A", "Keeper", "Player", "Sounds"}) World::Current().Destroy(Find(name));
        game.Frames(1);
    }
}
