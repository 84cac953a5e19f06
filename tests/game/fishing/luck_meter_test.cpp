/*
 * Checks the luck meter that swings between two bounds, the texts and pointer that follow it, and
 * the registry that adds up luck from several providers. The meter tests advance time in fixed
 * small steps and compare the luck, the pointer's height and the level named when a cast starts. A
 * cast is only an event here, raised by hand, so no rod or water is needed. The registry test
 * stands apart from the fixture and brings its own component.
 */
#include "game/fishing/luck_meter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/fishing/fishing_manager.h"
#include "game/localization/localization_manager.h"
#include "support/test_game.h"

namespace {
/// The level names in two languages.
const TestGame::Files Table = {{"tables/LocalizationData.json", R"({"LocalizationItems": [
    {"Name": "Calm", "Texts": {"English": "Calm", "Russian": "Штиль"}},
    {"Name": "Good", "Texts": {"English": "Good", "Russian": "Удачно"}},
    {"Name": "Great", "Texts": {"English": "Great", "Russian": "Отлично"}}]})"}};

// The luck runs from 1 to 3 at 1 per second, so one sweep takes 2 s. The marks lie at heights 0
// and 10, which makes the pointer's height ten times the share of the sweep. The levels are listed
// out of order, so taking the first one that fits or the last in the list would name the wrong
// level.
class LuckMeterTest : public ::testing::Test {
protected:
    TestGame game{Table};
    IdleChangingLuck* meter = nullptr;
    IdleLuckStartFishingUi* levels = nullptr;
    Text* value = nullptr;
    Text* title = nullptr;

    void SetUp() override {
        game.Build(R"(
- name: Meter
  components:
    IdleChangingLuck: {minLuck: 1, maxLuck: 3, luckChangingSpeed: 1}
    IdleChangingLuckUi: {idleChangingLuck: Meter, luckText: Meter/Value, luckIndicator: Meter/Pointer,
                         minLuckPosition: Meter/Low, maxLuckPosition: Meter/High}
    IdleLuckStartFishingUi:
      idleChangingLuck: Meter
      luckText: Meter/Title
      effectLevels:
        - {Title: Great, LuckPercentRequired: 0.9, LevelColor: [1, 0.8, 0, 1]}
        - {Title: Calm, LuckPercentRequired: 0}
        - {Title: Good, LuckPercentRequired: 0.5}
  children:
  - {name: Value, components: {Text: {}}}
  - {name: Title, components: {Text: {}}}
  - {name: Pointer}
  - {name: Low}
  - {name: High, position: [0, 10, 0]}
)");
        auto& meterObject = *World::Current().Find("Meter");
        meter = meterObject.GetComponent<IdleChangingLuck>();
        levels = meterObject.GetComponent<IdleLuckStartFishingUi>();
        value = World::Current().Find("Meter/Value")->GetComponent<Text>();
        title = World::Current().Find("Meter/Title")->GetComponent<Text>();
    }
    // Turns seconds into frames of 0.02 s, so 1.5 s are 75 frames. Rounding keeps a small float
    // error in the product from losing a frame.
    void Advance(float seconds) { game.Frames(static_cast<int>(std::lround(seconds * 50)), 0.02f); }
};
}  // namespace

TEST_F(LuckMeterTest, RisesFirstThenSweepsBackAndForth) {
    // A frame of no length lets the texts be written while the luck is still at its start.
    game.Frames(1, 0);
    EXPECT_EQ(value->GetText(), "1.0");
    Advance(1);
    EXPECT_NEAR(meter->CurrentLuck(), 2, 1e-4f);
    // At luck 2 half of the sweep is done, so the pointer stands half way between the marks.
    EXPECT_NEAR(World::Current().Find("Meter/Pointer")->GetTransform().Position().y, 5, 1e-3f);
    Advance(1);
    EXPECT_NEAR(meter->CurrentLuck(), 3, 1e-4f);
    // From the top at 3 the luck falls for 1.5 s and reaches 1.5. A meter that jumped back to the
    // start would read 2.5.
    Advance(1.5f);
    EXPECT_NEAR(meter->CurrentLuck(), 1.5f, 1e-4f);
    EXPECT_EQ(value->GetText(), "1.5");
}

TEST_F(LuckMeterTest, ACastNamesTheHighestLevelTheMeterReached) {
    game.Frames(1, 0);
    for (auto [seconds, level] :
         {std::pair{0.f, "Calm"}, {0.4f, "Calm"}, {0.6f, "Calm"}, {0.1f, "Good"}, {0.8f, "Great"}}) {
        // The times add up over the loop to 0, 0.4, 1, 1.1 and 1.9 s, which are shares of 0, 0.2,
        // about 0.5, 0.55 and 0.95. The cast at about 0.5 still reads Calm, and 0.95 passes the
        // 0.9 of Great.
        Advance(seconds);
        FishingManager::OnStartFishingEvent().Raise();
        EXPECT_EQ(title->GetText(), level) << meter->MinToMaxLuckPercent();
    }
    EXPECT_EQ(title->GetColor(), (Color{1, 0.8f, 0, 1}));
}

TEST_F(LuckMeterTest, WhenNoLevelIsReachedTheFirstListedOneIsShown) {
    // Neither level starts at 0, so at the beginning of the sweep none is reached. The fallback
    // goes by the order in the list, not by the lowest requirement, which would give Low.
    levels->effectLevels = {{.Title = "Fair", .LuckPercentRequired = 0.6f},
                            {.Title = "Low", .LuckPercentRequired = 0.3f}};
    game.Frames(1, 0);
    levels->PlayOnStartFishingFeedback();
    EXPECT_EQ(title->GetText(), "Fair");
}

// With one value for both bounds the share of the sweep was 0/0, and the pointer and the text vanished.
TEST_F(LuckMeterTest, EqualBoundsAreAnErrorAndKeepThePointerAtTheLowerMark) {
    meter->maxLuck = meter->minLuck;
    // Has to exist before the next frames run, since it can hold only what is logged while it is
    // there.
    LogCapture log;
    game.Frames(1, 0);
    Advance(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "minLuck and maxLuck are both 1"));
    EXPECT_EQ(meter->MinToMaxLuckPercent(), 0);
    EXPECT_EQ(World::Current().Find("Meter/Pointer")->GetTransform().Position().y, 0);
    EXPECT_EQ(value->GetText(), "1.0");
    // The share counts as 0, which still reaches the level that requires 0, so a cast names Calm.
    levels->PlayOnStartFishingFeedback();
    EXPECT_EQ(title->GetText(), "Calm");
}

TEST_F(LuckMeterTest, TheLevelIsNamedInThePlayersLanguageAndFollowsAChangeUntilTheNextCast) {
    LocalizationManager::SetLanguage(SystemLanguage::Russian);
    game.Frames(1, 0);
    FishingManager::OnStartFishingEvent().Raise();
    EXPECT_EQ(title->GetText(), "Штиль");
    // The title changes without a new cast or a frame, so it has to remember the level and not
    // just the text it wrote.
    LocalizationManager::SetLanguage(SystemLanguage::English);
    EXPECT_EQ(title->GetText(), "Calm");
    // After 1.9 s the share is 0.95. The next cast replaces the remembered level with Great.
    Advance(1.9f);
    FishingManager::OnStartFishingEvent().Raise();
    EXPECT_EQ(title->GetText(), "Great");
}

namespace {
// A provider whose luck the test sets directly. It describes no fields, so scene text could not
// set the value.
struct Charm : ILuckProvider {
    float luck = 0;
    static void Describe(Type<Charm>&) {}
    float GetLuck() const override { return luck; }
};
}  // namespace

TEST(FishingLuckRegistry, SumsTheLuckOfProvidersStillThere) {
    // The component type has to be registered with the game before objects can be given one.
    TestGame game({}, [](TypeRegistry& registry) { registry.Component<Charm>("Charm"); });
    EXPECT_EQ(FishingLuckRegistry::GetCombinedLuck(), 0);
    auto& first = World::Current().CreateObject("A").AddComponent<Charm>();
    auto& second = World::Current().CreateObject("B").AddComponent<Charm>();
    first.luck = 0.25f;
    second.luck = 0.5f;
    FishingLuckRegistry::Register(&first);
    FishingLuckRegistry::Register(&second);
    EXPECT_FLOAT_EQ(FishingLuckRegistry::GetCombinedLuck(), 0.75f);
    // Nothing is unregistered by hand. The registry was given a plain pointer, and after the
    // object is destroyed and a frame has run, the sum must leave it out and fall from 0.75 to
    // 0.25.
    Destroy(second.Object());
    game.Frames(1);
    EXPECT_FLOAT_EQ(FishingLuckRegistry::GetCombinedLuck(), 0.25f);
}
