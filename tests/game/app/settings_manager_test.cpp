/*
 * Checks that the two settings default to 1, are stored as soon as they are set, and tell
 * listeners of changes and reloads. A restart is played by ending one game and starting another on
 * the same save folder.
 */
#include "game/app/settings_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/services/preferences.h"
#include "support/test_game.h"

namespace {
struct Listener : Lifetime {};
}  // namespace

TEST(SettingsManager, AFreshInstallReadsOneAndSavesNothingUntilSet) {
    TestGame game;
    EXPECT_EQ(SettingsManager::Sensitivity(), 1.f);
    EXPECT_EQ(SettingsManager::Volume(), 1.f);
    // Asked after the reads, so a getter that stored its default would be caught.
    EXPECT_FALSE(Preferences::HasKey("Sensitivity"));
    EXPECT_FALSE(Preferences::HasKey("MasterVolume"));
}

TEST(SettingsManager, ASetValueIsSavedAtOnceAndSurvivesARestart) {
    // Declared outside the block so that the folder outlives the first game and the second can
    // open it.
    TempFolder save;
    {
        TestGame game({}, {}, save.Path());
        Listener listener;
        int changes = 0;
        SettingsManager::OnSettingsChangedEvent().Subscribe(listener, [&] { ++changes; });
        SettingsManager::SetSensitivity(2.5f);
        SettingsManager::SetSensitivity(2.5f);
        EXPECT_EQ(changes, 2) << "no equality test";
        SettingsManager::SetVolume(0.25f);
    }
    TestGame game({}, {}, save.Path());
    EXPECT_EQ(SettingsManager::Sensitivity(), 2.5f);
    EXPECT_EQ(SettingsManager::Volume(), 0.25f);
}

TEST(SettingsManager, ResetDeletesBothKeysAndRaisesOnlyTheLoadedEvent) {
    TestGame game;
    // Stored before anyone subscribes: the reset then has a key to delete, and this change is not
    // counted.
    SettingsManager::SetVolume(0.5f);
    Listener listener;
    int loaded = 0, changed = 0;
    SettingsManager::OnSettingsLoadedEvent().Subscribe(listener, [&] { ++loaded; });
    SettingsManager::OnSettingsChangedEvent().Subscribe(listener, [&] { ++changed; });
    SettingsManager::ResetSettings();
    EXPECT_EQ(SettingsManager::Volume(), 1.f);
    EXPECT_FALSE(Preferences::HasKey("MasterVolume"));
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(changed, 0);
}

TEST(SettingsManager, ANegativeOrNonFiniteSavedValueReadsAsTheDefault) {
    for (float saved : {-2.f, std::numeric_limits<float>::infinity()}) {
        TempFolder save;
        {
            TestGame game({}, {}, save.Path());
            // Written straight to the preferences, past SettingsManager, so the bad value is
            // really stored and the check falls to the read after the restart.
            Preferences::SetFloat("Sensitivity", saved);
            Preferences::SetFloat("MasterVolume", saved);
        }
        TestGame game({}, {}, save.Path());
        EXPECT_EQ(SettingsManager::Sensitivity(), 1.f) << saved;
        EXPECT_EQ(SettingsManager::Volume(), 1.f) << saved;
    }
}
