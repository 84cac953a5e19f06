/*
 * Starts the real program with no usable sound driver and reads its error output after a clean
 * exit, expecting a single warning and no error.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "support/program.h"
#include "support/temp_folder.h"
#include "support/without_gl.h"

TEST(SoundDevice, WithoutASoundDeviceTheGameWarnsOnceAndPlaysOn) {
    SKIP_WITHOUT_GL();
    // No sound driver by that name exists, so even a machine with speakers has none to offer.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    // The override is cleared once the program has started, so programs started by later tests
    // don't inherit it.
    TempFolder save;
    Program game({"--offline", "--save-dir", save.Path().string()});
    unsetenv("ALSOFT_DRIVERS");
    ASSERT_TRUE(game.WaitForLine("scene island is open")) << game.Errors();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    const std::string& lines = game.Errors();
    const auto first = lines.find("warning: no sound device");
    ASSERT_NE(first, std::string::npos) << lines;
    // Searching from one past the first match finds a second warning of any kind.
    EXPECT_EQ(lines.find("warning:", first + 1), std::string::npos) << lines;
    EXPECT_EQ(lines.find("error:"), std::string::npos) << lines;
}
