#include "game/app/pause.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/content/resources.h"
#include "engine/runtime/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/app/settings_manager.h"
#include "game/app/volume_setting_applier.h"
#include "support/test_game.h"

namespace {
struct Listener : Lifetime {};

const TestGame::Files Content = {
    {"audio/master.yaml", "AudioMixerGroup: {volumeParameter: MasterVolume}\n"},
    {"build.yaml", "scenes: [scenes/boot.yaml, scenes/next.yaml]\n"},
    {"scenes/boot.yaml", R"(
- name: Pause
  components:
    AToggleableEnabled: {disableOnStart: true}
    PauseManager: {pauseToggle: Pause}
    VolumeSettingApplier: {mixerTarget: audio/master.yaml, volumeParameterName: MasterVolume}
- name: Menu
  components:
    PauseMediator: {}
    PausePanel: {pausePanel: Menu/Panel}
  children:
    - {name: Panel, active: false}
)"},
    {"scenes/next.yaml",
     "- {name: Next, components: {UnPauseOnAwake: {}, PauseManager: {pauseToggle: Next}, AToggleableEnabled: "
     "{}}}\n"},
};

float MasterLevel() {
    float decibels = 1;
    Resources::Find<AudioMixerGroup>("audio/master.yaml")->GetFloat("MasterVolume", decibels);
    return decibels;
}
}  // namespace

TEST(Pause, TogglingTwiceTellsListenersBeforeTheTimeScaleAndShowsThenHidesThePanel) {
    TestGame game(Content);
    game.Frames(1);
    ASSERT_FALSE(PauseManager::IsPaused());
    Listener listener;
    std::vector<std::pair<bool, float>> heard;
    PauseManager::OnPausedToggledEvent().Subscribe(
        listener, [&](bool paused) { heard.emplace_back(paused, Time::TimeScale()); });
    auto* mediator = World::Current().Find("Menu")->GetComponent<PauseMediator>();
    mediator->TogglePauseState();
    EXPECT_EQ(Time::TimeScale(), 0.f);
    EXPECT_TRUE(World::Current().Find("Menu/Panel")->ActiveSelf());
    mediator->TogglePauseState();
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_FALSE(World::Current().Find("Menu/Panel")->ActiveSelf());
    EXPECT_EQ(heard, (std::vector<std::pair<bool, float>>{{true, 1.f}, {false, 0.f}}));
}

TEST(Pause, ANewSceneEndsAPauseAndItsSecondManagerRemovesItself) {
    TestGame game(Content);
    game.Frames(1);
    World::Current().Find("Menu")->GetComponent<PauseMediator>()->SetPauseEnabled(true);
    ASSERT_TRUE(PauseManager::IsPaused());
    PauseManager* first = PauseManager::Instance();
    Scenes::Load(1);
    game.Frames(2);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(PauseManager::Instance(), first);
    EXPECT_EQ(World::Current().Find("Next")->GetComponent<PauseManager>(), nullptr);
}

TEST(VolumeSettingApplier, SetsTheMixerInDecibelsOnCreationOnEachChangeAndAfterAReset) {
    TestGame game(Content);
    EXPECT_EQ(MasterLevel(), 0.f);
    SettingsManager::SetVolume(0.5f);
    EXPECT_NEAR(MasterLevel(), -6.02f, 0.01f);
    SettingsManager::SetVolume(0);
    EXPECT_TRUE(std::isinf(MasterLevel()) && MasterLevel() < 0) << "volume 0 is silence";
    SettingsManager::ResetSettings();
    EXPECT_EQ(MasterLevel(), 0.f) << "the mixer follows the reset";
}
