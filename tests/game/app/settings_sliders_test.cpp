/*
 * Checks that the settings sliders and the stored settings follow each other in both directions:
 * moving a slider stores its value, and a restart or a reset shows the stored or default value on
 * the slider. The scene is rebuilt from the same text for each game.
 */
#include "game/app/settings_sliders.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "engine/ui/controls.h"
#include "game/app/settings_manager.h"
#include "support/test_game.h"

namespace {
// Each slider component names its own object by path. Both ranges contain the default of 1 and the
// values the tests set, so clamping does not alter them.
const char* Panel = R"(
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - name: Sensitivity
      components:
        RectTransform: {size: [300, 40]}
        Slider: {minValue: 0.1, maxValue: 3}
        SensitivitySlider: {slider: Canvas/Sensitivity}
    - name: Volume
      components:
        RectTransform: {size: [300, 40]}
        Slider: {minValue: 0, maxValue: 1}
        VolumeSlider: {slider: Canvas/Volume}
    - name: Reset
      components: {SettingsManagerMediator: {}}
)";

// The name must be a child of Canvas with a Slider; nothing here checks for null.
Slider& SliderOf(const char* name) {
    return *World::Current().Find(std::string("Canvas/") + name)->GetComponent<Slider>();
}
}  // namespace

TEST(SettingsSliders, MovingASliderSavesAtOnceAndARestartShowsTheValue) {
    TempFolder save;
    {
        TestGame game({}, {}, save.Path());
        game.Build(Panel);
        game.Frames(1);
        EXPECT_EQ(SliderOf("Volume").GetValue(), 1.f);
        SliderOf("Volume").SetValue(0.4f);
        SliderOf("Sensitivity").SetValue(2.f);
        // No frame is stepped after the slider moves, so the value must be stored within SetValue.
        EXPECT_EQ(Preferences::GetFloat("MasterVolume"), 0.4f);
    }
    TestGame game({}, {}, save.Path());
    game.Build(Panel);
    game.Frames(1);
    EXPECT_EQ(SliderOf("Volume").GetValue(), 0.4f);
    EXPECT_EQ(SliderOf("Sensitivity").GetValue(), 2.f);
}

TEST(SettingsSliders, AResetShowsOneOnBothWithoutWritingItBack) {
    TestGame game;
    game.Build(Panel);
    game.Frames(1);
    SliderOf("Volume").SetValue(0.3f);
    World::Current().Find("Canvas/Reset")->GetComponent<SettingsManagerMediator>()->ResetSettings();
    EXPECT_EQ(SliderOf("Volume").GetValue(), 1.f);
    EXPECT_EQ(SliderOf("Sensitivity").GetValue(), 1.f);
    // If moving the sliders to 1 ran their usual save, the key just deleted would be back.
    EXPECT_FALSE(Preferences::HasKey("MasterVolume")) << "the refresh wrote nothing";
}
