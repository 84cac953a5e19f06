/*
 * Checks that a lifeline, a weak pointer that may outlast its object, tells whether that object
 * still lives.
 */
#include "engine/base/lifetime.h"

#include <gtest/gtest.h>

namespace {
struct Thing : Lifetime {
    void End() { EndLife(); }
};
}  // namespace

TEST(Lifetime, ALifelineTakenBeforeOrAfterTheEndReadsItAndACopyLivesOnItsOwn) {
    Thing thing;
    const auto early = thing.Lifeline();
    Thing copy = thing;
    EXPECT_TRUE(thing.IsAlive() && Lives(early));
    thing.End();
    EXPECT_FALSE(thing.IsAlive());
    EXPECT_FALSE(Lives(early));
    EXPECT_FALSE(Lives(thing.Lifeline()));
    EXPECT_TRUE(copy.IsAlive() && Lives(copy.Lifeline()));

    // Declared outside the block so it can be read after gone is destroyed, a life that ends
    // without End().
    std::weak_ptr<const bool> outlived;
    {
        const Thing gone;
        outlived = gone.Lifeline();
    }
    EXPECT_FALSE(Lives(outlived));
}
