/*
 * Checks how a slots provider grows and shrinks a list of objects made from a template, and where
 * it puts them among their siblings. Each test builds a provider from text with extra fields,
 * requests a number of slots, and compares the children's names in order. Destroyed slots leave
 * the slot list at once but remain in the scene until a frame has run, which the helpers and
 * checks take into account.
 */
#include "game/core/slots_provider.h"

#include <gtest/gtest.h>

#include "support/probe.h"
#include "support/test_game.h"

namespace {
class ProbeSlotsProvider : public SlotsProvider<Probe> {};

void Register(TypeRegistry& registry) {
    Probe::Register(registry);
    registry.Component<ProbeSlotsProvider>("ProbeSlotsProvider");
}

class SlotsTest : public ::testing::Test {
protected:
    // The template is supplied as an in-memory file under the path that slotPrefab names. Its
    // position of 0, 1, 0 lets a test see that new slots keep it.
    TestGame game{{{"templates/slot.yaml", "name: Slot\nposition: [0, 1, 0]\ncomponents: {Probe: {}}\n"}},
                  Register};

    // Splices the given fields into the provider's inline map. The comma before them may stay when
    // the string is empty, since YAML allows a trailing one.
    ProbeSlotsProvider& Provider(const std::string& fields) {
        SceneObject& root = game.Build(R"(
- name: Slots
  components:
    ProbeSlotsProvider: {slotPrefab: templates/slot.yaml, slotsParent: Slots/Grid, )" +
                                       fields + R"(}
  children:
    - name: Grid
      children: [{name: Header}, {name: Start}, {name: Footer}]
)");
        return *root.GetComponent<ProbeSlotsProvider>();
    }

    // Requests the slots one more at a time and names each new one by its number.
    static void RequestNamed(ProbeSlotsProvider& provider, int count) {
        // Growing by one at a time makes the last slot in the list the new one, so the names
        // record the order of creation whatever the order among siblings.
        for (int i = static_cast<int>(provider.GetSlots().size()) + 1; i <= count; ++i)
            provider.RequestSlots(i).back()->Object().SetName(std::to_string(i));
    }

    static std::string Children(const ProbeSlotsProvider& provider) {
        std::string names;
        // Slots marked for destruction are still children until the frame ends, so they are
        // skipped to show the order that will remain.
        for (const Transform* child : provider.slotsParent->Children())
            if (!child->Object().IsBeingDestroyed())
                names += (names.empty() ? "" : " ") + child->Object().Name();
        return names;
    }
};
}  // namespace

TEST_F(SlotsTest, NewSlotsArePlacedByTheStartingPointAndTheOrderFlags) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "Header Start Footer 1 2 3"},
        {"reverseOrder: true", "Header Start Footer 3 2 1"},
        {"startingPointChild: Slots/Grid/Start", "Header Start 3 2 1 Footer"},
        {"startingPointChild: Slots/Grid/Start, spawnAboveStartingPoint: true", "Header 1 2 3 Start Footer"},
        {"startingPointChild: Slots/Grid/Start, reverseOrder: true", "Header 3 2 1 Start Footer"},
        {"startingPointChild: Slots/Grid/Start, spawnAboveStartingPoint: true, reverseOrder: true",
         "3 2 1 Header Start Footer"},
    };
    // With Start as the starting point and no flags, each new slot goes directly below it and
    // pushes the others down, giving 3 2 1. Spawning above puts each one directly before Start,
    // giving 1 2 3.
    for (const auto& [fields, order] : cases) {
        auto& provider = Provider(fields);
        RequestNamed(provider, 3);
        EXPECT_EQ(Children(provider), order) << fields;
        EXPECT_EQ(provider.GetSlots().front()->GetTransform().LocalPosition(), Vector3(0, 1, 0));
        // The frame completes the destruction, so the paths in the next case's scene cannot meet
        // the old Slots object.
        Destroy(provider.Object());
        game.Frames(1);
    }
}

TEST_F(SlotsTest, FewerSlotsDestroyTheOldestAndTheSameCountChangesNothing) {
    auto& provider = Provider("log: true");
    LogCapture log;
    provider.RequestSlots(5);
    for (int i = 0; i < 5; ++i) provider.GetSlots()[i]->Object().SetName(std::to_string(i + 1));

    // Going from 5 to 2 destroys the three oldest, 1 to 3, and leaves 4 and 5.
    const auto& slots = provider.RequestSlots(2);
    EXPECT_EQ(&slots, &provider.GetSlots()) << "the live list itself";
    EXPECT_EQ(Children(provider), "Header Start Footer 4 5");
    provider.RequestSlots(2);
    EXPECT_EQ(Children(provider), "Header Start Footer 4 5");
    game.Frames(1);
    // Three fixed children and two slots remain once the frame has removed the destroyed ones.
    EXPECT_EQ(provider.slotsParent->ChildCount(), 5);

    EXPECT_TRUE(provider.RequestSlots(0).empty());
    EXPECT_EQ(Children(provider), "Header Start Footer");
    // The repeated request for 2 is logged too, as destroying 0 slots.
    EXPECT_EQ(log.At(LogLevel::Info),
              (std::vector<std::string>{"Slots (ProbeSlotsProvider): Creating 5 slots",
                                        "Slots (ProbeSlotsProvider): Destroying 3 slots",
                                        "Slots (ProbeSlotsProvider): Destroying 0 slots",
                                        "Slots (ProbeSlotsProvider): Destroying 2 slots"}));
}
