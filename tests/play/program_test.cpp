/*
 * Drives the game as a program from outside, judging it by the lines it reports, its exit status
 * and its error text. Each test builds a command line, starts one or two copies and waits for them
 * to end. Tests that open scenes use fresh temporary folders and are skipped without GL.
 */
#include "support/program.h"

#include <gtest/gtest.h>

#include <csignal>

#include "support/temp_folder.h"
#include "support/without_gl.h"

namespace {
std::vector<std::string> Offline(const TempFolder& save) {
    return {"--offline", "--save-dir", save.Path().string()};
}
}  // namespace

TEST(Program, BootsIntoTheIslandAndQuitsInGoodOrderOnSigtermAndSigint) {
    SKIP_WITHOUT_GL();
    for (int signal : {SIGTERM, SIGINT}) {
        TempFolder save;
        Program game(Offline(save));
        // The signal must wait for this line, or it would arrive while the game is still starting.
        ASSERT_TRUE(game.WaitForLine("scene island is open")) << game.Errors();
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
        EXPECT_EQ(game.Errors().find("error:"), std::string::npos) << game.Errors();
    }
}

TEST(Program, ASecondCopyOnTheSameSaveFolderSaysSoAndFails) {
    SKIP_WITHOUT_GL();
    TempFolder save;
    Program first(Offline(save));
    // The second copy starts only once the first is well under way, so it is certain which of the
    // two is refused.
    ASSERT_TRUE(first.WaitForLine("scene boot is open")) << first.Errors();
    Program second(Offline(save));
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.Errors().find("error: another copy of the game is using"), std::string::npos)
        << second.Errors();
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
}

TEST(Program, FaultyContentStopsWithFileLineAndCause) {
    SKIP_WITHOUT_GL();
    TempFolder save, assets;
    assets.Write("build.yaml", "scenes: [scenes/boot.yaml]\n");
    // The misspelt field sits on the third line of this text, which is where the 3 in the expected
    // error comes from.
    assets.Write("scenes/boot.yaml",
                 "- name: Boot\n  components:\n    OnStartSceneLoader: {sceneIndexx: 1}\n");
    Program game({"--offline", "--save-dir", save.Path().string(), "--assets", assets.Path().string()});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_NE(game.Errors().find("error: scenes/boot.yaml:3: OnStartSceneLoader has no field 'sceneIndexx'"),
              std::string::npos)
        << game.Errors();
}

TEST(Program, PrintsItsVersionAndRefusesAWrongOption) {
    Program version({"--version"});
    EXPECT_EQ(version.Wait(), 0);
    Program wrong({"--seed", "many"});
    EXPECT_NE(wrong.Wait(), 0);
    EXPECT_FALSE(wrong.Errors().empty());
    // The error must name the option that is lacking.
    Program selectAlone({"--select", "Pier"});
    EXPECT_NE(selectAlone.Wait(), 0);
    EXPECT_NE(selectAlone.Errors().find("--editor"), std::string::npos) << selectAlone.Errors();
}
