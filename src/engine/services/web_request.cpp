/*
 * Runs HTTP requests through curl, each sent one on its own thread, and hands over the answers
 * later. Start lists the request by weak pointer; its thread fills in the body, response code and
 * outcome and then raises _finished. DeliverAnswers moves these into the fields the getters read
 * and drops the request from the list. The list has no lock and the request threads never touch
 * it, so starting, delivering and cancelling belong on one thread.
 */
#include "engine/services/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/base/process_state.h"

namespace {
struct State {
    bool offline = false;
    std::vector<std::weak_ptr<WebRequest>> inFlight;
    // Start reads the offline flag from this state before it sends, so curl's global setup is over
    // before a request thread can run.
    State() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        // The threads have to end first, because curl's global cleanup must not run during a
        // transfer.
        WebRequest::Cancel(inFlight);
        curl_global_cleanup();
    }
};

State& Current() {
    static Static<State> state;
    return *state;
}

// Returning 1 makes curl abort the transfer, which Classify then turns into ConnectionError.
int OnProgress(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

// Larger answers are cut off and count as failed, so that no server can fill the memory.
constexpr std::size_t MaxBody = 16u << 20;

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    // Taking fewer bytes than offered makes curl fail the transfer. The limit is 16,777,216 bytes,
    // and a body of exactly that size still passes.
    if (text.size() + size * count > MaxBody) return 0;
    text.append(data, size * count);
    return size * count;
}

// A 404 is a completed transfer and gives ProtocolError; a timeout gives ConnectionError whatever
// the response code.
WebRequest::Result Classify(CURLcode code, long responseCode) {
    if (code != CURLE_OK) return WebRequest::Result::ConnectionError;
    return responseCode >= 200 && responseCode < 400 ? WebRequest::Result::Success
                                                     : WebRequest::Result::ProtocolError;
}
}  // namespace

void WebRequest::SetOffline(bool offline) { Current().offline = offline; }
bool WebRequest::Offline() { return Current().offline; }

std::shared_ptr<WebRequest> WebRequest::Head(const std::string& url) { return Start(url, false); }

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) { return Start(url, true); }

std::shared_ptr<WebRequest> WebRequest::Start(const std::string& url, bool withBody) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest());
    if (Current().offline) {
        // Even this immediate failure shows only after DeliverAnswers, so IsDone is false until
        // then, as for a sent request.
        request->_answer = static_cast<int>(Result::ConnectionError);
        request->_finished = true;
    } else {
        request->Send(url, withBody);
    }
    Current().inFlight.push_back(request);
    return request;
}

void WebRequest::Send(const std::string& url, bool withBody) {
    // The thread holds a bare this, which stays valid because the destructor joins it.
    _thread = std::thread([this, url, withBody] {
        CURL* curl = curl_easy_init();
        CURLcode code = CURLE_FAILED_INIT;
        long responseCode = 0;
        if (curl) {
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            if (withBody) {
                curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
                curl_easy_setopt(curl, CURLOPT_WRITEDATA, &_body);
            } else {
                curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
            }
            curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 5000L);
            curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 10000L);
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            // curl calls OnProgress only with this option at 0; otherwise a cancel would go
            // unnoticed until the transfer ended.
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &_cancelled);
            code = curl_easy_perform(curl);
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &responseCode);
            curl_easy_cleanup(curl);
        }
        _answerCode = responseCode;
        _answer = static_cast<int>(Classify(code, responseCode));
        // Raised last, since DeliverAnswers reads the unguarded _body once it sees this flag.
        _finished = true;
    });
}

WebRequest::~WebRequest() {
    _cancelled = true;
    if (_thread.joinable()) _thread.join();
}

void WebRequest::DeliverAnswers() {
    auto& inFlight = Current().inFlight;
    for (const auto& weak : inFlight)
        if (auto request = weak.lock(); request && request->_finished) {
            request->_result = static_cast<Result>(request->_answer.load());
            request->_responseCode = request->_answerCode;
            request->_text = std::move(request->_body);
        }
    // Dropping delivered requests keeps a later pass from moving the emptied _body over _text.
    std::erase_if(inFlight, [](const auto& weak) {
        auto request = weak.lock();
        return !request || request->IsDone();
    });
}

void WebRequest::CancelAll() { Cancel(Current().inFlight); }

void WebRequest::Cancel(std::vector<std::weak_ptr<WebRequest>>& requests) {
    for (const auto& weak : requests)
        if (auto request = weak.lock()) {
            request->_cancelled = true;
            if (request->_thread.joinable()) request->_thread.join();
        }
    requests.clear();
}
