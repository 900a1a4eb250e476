// HTTP GET in the browser, through its fetch machinery (emscripten_fetch), for the web build of the game.
// The same rules as the desktop's client: only https is asked for, the answer has a size limit and a time
// limit, only a 2xx status is an answer, and answers reach the game through the main-thread queue, never
// from inside Get. The browser checks the certificates against its own store (a request's certificate
// file means nothing there), and the server must allow the page's origin (CORS) for an answer to arrive.
#pragma once

#include <emscripten/fetch.h>

#include <cstdint>
#include <map>

#include "engine/platform/HttpClient.h"

namespace hk {

class FetchHttpClient : public HttpClient {
public:
    explicit FetchHttpClient(MainThreadQueue& _mainThread) : HttpClient(_mainThread) {}
    ~FetchHttpClient() override;

    void Get(const HttpRequest& _request, Done _done) override;

private:
    struct Transfer {
        uint64_t number = 0;
        size_t maxBody = 0;
    };
    static void Succeeded(emscripten_fetch_t* _fetch);
    static void Failed(emscripten_fetch_t* _fetch);
    static void Progressed(emscripten_fetch_t* _fetch);
    // Hands the answer of a transfer that ended to the main-thread queue and lets the browser's part go.
    void End(emscripten_fetch_t* _fetch, HttpResponse _response);

    std::map<emscripten_fetch_t*, Transfer> transfers_;
    bool closing_ = false;
};

}  // namespace hk
