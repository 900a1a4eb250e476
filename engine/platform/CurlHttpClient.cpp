/*
 * Runs GET requests without blocking the caller. Get sets up one easy handle per request and gives
 * it to the shared multi handle; Poll drives the transfers and passes finished ones to Complete,
 * which builds the response and calls the request's completion. Completions therefore run inside
 * Poll, on its caller's thread, and requests make no headway unless Poll keeps being called.
 * transfers_ owns the state that libcurl writes into through raw pointers, so an entry has to stay
 * until its transfer has ended.
 */
#include "engine/platform/CurlHttpClient.h"

#include <mutex>
#include <utility>

namespace hk {

namespace {

constexpr const char* kOnlyHttps = "https";
constexpr const char* kSystemCaPath = "/etc/ssl/certs";
constexpr long kFirstErrorStatus = 400;
// A transfer slower than this many bytes a second for this long is given up before its total limit.
constexpr long kLowSpeedBytes = 1;
constexpr long kLowSpeedSeconds = 5;

void GlobalInit() {
    // libcurl wants this once per process before any other call.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Prefers the certificate folder libcurl was built with; the fixed path serves when libcurl
// reports none.
std::string SystemCaPath() {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    return info && info->capath ? info->capath : kSystemCaPath;
}

}  // namespace

// What one request needs while it runs. It lives on the heap because libcurl keeps its address and
// that of error, which must not move.
struct CurlHttpClient::Transfer {
    Done done;
    std::string body;
    size_t maxBody = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

CurlHttpClient::CurlHttpClient() {
    GlobalInit();
    systemCaPath_ = SystemCaPath();
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // An easy handle must leave the multi handle before it is cleaned up, and the multi handle
    // goes last. Completions of requests still running are not called.
    for (auto& [easy, transfer] : transfers_) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(multi_);
}

size_t CurlHttpClient::Receive(char* _data, size_t _size, size_t _count, void* _transfer) {
    auto& transfer = *static_cast<Transfer*>(_transfer);
    const size_t bytes = _size * _count;
    // With maxBody 10 and 8 bytes held, a chunk of 3 makes 11 and is refused whole. Returning less
    // than was offered makes libcurl fail the transfer, and tooLarge lets Complete tell this from
    // other write errors.
    if (transfer.body.size() + bytes > transfer.maxBody) {
        transfer.tooLarge = true;
        return 0;  // stops the transfer
    }
    transfer.body.append(_data, bytes);
    return bytes;
}

void CurlHttpClient::Get(const HttpRequest& _request, Done _done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(_done);
    transfer->maxBody = _request.maxBodyBytes;
    CURL* easy = curl_easy_init();
    if (!easy || !multi_) {
        // Reported like any failed transfer, from the next Poll.
        if (easy) curl_easy_cleanup(easy);
        HttpResponse failed{false, 0, {}, "the HTTP client could not be set up"};
        // std::function needs a copyable callable, so the lambda takes the completion itself and
        // not the unique_ptr that held it.
        Done done = std::move(transfer->done);
        pendingFailures_.push_back([done, failed] {
            if (done) done(failed);
        });
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kOnlyHttps);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its timeouts, which would be unsafe in a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_request.caFile.empty()) {
        // A certificate file replaces the built-in bundle: the system's folder keeps its trust too.
        curl_easy_setopt(easy, CURLOPT_CAINFO, _request.caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, systemCaPath_.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, _request.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, _request.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytes);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    // Refuses an answer by its announced length; Receive counts the bytes for answers that
    // announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_request.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttpClient::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // libcurl copies string options such as the URL, but not this buffer or the write target: both
    // must outlive the transfer.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_multi_add_handle(multi_, easy);
    // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to libcurl stay
    // valid.
    transfers_.emplace(easy, std::move(transfer));
}

void CurlHttpClient::Poll() {
    // The list is emptied before any callback runs. One that calls Get and fails again adds to the
    // new list, which waits for the next Poll.
    for (auto& fail : std::exchange(pendingFailures_, {})) fail();
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    // Complete gets copies of the handle and result, because removing the handle invalidates the
    // message.
    while (CURLMsg* message = curl_multi_info_read(multi_, &left))
        if (message->msg == CURLMSG_DONE) Complete(message->easy_handle, message->data.result);
}

void CurlHttpClient::Complete(CURL* _easy, CURLcode _result) {
    auto found = transfers_.find(_easy);
    if (found == transfers_.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    HttpResponse response;
    // The status has to be read before the handle is cleaned up.
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &response.status);
    curl_multi_remove_handle(multi_, _easy);
    curl_easy_cleanup(_easy);

    // The body is handed over on failure too, so a 404 still carries its text.
    response.body = std::move(transfer->body);
    if (transfer->tooLarge || _result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer was larger than " + std::to_string(transfer->maxBody) + " bytes";
    } else if (_result != CURLE_OK) {
        response.error = curl_easy_strerror(_result);
        if (transfer->error[0] != '\0') response.error += std::string(": ") + transfer->error;
    } else if (response.status >= kFirstErrorStatus || response.status == 0) {
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.ok = true;
    }
    // Last: the completion may start a new request.
    if (transfer->done) transfer->done(response);
}

}  // namespace hk
