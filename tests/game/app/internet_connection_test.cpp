/*
 * Checks the connectivity checker against a small local HTTP server whose answers the tests
 * choose, then the interface parts that depend on it, and last the version text. Each test builds
 * a game, sets a checker running and steps frames by hand, while the request travels in real time;
 * that is why waiting loops mix frames with short sleeps. The server's request count shows when a
 * check went out, and the static IsConnected flag shows what became of the answer. The mark that
 * displays the flag changes when UpdateState is called, not when the flag does.
 */
#include "game/app/internet_connection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/services/web_request.h"
#include "engine/ui/text.h"
#include "support/loopback_server.h"
#include "support/test_game.h"

namespace {
using namespace std::chrono_literals;

class InternetConnectionTest : public ::testing::Test {
protected:
    TestGame game;

    // The fields are filled in before Awaken, so the checker starts with the caller's address and
    // timings rather than its defaults. The reference is worth keeping just for the checker that
    // stays: a second one removes itself within a frame.
    InternetConnectionChecker& AddChecker(const std::string& url, float initialDelay, float checkInterval) {
        auto& checker =
            World::Current().CreateObject("Checker", nullptr, true).AddComponent<InternetConnectionChecker>();
        checker.checkUrl = url;
        checker.initialDelay = initialDelay;
        checker.checkInterval = checkInterval;
        World::Current().Awaken({&checker.Object()});
        return checker;
    }
    /// Steps frames, giving the network a moment between them, until the condition holds.
    bool FramesUntil(const std::function<bool()>& condition, int limit = 1000) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // limit of 1000 rounds, with at least a millisecond each, gives the network a second or
        // more before the test fails.
        for (int i = 0; i < limit && !condition(); ++i) {
            game.Frames(1);
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    }
    /// Waits without stepping a frame until the server has taken this many requests.
    static bool ServerTakes(const LoopbackServer& server, int requests) {
        // With no frame stepped here, a request that arrives must have been sent by a frame the
        // test ran earlier.
        for (int i = 0; i < 1000 && server.Requests() < requests; ++i) std::this_thread::sleep_for(1ms);
        return server.Requests() >= requests;
    }
};
}  // namespace

TEST_F(InternetConnectionTest, WaitsItsDelayThenFollowsEachAnswer) {
    LoopbackServer server;
    AddChecker(server.Url(), 0.5f, 1);
    // The second checker has no delay and an address of its own, so it would act at once if it
    // stayed.
    AddChecker("http://127.0.0.1:1/", 0, 0);
    game.Frames(1);
    ASSERT_EQ(World::Current().FindObjectsOfType<InternetConnectionChecker>().size(), 1u)
        << "a later checker removes itself";

    // At 1/60 s a frame, these 25 and the one before make about 0.43 s, just short of the 0.5 s
    // delay.
    game.Frames(25);
    // Gives a request sent too early the time to reach the server, as otherwise a count of 0 would
    // prove little.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.Requests(), 0) << "nothing is asked before the delay";
    EXPECT_FALSE(InternetConnectionChecker::IsConnected());
    ASSERT_TRUE(FramesUntil([] { return InternetConnectionChecker::IsConnected(); }));
    // The interval of 1 s keeps a second request from having gone out by the time the first answer
    // sets the flag.
    EXPECT_EQ(server.Requests(), 1);

    // The server does answer here, but with an error status, which has to clear the flag just as a
    // failed connection does.
    server.Answer("503 Service Unavailable");
    ASSERT_TRUE(FramesUntil([] { return !InternetConnectionChecker::IsConnected(); }));
    EXPECT_EQ(server.Requests(), 2);
    server.Answer("204 No Content");
    EXPECT_TRUE(FramesUntil([] { return InternetConnectionChecker::IsConnected(); }));
}

TEST_F(InternetConnectionTest, AHangingSiteHoldsUpNoFrameAndAsksNothingMoreMeanwhile) {
    LoopbackServer server;
    // Set before the checker exists, so that its very first request is already left without an
    // answer.
    server.Hang();
    AddChecker(server.Url(), 0, 0);
    ASSERT_TRUE(FramesUntil([&] { return server.Requests() == 1; }));
    const auto start = std::chrono::steady_clock::now();
    // The interval is 0, so a checker that did not wait for its pending answer would send more
    // requests during these 30 frames. A frame that blocked on the answer would show up in the
    // real time measured around them.
    game.Frames(30);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_FALSE(InternetConnectionChecker::IsConnected());
    EXPECT_EQ(server.Requests(), 1) << "one request at a time";
}

TEST_F(InternetConnectionTest, OfflineOrRefusedTheGameIsNotConnected) {
    int closedPort = 0;
    {
        // The server lives for this block alone. Its port number outlives it and then names a port
        // where nobody listens, which makes a connection there fail quickly.
        LoopbackServer closed;
        closedPort = closed.Port();
    }
    LoopbackServer server;
    WebRequest::SetOffline(true);
    auto& checker = AddChecker(server.Url(), 0, 0);
    game.Frames(3);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.Requests(), 0) << "offline, no request leaves the machine";
    EXPECT_FALSE(InternetConnectionChecker::IsConnected());

    // The same checker has to recover by itself: failed checks while offline must not end its
    // cycle.
    WebRequest::SetOffline(false);
    ASSERT_TRUE(FramesUntil([] { return InternetConnectionChecker::IsConnected(); }));
    // The address is changed on a running checker, so it has to be read again for each check and
    // not kept from the start.
    checker.checkUrl = "http://127.0.0.1:" + std::to_string(closedPort) + "/";
    EXPECT_TRUE(FramesUntil([] { return !InternetConnectionChecker::IsConnected(); }));
}

TEST_F(InternetConnectionTest, WithNoIntervalTheNextCheckGoesOutTheFrameAfterAnAnswerAndPauseStopsIt) {
    LoopbackServer server;
    auto& checker = AddChecker(server.Url(), 0, 0);
    ASSERT_TRUE(FramesUntil([] { return InternetConnectionChecker::IsConnected(); }));
    // No frame is stepped during this sleep, so the count stays at 1 even though the interval is
    // 0: the next check needs a frame to go out.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.Requests(), 1) << "no second request within the answer's frame";
    server.Answer("500 Internal Server Error");
    // The wait after the first answer was already fixed with the interval of 0, so the single
    // frame below still sends request 2.
    checker.checkInterval = 0.25f;  // for the waits from the next answer on
    game.Frames(1);
    EXPECT_TRUE(ServerTakes(server, 2));

    // Time stops while request 2 is unanswered. Its 500 must still clear the flag, but the 0.25 s
    // wait after it runs on game time and cannot end until the scale is 1 again.
    Time::SetTimeScale(0);
    ASSERT_TRUE(FramesUntil([] { return !InternetConnectionChecker::IsConnected(); }))
        << "the request in flight is still answered";
    const int asked = server.Requests();
    for (int i = 0; i < 30; ++i) {
        game.Frames(1);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(server.Requests(), asked) << "paused, no further check";
    Time::SetTimeScale(1);
    EXPECT_TRUE(FramesUntil([&] { return server.Requests() > asked; }));
}

TEST_F(InternetConnectionTest, TheConnectionMarkFollowsTheFlagOnlyWhenAskedToUpdate) {
    LoopbackServer server;
    game.Build(R"(
- name: Mark
  components:
    ToggleIfInternetConnection: {toggleOn: [Online], toggleOff: [Offline]}
- name: Online
- name: Offline
)");
    auto& mark = *World::Current().Find("Mark")->GetComponent<ToggleIfInternetConnection>();
    SceneObject& online = *World::Current().Find("Online");
    // No checker exists yet, so the flag is false and the mark has to switch Online off and
    // Offline on.
    mark.UpdateState();
    EXPECT_FALSE(online.ActiveSelf());
    EXPECT_TRUE(World::Current().Find("Offline")->ActiveSelf());

    AddChecker(server.Url(), 0, 0);
    ASSERT_TRUE(FramesUntil([] { return InternetConnectionChecker::IsConnected(); }));
    EXPECT_FALSE(online.ActiveSelf()) << "no refresh of its own";
    mark.UpdateState();
    EXPECT_TRUE(online.ActiveSelf());
    EXPECT_FALSE(World::Current().Find("Offline")->ActiveSelf());
}

TEST(NoInternetConnectionWarningManager, ShowsTheLiveManagersPanelAndNothingWithoutOne) {
    TestGame game;
    // With no manager in the world the call has to do nothing; getting past this line is the
    // check.
    NoInternetConnectionWarningManager::ShowWarning();
    SceneObject& root = game.Build(R"(
- name: Warnings
  components:
    NoInternetConnectionWarningManager: {warningPanel: Panel}
- name: Panel
  active: false
)");
    NoInternetConnectionWarningManager::ShowWarning();
    EXPECT_TRUE(World::Current().Find("Panel")->ActiveSelf());
    World::Current().Find("Panel")->SetActive(false);
    // The root returned by Build is the Warnings object: Panel is still found afterwards. The
    // frame that follows lets the destruction finish before the warning is asked for again.
    Destroy(root);
    game.Frames(1);
    NoInternetConnectionWarningManager::ShowWarning();
    EXPECT_FALSE(World::Current().Find("Panel")->ActiveSelf());
}

TEST(GameVersionText, ShowsTheVersionBeforeTheFirstFrame) {
    TestGame game;
    game.Build(R"(
- name: Version
  components:
    Text: {text: ""}
    GameVersionText: {text: Version}
)");
    // The text starts out empty, so what is read after this frame was put there by
    // GameVersionText.
    game.Frames(1);
    EXPECT_EQ(World::Current().Find("Version")->GetComponent<Text>()->GetText(),
              "v." + Application::Version());
}
