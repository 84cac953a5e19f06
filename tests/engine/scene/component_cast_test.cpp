#include "engine/scene/component_cast.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace {
struct Marked {
    virtual ~Marked() = default;
    int mark = 7;
};
struct Plain : Component {};
struct MarkedComponent : Component, Marked {
    double padding = 0;
};
template <int N>
struct Kind : std::conditional_t<N % 3 == 0, MarkedComponent, Plain> {};

template <int... N>
std::vector<std::unique_ptr<Component>> OneOfEachKind(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Component>> made;
    (made.push_back(std::make_unique<Kind<N>>()), ...);
    return made;
}
}  // namespace

// Far more types than the table of recent ones holds, asked in turn again and again: each answer,
// cross-casts to a second base included, is the runtime's own.
TEST(ComponentCast, GivesWhatTheRuntimeCastGivesForEveryTypeAskedInAnyOrder) {
    auto components = OneOfEachKind(std::make_integer_sequence<int, 300>{});
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < components.size(); i += 1 + round) {
            Component* component = components[i].get();
            EXPECT_EQ(ComponentCast<Marked>(component), dynamic_cast<Marked*>(component)) << i;
            EXPECT_EQ(ComponentCast<MarkedComponent>(component), dynamic_cast<MarkedComponent*>(component));
            EXPECT_EQ(ComponentCast<Plain>(component), dynamic_cast<Plain*>(component));
        }
    EXPECT_EQ(ComponentCast<Marked>(components[0].get())->mark, 7);
    EXPECT_EQ(ComponentCast<Marked>(static_cast<Component*>(nullptr)), nullptr);
}
