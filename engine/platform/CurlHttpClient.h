// HTTP GET over libcurl's multi interface, for the real game. Only https is spoken, the peer and its host
// name are always verified (against the system's certificate store, plus the request's certificate file
// for a private endpoint), redirects are not followed, and every transfer has a connect and a total time
// limit and a limit on the size of the answer. Poll moves the transfers on without waiting.
#pragma once

#include <curl/curl.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace hk {

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Get(const HttpRequest& _request, Done _done) override;
    void Poll() override;
    size_t InFlight() const override { return transfers_.size() + pendingFailures_.size(); }

private:
    struct Transfer;
    static size_t Receive(char* _data, size_t _size, size_t _count, void* _transfer);
    void Complete(CURL* _easy, CURLcode _result);

    std::string systemCaPath_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
    std::vector<std::function<void()>> pendingFailures_;
};

}  // namespace hk
