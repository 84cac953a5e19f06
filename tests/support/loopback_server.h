#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A web server on a loopback port for tests: it counts the requests it takes and answers each with the
/// current status line and body, or holds them unanswered until it closes.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string status = "200 OK");
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    int Port() const { return _port; }
    int Requests() const { return _requests; }
    /// The status line for the requests from now on, such as "503 Service Unavailable", and the body.
    void Answer(std::string status, std::string body = "");
    /// Leaves the requests from now on unanswered.
    void Hang() { Answer(""); }

private:
    void Serve();

    int _socket = -1;
    int _port = 0;
    std::atomic<int> _requests = 0;
    std::mutex _mutex;
    std::string _status;
    std::string _body;
    std::vector<int> _held;
    std::thread _thread;
};
