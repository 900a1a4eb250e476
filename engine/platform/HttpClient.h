// HTTP GET for the game, answered on the main thread: a request is started at once and its answer comes
// back through the runtime's main-thread queue at the start of a later frame; nothing about it waits on
// the network inside a frame. The front end installs CurlHttpClient; tests keep the default
// ScriptedHttpClient and answer by hand.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hk {

class MainThreadQueue;

// One GET: where to, whom to trust besides the system's certificate store, and how long and how much to
// take at most.
struct HttpRequest {
    std::string url;
    // A PEM file of certificates trusted besides the system's (a private endpoint's); empty for none.
    std::string caFile;
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    size_t maxBodyBytes = 64 * 1024;
};

struct HttpResponse {
    bool ok = false;     // a whole answer with a 2xx status
    long status = 0;     // the HTTP status, 0 when none arrived
    std::string body;    // what arrived, whatever the status
    std::string error;   // what went wrong, when not ok: the same words each time it goes wrong that way
    std::string detail;  // the transfer's own account of it, which may name times ("after 33 ms")
};

class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Main thread. _done runs on the main thread from the main-thread queue, never from inside Get.
    virtual void Get(const HttpRequest& _request, Done _done) = 0;
    // Main thread: requests started whose answer has not run yet.
    size_t InFlight() const { return waiting_->size(); }

protected:
    // Hands answers to the main thread from any thread. A copy may outlive the client (its answers are
    // then dropped on the main thread) but not the main-thread queue.
    class Handover {
    public:
        void operator()(uint64_t _number, HttpResponse _response) const;

    private:
        friend class HttpClient;
        MainThreadQueue* mainThread_ = nullptr;
        std::weak_ptr<std::map<uint64_t, Done>> waiting_;
    };

    explicit HttpClient(MainThreadQueue& _mainThread);
    // Main thread: keeps _done until the answer to the request numbered as returned arrives.
    uint64_t Expect(Done _done);
    Handover MakeHandover() const;

private:
    MainThreadQueue& mainThread_;
    std::shared_ptr<std::map<uint64_t, Done>> waiting_ = std::make_shared<std::map<uint64_t, Done>>();
    uint64_t lastNumber_ = 0;
};

// Keeps every request; a test answers the oldest unanswered one, and the answer arrives at the start of
// the next frame.
class ScriptedHttpClient : public HttpClient {
public:
    explicit ScriptedHttpClient(MainThreadQueue& _mainThread) : HttpClient(_mainThread) {}

    void Get(const HttpRequest& _request, Done _done) override;

    // False when every request has its answer already.
    bool Answer(HttpResponse _response);
    static HttpResponse Ok(std::string _body) { return {true, 200, std::move(_body), {}, {}}; }

    // Every request, in order.
    std::vector<HttpRequest> requested;

private:
    std::deque<uint64_t> unanswered_;
};

}  // namespace hk
