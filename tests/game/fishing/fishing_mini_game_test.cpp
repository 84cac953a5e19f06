/*
 * Runs the clicking game by itself, without a rod or water, and watches both its state and the
 * panel that shows it. Input events go through the input queue and count when a frame runs, so
 * tests post an event and then let frames pass. Starting a game hands over a callback, which the
 * fixture uses to count wins. The pause object in the scene lets one test check that input is
 * dropped while the game is paused.
 */
#include "game/fishing/fishing_mini_game.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/pause.h"
#include "support/test_game.h"

namespace {
// The fill speed is so high that the bar reaches its new amount within the frames of one click,
// and tests can compare it right after.
const char* const Scene = R"(
- name: Fishing
  components:
    FishingMiniGameManager: {}
    FishingInputManager: {}
- name: Panel
  components:
    FishingMiniGameUi:
      fishingMiniGameManager: Fishing
      miniGameUi: [Panel/Bar]
      progressFillImage: [Panel/Bar/Fill]
      progressText: Panel/Bar/Count
      fillMoveSpeed: 1000
  children:
  - name: Bar
    children:
    - {name: Fill, components: {Image: {}}}
    - {name: Count, components: {Text: {}}}
- name: Pause
  components:
    AToggleableEnabled: {disableOnStart: true}
    PauseManager: {pauseToggle: Pause}
    PauseMediator: {}
)";

// Holds pointers into the scene that SetUp builds, so they are valid only while `game` lives.
class FishingMiniGameTest : public ::testing::Test {
protected:
    TestGame game;
    FishingMiniGameManager* miniGame = nullptr;
    SceneObject* bar = nullptr;
    Text* count = nullptr;
    Image* fill = nullptr;
    int wins = 0;

    void SetUp() override {
        game.Build(Scene);
        miniGame = World::Current().Find("Fishing")->GetComponent<FishingMiniGameManager>();
        bar = World::Current().Find("Panel/Bar");
        count = World::Current().Find("Panel/Bar/Count")->GetComponent<Text>();
        fill = World::Current().Find("Panel/Bar/Fill")->GetComponent<Image>();
        // One frame runs before each test, so the panel has taken its first state, hidden, when
        // the test looks at it.
        game.Frames(1);
    }

    void Start(int clicks) {
        miniGame->StartMiniGame(clicks, [this] { ++wins; });
    }
    void Post(InputEvent event) {
        Input::Post(event);
        game.Frames(1);
    }
    // Press and release take a frame each. The release is needed so that the next call is a new
    // press and not a key still held.
    void Click() {
        Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Mouse0});
        Post({.kind = InputEvent::Kind::KeyUp, .key = Key::Mouse0});
    }
};
}  // namespace

TEST_F(FishingMiniGameTest, CountsClicksUpToTheWinAndHidesThePanelThen) {
    EXPECT_FALSE(bar->ActiveSelf());
    Start(3);
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_EQ(count->GetText(), "0/3");
    Click();
    EXPECT_EQ(count->GetText(), "1/3");
    EXPECT_NEAR(fill->fillAmount, 1.f / 3, 1e-4f);
    Click();
    EXPECT_EQ(count->GetText(), "2/3");
    // The last click ends the game at once: the instance is gone and the panel hidden, so the text
    // keeps the count before it.
    Click();
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(miniGame->MiniGameActive());
    EXPECT_EQ(miniGame->ActiveGameInstance(), nullptr);
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_EQ(count->GetText(), "2/3") << "3/3 is never shown";
}

TEST_F(FishingMiniGameTest, AnotherStartDuringAGameIsIgnoredAndNoClicksNeededWinsAtTheFirst) {
    // Needing no clicks does not win at the start. The game is active and waits for one click.
    Start(0);
    int ignored = 0;
    // Neither the 5 clicks nor the callback of this call may replace those of the running game.
    miniGame->StartMiniGame(5, [&] { ++ignored; });
    EXPECT_EQ(miniGame->ActiveGameInstance()->ClicksRequired, 0);
    Click();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(ignored, 0);
}

TEST_F(FishingMiniGameTest, AClickAndTwoNewTouchesInOneFrameCountOnce) {
    Start(5);
    // Posted directly to the input and not through `Post`, which would run a frame between the
    // events. All three belong to one frame, and the further frames must not add a click for a
    // finger still down.
    Input::Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Mouse0});
    Input::Post({.kind = InputEvent::Kind::FingerDown, .position = {10, 10}, .finger = 1});
    Input::Post({.kind = InputEvent::Kind::FingerDown, .position = {50, 10}, .finger = 2});
    game.Frames(3);
    EXPECT_EQ(miniGame->ActiveGameInstance()->ClicksMade(), 1);
}

TEST_F(FishingMiniGameTest, WhilePausedNeitherClicksNorSimulatedClicksCount) {
    Start(5);
    auto* pause = World::Current().Find("Pause")->GetComponent<PauseMediator>();
    pause->SetPauseEnabled(true);
    Click();
    FishingInputManager::Instance()->SimulateInputThisFrame();
    game.Frames(2);
    pause->SetPauseEnabled(false);
    // These frames would reveal input that was only put off. A click made during the pause has to
    // be lost, not counted afterwards.
    game.Frames(2);
    EXPECT_EQ(miniGame->ActiveGameInstance()->ClicksMade(), 0);
    FishingInputManager::Instance()->SimulateInputThisFrame();
    game.Frames(2);
    EXPECT_EQ(miniGame->ActiveGameInstance()->ClicksMade(), 1);
}

// A game stopped half way used to leave its fill for the next one, whose text read 0 all the same.
TEST_F(FishingMiniGameTest, TheNextGameAfterAStopStartsWithAnEmptyBar) {
    Start(2);
    Click();
    EXPECT_NEAR(fill->fillAmount, 0.5f, 1e-4f);
    miniGame->StopMiniGame();
    // Stop and start follow each other with no frame between, so the old fill of 1/2 has no time
    // to move back and has to be reset.
    Start(4);
    game.Frames(1);
    EXPECT_EQ(count->GetText(), "0/4");
    EXPECT_EQ(fill->fillAmount, 0);
}

TEST_F(FishingMiniGameTest, StoppingWithoutAGameStillTellsOfTheUpdate) {
    // Declared before the listener, so the counter still exists when the listener is destroyed.
    int updates = 0;
    Lifetime listener;
    FishingMiniGameManager::OnUpdatedEvent().Subscribe(listener, [&] { ++updates; });
    miniGame->StopMiniGame();
    EXPECT_EQ(updates, 1);
}
