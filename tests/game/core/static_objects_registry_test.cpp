/*
 * Checks a static registry that keeps one list per entry type and raises an event when that list
 * changes. Tests add and remove probes, then compare the list and the number of updates. The lists
 * belong to the types and not to the fixture, so exact comparisons depend on a test starting with
 * empty ones.
 */
#include "game/core/static_objects_registry.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "support/probe.h"
#include "support/test_game.h"

namespace {
using Probes = StaticObjectsRegistry<Ref<Probe>>;
using Components = StaticObjectsRegistry<Ref<Component>>;

class RegistryTest : public ::testing::Test {
protected:
    TestGame game{{}, Probe::Register};
    Probe& a = World::Current().CreateObject("A").AddComponent<Probe>();
    Probe& b = World::Current().CreateObject("B").AddComponent<Probe>();
    Lifetime listener;
    int updates = 0;

    // The event is reached through the type, so only changes to the probes' list are counted.
    void SetUp() override {
        Probes::OnRegistryUpdatedEvent->Subscribe(listener, [this] { ++updates; });
    }
};
}  // namespace

TEST_F(RegistryTest, ListsEachEntryOnceAndAnnouncesOnlyChanges) {
    Probes::Register(&a);
    Probes::Register(&b);
    Probes::Register(&a);
    Probes::Register(nullptr);
    EXPECT_EQ(Probes::GetObjectsList(), (std::vector<Ref<Probe>>{&a, &b}));
    // Four calls but two updates: the repeated entry and the null change nothing.
    EXPECT_EQ(updates, 2);

    Probes::UnRegister(&a);
    Probes::UnRegister(&a);
    Probes::UnRegister(nullptr);
    EXPECT_EQ(Probes::GetObjectsList(), (std::vector<Ref<Probe>>{&b}));
    // One removal takes the total from 2 to 3; removing an unlisted entry or null is silent.
    EXPECT_EQ(updates, 3);
}

TEST_F(RegistryTest, EachEntryTypeHasAListOfItsOwn) {
    Probes::Register(&a);
    Components::Register(&b);
    EXPECT_EQ(Probes::GetObjectsList(), (std::vector<Ref<Probe>>{&a}));
    EXPECT_EQ(Components::GetObjectsList(), (std::vector<Ref<Component>>{&b}));
    // Registering a component raises the other type's event, so the count stays at 1.
    EXPECT_EQ(updates, 1);
}

TEST_F(RegistryTest, ADestroyedEntryStaysListedAndReadsAsAbsent) {
    Probes::Register(&a);
    // Held by reference, so later changes to the registry show through it.
    const auto& list = Probes::GetObjectsList();
    Destroy(a.Object());
    game.Frames(1);
    ASSERT_EQ(list.size(), 1u);
    // Destruction does not shorten the list, so anyone walking it must expect absent entries.
    EXPECT_EQ(list.front(), nullptr);
    Probes::Register(&b);
    EXPECT_EQ(list.size(), 2u) << "the live list, not a copy";
}
