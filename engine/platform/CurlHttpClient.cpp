#include "engine/platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace hk {

namespace {

constexpr const char* kOnlyHttps = "https";
constexpr const char* kSystemCaPath = "/etc/ssl/certs";
constexpr const char* kNotSetUp = "the HTTP client could not be set up";
// Only a 2xx status is an answer: a redirect or an error page is not, whatever its body says.
constexpr long kFirstOkStatus = 200;
constexpr long kFirstStatusAfterOk = 300;
// A transfer slower than this many bytes a second for this long is given up before its total limit.
constexpr long kLowSpeedBytes = 1;
constexpr long kLowSpeedSeconds = 5;
// The longest the worker sleeps with nothing to do; a new request or the stop wakes it at once.
constexpr int kIdlePollMs = 1000;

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

HttpResponse Failed(std::string _error) { return {false, 0, {}, std::move(_error), {}}; }

}  // namespace

// The worker thread and what it shares with the main thread. The thread holds it too, so a worker left
// behind by the client winds up on its own; once stopped it hands nothing over.
class CurlHttpClient::Worker : public std::enable_shared_from_this<Worker> {
public:
    Worker(Handover _handover, BeforeResolve _beforeResolve)
        : handover_(std::move(_handover)), beforeResolve_(std::move(_beforeResolve)) {
        GlobalInit();
        systemCaPath_ = SystemCaPath();
        multi_ = curl_multi_init();
    }
    ~Worker() {
        // Last, after the thread and the client let go: no one can wake the multi handle any more.
        if (multi_) curl_multi_cleanup(multi_);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Main thread, once.
    void Start() {
        if (multi_) thread_ = std::thread([self = shared_from_this()] { self->Run(); });
    }
    // Main thread; false when there is no worker to take it.
    bool Add(uint64_t _number, const HttpRequest& _request) {
        if (!thread_.joinable()) return false;
        {
            const std::lock_guard lock(mutex_);
            incoming_.emplace_back(_number, _request);
        }
        curl_multi_wakeup(multi_);
        return true;
    }
    // Main thread, once: nothing more is handed over; the thread is waited for a moment, then left.
    void Stop() {
        if (!thread_.joinable()) return;
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        std::unique_lock lock(mutex_);
        const bool ended =
            endedChanged_.wait_for(lock, std::chrono::milliseconds(kStopWaitMs), [this] { return ended_; });
        lock.unlock();
        if (ended)
            thread_.join();
        else
            thread_.detach();
    }

private:
    struct Transfer {
        uint64_t number = 0;
        std::string body;
        size_t maxBody = 0;
        bool tooLarge = false;
        char error[CURL_ERROR_SIZE] = {};
    };
    using Transfers = std::map<CURL*, std::unique_ptr<Transfer>>;

    void Run() {
        Transfers transfers;
        for (;;) {
            std::vector<std::pair<uint64_t, HttpRequest>> incoming;
            {
                const std::lock_guard lock(mutex_);
                if (stopping_) break;
                incoming.swap(incoming_);
            }
            for (const auto& [number, request] : incoming) Begin(number, request, transfers);
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                const auto found = transfers.find(message->easy_handle);
                if (found == transfers.end()) continue;
                const std::unique_ptr<Transfer> transfer = std::move(found->second);
                CURL* easy = found->first;
                const CURLcode result = message->data.result;
                transfers.erase(found);
                HandOver(transfer->number, Finish(easy, result, *transfer));
            }
            curl_multi_poll(multi_, nullptr, 0, kIdlePollMs, nullptr);
        }
        // Quick exit is set on every transfer: none of these waits for a name lookup still running.
        for (const auto& [easy, transfer] : transfers) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        {
            const std::lock_guard lock(mutex_);
            ended_ = true;
        }
        endedChanged_.notify_all();
    }

    void HandOver(uint64_t _number, HttpResponse _response) {
        const std::lock_guard lock(mutex_);
        if (!stopping_) handover_(_number, std::move(_response));
    }

    void Begin(uint64_t _number, const HttpRequest& _request, Transfers& _transfers) {
        CURL* easy = curl_easy_init();
        if (!easy) {
            HandOver(_number, Failed(kNotSetUp));
            return;
        }
        auto transfer = std::make_unique<Transfer>();
        transfer->number = _number;
        transfer->maxBody = _request.maxBodyBytes;
        curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kOnlyHttps);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A name lookup still running when its transfer ends is left to finish by itself instead of
        // being waited for.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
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
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_request.maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        if (beforeResolve_) {
            curl_easy_setopt(easy, CURLOPT_RESOLVER_START_FUNCTION, &Worker::Resolving);
            curl_easy_setopt(easy, CURLOPT_RESOLVER_START_DATA, this);
        }
        curl_multi_add_handle(multi_, easy);
        _transfers.emplace(easy, std::move(transfer));
    }

    HttpResponse Finish(CURL* _easy, CURLcode _result, const Transfer& _transfer) {
        HttpResponse response;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &response.status);
        curl_multi_remove_handle(multi_, _easy);
        curl_easy_cleanup(_easy);
        response.body = _transfer.body;
        if (_transfer.tooLarge || _result == CURLE_FILESIZE_EXCEEDED) {
            response.error = "the answer was larger than " + std::to_string(_transfer.maxBody) + " bytes";
        } else if (_result != CURLE_OK) {
            response.error = curl_easy_strerror(_result);
            response.detail = _transfer.error;
        } else if (response.status < kFirstOkStatus || response.status >= kFirstStatusAfterOk) {
            response.error = "HTTP status " + std::to_string(response.status);
        } else {
            response.ok = true;
        }
        return response;
    }

    static size_t Receive(char* _data, size_t _size, size_t _count, void* _transfer) {
        auto& transfer = *static_cast<Transfer*>(_transfer);
        const size_t bytes = _size * _count;
        if (transfer.body.size() + bytes > transfer.maxBody) {
            transfer.tooLarge = true;
            return 0;  // stops the transfer
        }
        transfer.body.append(_data, bytes);
        return bytes;
    }

    static int Resolving(void* /*_resolverState*/, void* /*_reserved*/, void* _worker) {
        static_cast<Worker*>(_worker)->beforeResolve_();
        return 0;
    }

    const Handover handover_;
    const BeforeResolve beforeResolve_;
    std::string systemCaPath_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::condition_variable endedChanged_;
    std::vector<std::pair<uint64_t, HttpRequest>> incoming_;
    bool stopping_ = false;
    bool ended_ = false;
    std::thread thread_;
};

CurlHttpClient::CurlHttpClient(MainThreadQueue& _mainThread, BeforeResolve _beforeResolve)
    : HttpClient(_mainThread), worker_(std::make_shared<Worker>(MakeHandover(), std::move(_beforeResolve))) {
    worker_->Start();
}

CurlHttpClient::~CurlHttpClient() { worker_->Stop(); }

void CurlHttpClient::Get(const HttpRequest& _request, Done _done) {
    const uint64_t number = Expect(std::move(_done));
    // Reported like any failed transfer, through the queue.
    if (!worker_->Add(number, _request)) MakeHandover()(number, Failed(kNotSetUp));
}

}  // namespace hk
