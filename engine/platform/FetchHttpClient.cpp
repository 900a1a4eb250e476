/*
 * Runs each GET as an emscripten fetch and turns its outcome into an HttpResponse for the
 * main-thread queue. Get draws a number for the caller's callback, starts the fetch and files the
 * number and size limit in transfers_ under the fetch pointer. The static callbacks find the
 * client again through userData and finish by way of End. While closing_ is set, Failed ignores
 * what it is told, since closing a running fetch raises a failure.
 */
#include "engine/platform/FetchHttpClient.h"

#include <cstring>
#include <utility>

namespace hk {

namespace {
constexpr const char* kOnlyHttps = "https://";

std::string TooLarge(size_t _limit) {
    return "the answer was larger than " + std::to_string(_limit) + " bytes";
}
}  // namespace

FetchHttpClient::~FetchHttpClient() {
    // Closing a transfer in flight calls its failure at once: nobody is left to hear it.
    closing_ = true;
    // Failed returns early here, so no entry is erased while the loop walks the map.
    for (auto& [fetch, transfer] : transfers_) emscripten_fetch_close(fetch);
}

void FetchHttpClient::Get(const HttpRequest& _request, Done _done) {
    const uint64_t number = Expect(std::move(_done));
    if (!_request.url.starts_with(kOnlyHttps)) {
        MakeHandover()(number, HttpResponse{false, 0, {}, "only https addresses are fetched", _request.url});
        return;
    }
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(_request.totalTimeoutMs);
    attributes.onsuccess = &FetchHttpClient::Succeeded;
    attributes.onerror = &FetchHttpClient::Failed;
    attributes.onprogress = &FetchHttpClient::Progressed;
    attributes.userData = this;
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, _request.url.c_str());
    if (!fetch) {
        MakeHandover()(number, HttpResponse{false, 0, {}, "the browser refused the request", {}});
        return;
    }
    // Succeeded and Progressed read the limit with at(), which throws for a fetch that has no
    // entry.
    transfers_[fetch] = Transfer{number, _request.maxBodyBytes};
}

void FetchHttpClient::Succeeded(emscripten_fetch_t* _fetch) {
    auto& self = *static_cast<FetchHttpClient*>(_fetch->userData);
    HttpResponse response;
    response.status = _fetch->status;
    const size_t limit = self.transfers_.at(_fetch).maxBody;
    if (static_cast<size_t>(_fetch->numBytes) > limit) {
        response.error = TooLarge(limit);
    } else {
        // The browser calls a transfer a success only with a 2xx status.
        response.body.assign(_fetch->data, static_cast<size_t>(_fetch->numBytes));
        response.ok = true;
    }
    self.End(_fetch, std::move(response));
}

void FetchHttpClient::Failed(emscripten_fetch_t* _fetch) {
    auto& self = *static_cast<FetchHttpClient*>(_fetch->userData);
    if (self.closing_) return;
    HttpResponse response;
    // No status is a network failure, a refused origin or a timeout: the browser does not say which.
    response.status = _fetch->status == static_cast<unsigned short>(-1) ? 0 : _fetch->status;
    // A 404 keeps its page as the body and reads "HTTP status 404"; a status of 65535, which is -1
    // in 16 bits, has become 0 and takes the other branch.
    if (response.status > 0) {
        if (_fetch->data && _fetch->numBytes > 0)
            response.body.assign(_fetch->data, static_cast<size_t>(_fetch->numBytes));
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.error = "the request failed";
        response.detail = _fetch->statusText;
    }
    self.End(_fetch, std::move(response));
}

void FetchHttpClient::Progressed(emscripten_fetch_t* _fetch) {
    auto& self = *static_cast<FetchHttpClient*>(_fetch->userData);
    const size_t limit = self.transfers_.at(_fetch).maxBody;
    // An announced length is enough to stop: with a limit of 1000, a totalBytes of 5000 ends the
    // download after 200 bytes. An unannounced length is 0, so then only what has arrived counts.
    const size_t arrived = static_cast<size_t>(_fetch->dataOffset + _fetch->numBytes);
    if (arrived <= limit && static_cast<size_t>(_fetch->totalBytes) <= limit) return;
    // Stops the download; its failure, raised while closing, is not the answer.
    HttpResponse response;
    response.status = _fetch->status;
    response.error = TooLarge(limit);
    self.closing_ = true;
    self.End(_fetch, std::move(response));
    // Left set, this would make Failed swallow later failures of other transfers.
    self.closing_ = false;
}

void FetchHttpClient::End(emscripten_fetch_t* _fetch, HttpResponse _response) {
    auto found = transfers_.find(_fetch);
    if (found == transfers_.end()) return;
    const uint64_t number = found->second.number;
    // Erased before the close, so a callback raised by closing finds no entry and cannot answer
    // twice. The close frees the fetch's data: the response must hold its own copy by now.
    transfers_.erase(found);
    emscripten_fetch_close(_fetch);
    MakeHandover()(number, std::move(_response));
}

}  // namespace hk
