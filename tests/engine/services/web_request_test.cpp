/*
 * Runs HEAD requests against a loopback server while stepping game frames by hand, to pin down
 * when a request finishes, which result it reports, and that a pending one blocks nothing.
 */
#include "engine/services/web_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "support/loopback_server.h"
#include "support/test_game.h"

namespace {
// Gives up after 2000 frames, at least two seconds of sleeping, so a stuck request shows up as a
// wrong result in the caller instead of a hang.
void FramesUntilDone(TestGame& game, const WebRequest& request) {
    for (int i = 0; i < 2000 && !request.IsDone(); ++i) {
        game.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
}  // namespace

TEST(WebRequest, AnswersArriveAtAFrameStartAndTellSuccessFromFailure) {
    TestGame game;
    for (auto [status, expected] : {std::pair{"200 OK", WebRequest::Result::Success},
                                    {"503 Service Unavailable", WebRequest::Result::ProtocolError}}) {
        LoopbackServer server(status);
        auto request = WebRequest::Head(server.Url());
        // Leaves the server time to answer, so that the request is still open only because no
        // frame has run.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(request->IsDone()) << "no answer before a frame begins";
        FramesUntilDone(game, *request);
        EXPECT_EQ(request->GetResult(), expected) << status;
    }
}

TEST(WebRequest, OfflineNothingLeavesTheMachineAndARefusedConnectionFails) {
    TestGame game;
    int closedPort = 0;
    {
        // The server lives only in this block; its port number outlives it and gives an address
        // where nobody listens.
        LoopbackServer server;
        closedPort = server.Port();
    }
    auto refused = WebRequest::Head("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    FramesUntilDone(game, *refused);
    EXPECT_EQ(refused->GetResult(), WebRequest::Result::ConnectionError);

    WebRequest::SetOffline(true);
    LoopbackServer server;
    auto offline = WebRequest::Head(server.Url());
    // One frame is enough here, as no network answer is awaited.
    game.Frames(1);
    EXPECT_EQ(offline->GetResult(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(server.Requests(), 0);
}

TEST(WebRequest, AnUnansweredRequestHoldsUpNeitherAFrameNorTheStop) {
    auto game = std::make_unique<TestGame>();
    LoopbackServer server;
    server.Hang();
    auto request = WebRequest::Head(server.Url());
    const auto start = std::chrono::steady_clock::now();
    game->Frames(3);
    EXPECT_FALSE(request->IsDone());
    // Stops the game while the request is pending and the server still exists, so no closing
    // connection can end the wait early.
    game.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3))
        << "the stop cancels the request";
}
