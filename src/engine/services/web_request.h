#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

/// A web request sent on its own thread. Its answer arrives at the start of a frame, so that the same
/// input gives the same game whatever the network's speed. Offline, no request leaves the machine.
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    /// Sends a HEAD request to the address at once.
    static std::shared_ptr<WebRequest> Head(const std::string& url);
    /// Sends a GET request to the address at once; its answer's body arrives as Text.
    static std::shared_ptr<WebRequest> Get(const std::string& url);

    /// With offline on, every request fails at once without a byte sent.
    static void SetOffline(bool offline);
    static bool Offline();
    /// Hands finished answers to their requests; the runtime calls it at the start of each frame.
    static void DeliverAnswers();
    /// Stops every request in flight and waits for their threads; for the engine's stop.
    static void CancelAll();
    static void Cancel(std::vector<std::weak_ptr<WebRequest>>& requests);

    bool IsDone() const { return _result != Result::InProgress; }
    Result GetResult() const { return _result; }
    long ResponseCode() const { return _responseCode; }
    /// The body of a GET request's answer, once done.
    const std::string& Text() const { return _text; }

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

private:
    WebRequest() = default;
    static std::shared_ptr<WebRequest> Start(const std::string& url, bool withBody);
    void Send(const std::string& url, bool withBody);

    // Written by the request's thread, read at delivery.
    std::atomic<bool> _finished = false;
    std::atomic<bool> _cancelled = false;
    std::atomic<int> _answer = static_cast<int>(Result::InProgress);
    std::atomic<long> _answerCode = 0;
    std::string _body;  // the thread's until it has finished
    std::thread _thread;

    Result _result = Result::InProgress;
    long _responseCode = 0;
    std::string _text;
};
