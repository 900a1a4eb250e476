#include "engine/platform/HouseAdvertNetwork.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"

namespace hk {

// Runs jobs on its own thread once the runtime's clock has reached the time each was due. In the browser,
// which runs no threads, the jobs due run from the frame that moves the clock on instead (never from
// inside Post, so a listener still hears an event after the call that caused it has returned).
class HouseAdvertNetwork::Worker {
public:
#ifdef __EMSCRIPTEN__
    Worker() = default;
    ~Worker() = default;
#else
    Worker() : thread_([this] { Run(); }) {}
    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
#endif

    // Any thread: the job runs _delay seconds of runtime clock from the last time it was told.
    void Post(double _delay, std::function<void()> _job) {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back({now_ + _delay, std::move(_job)});
        }
        wake_.notify_all();
    }
    void Advance(double _now) {
        {
            const std::lock_guard lock(mutex_);
            now_ = std::max(now_, _now);
        }
#ifdef __EMSCRIPTEN__
        // The jobs a job posts wait for the next frame.
        for (Job& job : TakeDue()) job.work();
#else
        wake_.notify_all();
#endif
    }
    // Any thread: waits until every job due by the clock last told has run, or _limit has passed.
    bool WaitUntilIdle(std::chrono::milliseconds _limit) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, _limit, [this] { return !running_ && !AnyDue(); });
    }

private:
    struct Job {
        double due;
        std::function<void()> work;
    };

    bool AnyDue() const {
        return std::any_of(jobs_.begin(), jobs_.end(), [this](const Job& _job) { return _job.due <= now_; });
    }

    // With the lock held (or no thread at all): the jobs whose time has come, out of the list.
    std::vector<Job> TakeDue() {
        std::vector<Job> due;
        for (auto it = jobs_.begin(); it != jobs_.end();) {
            if (it->due <= now_) {
                due.push_back(std::move(*it));
                it = jobs_.erase(it);
            } else {
                ++it;
            }
        }
        return due;
    }

#ifndef __EMSCRIPTEN__
    void Run() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            std::vector<Job> due = TakeDue();
            if (due.empty()) {
                idle_.notify_all();
                wake_.wait(lock);
                continue;
            }
            running_ = true;
            lock.unlock();
            for (Job& job : due) job.work();
            lock.lock();
            running_ = false;
        }
    }
#endif

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool running_ = false;
    std::vector<Job> jobs_;
    double now_ = 0.0;
#ifndef __EMSCRIPTEN__
    bool stopping_ = false;
    std::thread thread_;  // last: started once the rest is ready
#endif
};

namespace {

struct AdvertState {
    AdvertListenerSlot listeners;
    // Atomic because the main thread and the worker both read and write these.
    std::atomic<bool> loaded{false};
    std::atomic<int> loadNumber{0};
};

class HouseRewarded : public RewardedAdvert {
public:
    using Record = std::function<void(const AdRequest&)>;

    HouseRewarded(Runtime& _runtime, const HouseAdvertScreen::Creative& _creative,
                  std::shared_ptr<HouseAdvertNetwork::Worker> _worker, Record _record)
        : runtime_(_runtime),
          creative_(_creative),
          worker_(std::move(_worker)),
          record_(std::move(_record)) {}

    void SetListeners(Listeners _listeners) override { state_->listeners.Set(std::move(_listeners)); }

    void Load(const AdRequest& _request) override {
        record_(_request);
        state_->loaded = false;
        // After two quick loads the first job holds 1 while loadNumber is 2, so it gives up and
        // just the second reports.
        const int number = ++state_->loadNumber;
        worker_->Post(HouseAdvertNetwork::kReadySeconds, [state = state_, number] {
            // A later load replaced this one.
            if (state->loadNumber != number) return;
            // Set before the event, so a listener that asks IsLoaded gets true.
            state->loaded = true;
            state->listeners.Raise(&Listeners::loaded);
        });
    }

    bool IsLoaded() const override { return state_->loaded; }

    void Show() override {
        // Tests and clears in one step: a load is good for one Show, and another Show fails until
        // a new load is ready.
        if (!state_->loaded.exchange(false)) {
            worker_->Post(0.0, [state = state_] {
                state->listeners.Raise(
                    &Listeners::failedToShow,
                    AdError{HouseAdvertNetwork::kNotLoadedCode, "house", HouseAdvertNetwork::kNotLoaded, ""});
            });
            return;
        }
        HouseAdvertScreen& screen = HouseAdvertScreen::Open(runtime_, creative_);
        // Posted before the screen's callbacks are set, which puts opening ahead of the reward and
        // the close in the queue.
        RaiseLater(&Listeners::opening);
        // The weak pointer keeps an open screen from holding the worker alive; once the worker is
        // gone the event is dropped.
        screen.onPlayedToEnd = [state = state_, worker = std::weak_ptr(worker_)] {
            if (auto w = worker.lock())
                w->Post(0.0, [state] { state->listeners.Raise(&Listeners::earnedReward); });
        };
        screen.onClosed = [state = state_, worker = std::weak_ptr(worker_)] {
            if (auto w = worker.lock()) w->Post(0.0, [state] { state->listeners.Raise(&Listeners::closed); });
        };
    }

private:
    void RaiseLater(std::function<void()> Listeners::*_event) {
        worker_->Post(0.0, [state = state_, _event] { state->listeners.Raise(_event); });
    }

    Runtime& runtime_;
    // Refers to the network's own copy, and record_ calls into the network too, so the network
    // must outlive any use of its adverts.
    const HouseAdvertScreen::Creative& creative_;
    std::shared_ptr<HouseAdvertNetwork::Worker> worker_;
    Record record_;
    std::shared_ptr<AdvertState> state_ = std::make_shared<AdvertState>();
};

}  // namespace

HouseAdvertNetwork::HouseAdvertNetwork(Runtime& _runtime, HouseAdvertScreen::Creative _creative)
    : runtime_(_runtime), creative_(std::move(_creative)), worker_(std::make_shared<Worker>()) {}

HouseAdvertNetwork::~HouseAdvertNetwork() = default;

void HouseAdvertNetwork::Initialize(std::function<void()> _done) {
    worker_->Post(kReadySeconds, std::move(_done));
}

std::unique_ptr<RewardedAdvert> HouseAdvertNetwork::CreateRewarded(const std::string& _adUnitId) {
    // Recording runs inside Load on the caller's thread, not on the worker, which keeps the list
    // of loads on the main thread.
    return std::make_unique<HouseRewarded>(
        runtime_, creative_, worker_,
        [this, _adUnitId](const AdRequest& _request) { RecordLoad(_adUnitId, _request); });
}

void HouseAdvertNetwork::Tick(double _realNow) { worker_->Advance(_realNow); }

bool HouseAdvertNetwork::WaitUntilIdle(std::chrono::milliseconds _limit) {
    return worker_->WaitUntilIdle(_limit);
}

}  // namespace hk
