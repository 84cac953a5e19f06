/*
 * Checks curves, float-to-int conversion and Euler angles, partly against values worked out by
 * hand and partly by converting there and back.
 */
#include "engine/base/curve.h"

#include <gtest/gtest.h>

#include "engine/base/maths.h"

TEST(Curve, PassesThroughItsKeysIsFlatBeyondThemAndLinearKeysGiveAStraightLine) {
    const Curve line = Curve::Linear(0, 0, 2, 4);
    // The slope is 2 between the keys; times -1 and 3 lie outside them and give the end values 0
    // and 4.
    for (auto [time, value] :
         {std::pair{-1.f, 0.f}, {0.f, 0.f}, {0.5f, 1.f}, {1.f, 2.f}, {2.f, 4.f}, {3.f, 4.f}})
        EXPECT_NEAR(line.Evaluate(time), value, 1e-5) << time;
    const Curve smooth = Curve::Smooth({{0, 0}, {1, 1}, {2, 0}});
    EXPECT_NEAR(smooth.Evaluate(1), 1, 1e-6);
    EXPECT_GT(smooth.Evaluate(0.5f), 0.5f) << "rises faster than a straight line toward the peak";
    EXPECT_EQ(Curve().Evaluate(3), 0);
}

TEST(Maths, FloatToIntTruncatesSaturatesAndTurnsNaNIntoZero) {
    // A plain cast of the last three values would be undefined in C++. The minimum is written as a
    // subtraction because 2147483648 does not fit in an int.
    for (auto [value, expected] : {std::pair{2.9f, 2},
                                   {-2.9f, -2},
                                   {3e9f, 2147483647},
                                   {-3e9f, -2147483647 - 1},
                                   {std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(Maths::ToInt(value), expected) << value;
}

TEST(Maths, EulerAnglesApplyZThenXThenYAndReadBackInRange) {
    const Vector3 forward = Maths::Euler({0, 90, 0}) * Maths::Forward;
    EXPECT_NEAR(forward.x, 1, 1e-5) << "positive yaw turns right";
    const Vector3 down = Maths::Euler({30, 0, 0}) * Maths::Forward;
    EXPECT_LT(down.y, 0) << "positive pitch looks down";
    for (const Vector3 degrees : {Vector3(10, 20, 30), Vector3(350, 200, 5), Vector3(-10, -20, -30)}) {
        const Vector3 back = Maths::ToEuler(Maths::Euler(degrees));
        // One rotation can be written with several sets of angles, -10 and 350 for instance, so
        // the rotations are compared and not the numbers.
        const Quaternion a = Maths::Euler(degrees), b = Maths::Euler(back);
        EXPECT_LT(Maths::Angle(a, b), 1e-2f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0);
            EXPECT_LT(back[i], 360);
        }
    }
}
