// HTTP GET over libcurl, for the real game. Every transfer runs on the client's own worker thread, so
// neither a name server that never answers nor a slow peer can hold up a frame; answers reach the game
// through the main-thread queue. Only https is spoken, the peer and its host name are always verified
// (against the system's certificate store, plus the request's certificate file for a private endpoint),
// redirects are not followed, and every transfer has a connect and a total time limit and a limit on the
// size of the answer. Destroying the client abandons what is still running: the exit never waits for it.
#pragma once

#include <functional>
#include <memory>

#include "engine/platform/HttpClient.h"

namespace hk {

class CurlHttpClient : public HttpClient {
public:
    // Runs on the worker before each name lookup starts: a test holds the worker there to play a name
    // server that never answers.
    using BeforeResolve = std::function<void()>;
    // How long destroying the client waits for the worker to wind up before leaving it behind.
    static constexpr int kStopWaitMs = 250;

    explicit CurlHttpClient(MainThreadQueue& _mainThread, BeforeResolve _beforeResolve = {});
    ~CurlHttpClient() override;

    void Get(const HttpRequest& _request, Done _done) override;

    class Worker;

private:
    std::shared_ptr<Worker> worker_;
};

}  // namespace hk
