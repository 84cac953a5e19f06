/*
 * Checks the record of caught fish: what a catch adds, what is saved, and how the slots on the
 * screen show it. Catches are made by raising the fishing manager's event, without playing a
 * round. A test can begin again with chosen saved text, which is how the return of an older list
 * and the handling of a damaged one are tried.
 */
#include "game/fishing/fish_collection.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/services/preferences.h"
#include "engine/ui/text.h"
#include "fishing_scene.h"

namespace {
// The order of allFish is the order of the slots on the screen, koi before perch.
const char* const Collection = R"(
- name: Collection
  components:
    FishCollectionManager: {allFish: [ItemConfigs/koi.yaml, ItemConfigs/perch.yaml], saveKey: FishCollection}
    FishCollectionUiSlotsProvider: {slotPrefab: templates/fish_slot.yaml, slotsParent: Collection}
    FishCollectionUi: {fishCollectionManager: Collection, slotsProvider: Collection}
)";
const char* const FishSlot = R"(
name: FishSlot
components:
  FishCollectionUiSlot: {nameText: Name, showIfLocked: [Lock], showIfUnLocked: [Picture]}
children:
- {name: Name, components: {Text: {}}}
- {name: Lock}
- {name: Picture}
)";

class FishCollectionTest : public FishingScene {
protected:
    FishCollectionManager* collection = nullptr;
    int updates = 0;
    Lifetime listener;

    void SetUp() override { Begin(); }
    // Starts the scene anew with the given saved values and fetches the manager again, since the
    // earlier pointer belongs to the scene before.
    void Begin(const TestGame::Files& saved = {}) {
        Start(Scene() + Collection, {{"templates/fish_slot.yaml", FishSlot}}, saved);
        collection = World::Current().Find("Collection")->GetComponent<FishCollectionManager>();
    }
    void Catch(const char* file) {
        FishingManager::OnFishCaughtEvent().Raise(
            std::dynamic_pointer_cast<ItemConfig>(Resources::Load(std::string("ItemConfigs/") + file))
                ->CreateInstance());
    }
    // Child 1 is the object named Lock, the second child in the slot template, so reordering that
    // template changes what is read here.
    std::vector<std::string> Slots() {
        std::vector<std::string> shown;
        for (Transform* slot : World::Current().Find("Collection")->GetTransform().Children())
            shown.push_back(slot->Object().GetComponentInChildren<Text>()->GetText() +
                            (slot->Child(1).Object().ActiveSelf() ? " locked" : " caught"));
        return shown;
    }
};
}  // namespace

TEST_F(FishCollectionTest, RecordsEachListedFishOnceAndSavesAtOnce) {
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Golden koi locked", "Perch locked"}));
    FishCollectionManager::OnCollectionUpdatedEvent().Subscribe(listener, [this] { ++updates; });
    Catch("perch.yaml");
    Catch("perch.yaml");
    Catch("boot.yaml");
    // The second perch is already recorded and the boot is not in the list of fish, so neither
    // raises the event.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(collection->CollectedFishIDs(), std::vector<std::string>{PerchId});
    // Read without running a frame, so the catch itself must have saved the list.
    EXPECT_EQ(Preferences::GetString("FishCollection"), "[\n    \"" + PerchId + "\"\n]");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Golden koi locked", "Perch caught"}));
}

TEST_F(FishCollectionTest, ASavedCollectionComesBackAndKeepsIdsNoLongerListed) {
    const std::string gone = "00000000-0000-4000-8000-000000000000";
    Begin({{"FishCollection", "[\"" + gone + "\", \"" + KoiId + "\"]"}});
    // The unlisted ID keeps its place in the record but gets no slot on the screen.
    EXPECT_EQ(collection->CollectedFishIDs(), (std::vector<std::string>{gone, KoiId}));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Golden koi caught", "Perch locked"}));
}

// A list that could not be read used to be overwritten by the next catch, losing the record for good.
TEST_F(FishCollectionTest, AnUnreadableListIsKeptAsideAndTheCollectionStartsEmpty) {
    // Four kinds of damage: text that does not parse, a list with an entry that is no string, an
    // object in place of a list, and brackets nested 100000 deep, which could exhaust the stack of
    // a parser that recurses without a limit.
    for (const std::string& damaged :
         std::vector<std::string>{"not a list", "[\"a\", 3]", "{\"ID\": \"a\"}", std::string(100000, '[')}) {
        // Capturing starts before Begin because the error is logged while the saved list is
        // loaded.
        LogCapture log;
        Begin({{"FishCollection", damaged}});
        EXPECT_TRUE(collection->CollectedFishIDs().empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
        Catch("koi.yaml");
        // Checked after a catch, since that is when the list is saved anew under its usual key;
        // the damaged text has to remain, unchanged, under the other one.
        EXPECT_EQ(Preferences::GetString("FishCollection.unreadable"), damaged);
        EXPECT_EQ(collection->CollectedFishIDs(), std::vector<std::string>{KoiId});
    }
}
