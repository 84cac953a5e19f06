/*
 * Checks that a float multiplier starts at one, can be set by a wired event, and copies a
 * container's value when given one.
 */
#include "game/core/value_processor.h"

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "support/probe.h"
#include "support/test_game.h"

TEST(FloatValueMultiplier, MultipliesByOneUnlessToldAndTakesAContainersValueOnce) {
    TestGame game({{"config/speed.yaml", "FloatContainer: {value: 3}\n"}}, Probe::Register);
    SceneObject& object = game.Build(R"(
- name: Speed
  components:
    FloatValueMultiplier: {}
    Probe:
      onPoke: [{target: Speed, call: FloatValueMultiplier.SetMultiplier, argument: 0.5}]
)");
    auto& multiplier = *object.GetComponent<FloatValueMultiplier>();
    EXPECT_EQ(multiplier.ProcessValue(7), 7);
    // The wired call passes 0.5, and 7 times 0.5 is exact in a float, so plain equality is enough.
    object.GetComponent<Probe>()->onPoke.Invoke();
    EXPECT_EQ(multiplier.ProcessValue(7), 3.5f);

    auto speed = Resources::Find<FloatContainer>("config/speed");
    multiplier.SetMultiplier(*speed);
    speed->SetValue(10);
    // The multiplier kept the 3 it read at the call, so 2 gives 6; following the container would
    // give 20.
    EXPECT_EQ(multiplier.ProcessValue(2), 6) << "the container's later value is not followed";
}
