// HTTP GET for the game, answered on the main thread: a request is started at once and its completion is
// handed back from Poll, which the runtime calls once a frame and which never waits on the network. The
// front end installs CurlHttpClient; tests keep the default ScriptedHttpClient and answer by hand.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hk {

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
    bool ok = false;    // a whole answer with a status below 400
    long status = 0;    // the HTTP status, 0 when none arrived
    std::string body;   // what arrived, whatever the status
    std::string error;  // what went wrong, when not ok
};

class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    // Main thread. _done runs from a later Poll, never from inside Get.
    virtual void Get(const HttpRequest& _request, Done _done) = 0;
    // Main thread, once a frame: moves the transfers on and completes the finished ones.
    virtual void Poll() = 0;
    // Requests started and not yet completed.
    virtual size_t InFlight() const = 0;
};

// Keeps every request; a test answers the oldest unanswered one, and the answer arrives at the next Poll.
class ScriptedHttpClient : public HttpClient {
public:
    void Get(const HttpRequest& _request, Done _done) override;
    void Poll() override;
    size_t InFlight() const override { return pending_.size(); }

    // False when every request has its answer already.
    bool Answer(HttpResponse _response);
    static HttpResponse Ok(std::string _body) { return {true, 200, std::move(_body), {}}; }

    // Every request, in order.
    std::vector<HttpRequest> requested;

private:
    struct Pending {
        Done done;
        std::optional<HttpResponse> answer;
    };
    std::deque<Pending> pending_;
};

}  // namespace hk
