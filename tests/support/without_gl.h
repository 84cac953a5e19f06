#pragma once

#include <gtest/gtest.h>

/// Whether this run has no GL to draw with: STILLWATER_NO_GL is set, as it is where the tests run under an
/// emulator. The play-throughs then draw nothing, and the tests that need a picture skip.
bool WithoutGl();

/// Why a picture, a draw figure or a whole test was left out.
inline constexpr const char* NoGlReason = "nothing is drawn without GL (STILLWATER_NO_GL is set)";

/// Skips the rest of the test when there is no GL to draw with.
#define SKIP_WITHOUT_GL() \
    if (!WithoutGl()) {   \
    } else                \
        GTEST_SKIP() << NoGlReason
