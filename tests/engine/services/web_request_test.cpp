#include "engine/services/web_request.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "support/test_game.h"

namespace {
/// Answers one HTTP request on a loopback port with the given status line.
class OneAnswerServer {
public:
    explicit OneAnswerServer(std::string status) {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_socket, 1);
        socklen_t length = sizeof address;
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this, status] {
            const int client = accept(_socket, nullptr, nullptr);
            if (client < 0) return;
            char buffer[2048];
            (void)read(client, buffer, sizeof buffer);
            const std::string answer =
                "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            (void)write(client, answer.data(), answer.size());
            close(client);
        });
    }
    ~OneAnswerServer() {
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
        _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    int _socket;
    int _port = 0;
    std::thread _thread;
};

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
        OneAnswerServer server(status);
        auto request = WebRequest::Head(server.Url());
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
        OneAnswerServer server("200 OK");
        closedPort = std::stoi(server.Url().substr(17));
        auto served = WebRequest::Head(server.Url());  // lets the server's thread end
        FramesUntilDone(game, *served);
    }
    auto refused = WebRequest::Head("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    FramesUntilDone(game, *refused);
    EXPECT_EQ(refused->GetResult(), WebRequest::Result::ConnectionError);

    WebRequest::SetOffline(true);
    OneAnswerServer server("200 OK");
    auto offline = WebRequest::Head(server.Url());
    game.Frames(1);
    EXPECT_EQ(offline->GetResult(), WebRequest::Result::ConnectionError);
    WebRequest::SetOffline(false);
    auto unblock = WebRequest::Head(server.Url());
    FramesUntilDone(game, *unblock);
}
