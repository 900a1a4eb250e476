/*
 * Runs one SQLite checkpoint at a time on a worker thread and leaves its outcome for another
 * thread to collect. Start raises asked_, Run turns that into running_, calls Checkpoint and
 * stores the outcome, and Take hands it over once. mutex_ guards the flags and outcome_, while db_
 * belongs to the worker's thread and needs no lock.
 */
#include "engine/store/CheckpointWorker.h"

#include <sqlite3.h>

#include <utility>

namespace hk {

CheckpointWorker::CheckpointWorker(std::filesystem::path _file)
    : file_(std::move(_file)), thread_([this] { Run(); }) {}

CheckpointWorker::~CheckpointWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

bool CheckpointWorker::Start() {
    {
        const std::lock_guard lock(mutex_);
        if (asked_ || running_) return false;
        asked_ = true;
    }
    wake_.notify_one();
    return true;
}

std::optional<CheckpointWorker::Outcome> CheckpointWorker::Take(bool _wait) {
    std::unique_lock lock(mutex_);
    if (_wait) done_.wait(lock, [this] { return !asked_ && !running_; });
    return std::exchange(outcome_, std::nullopt);
}

void CheckpointWorker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return asked_ || stopping_; });
        // asked_ decides before stopping_ does, so a request made just before destruction is still
        // carried out.
        if (!asked_) break;  // stopping, with nothing asked
        asked_ = false;
        running_ = true;
        // Unlocked for the copy, so Start and a Take that does not wait are not held up by the
        // disk.
        lock.unlock();
        Outcome outcome = Checkpoint();
        lock.lock();
        running_ = false;
        outcome_ = std::move(outcome);
        done_.notify_all();
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

CheckpointWorker::Outcome CheckpointWorker::Checkpoint() {
    const auto failed = [this](int _code) {
        // Opening can fail without giving a handle, and then the text comes from the code alone.
        return Outcome{Outcome::Kind::Failed, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(_code)};
    };
    if (!db_) {
        // The store made the file and its journal; this connection only ever copies one into the other.
        int code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        if (code != SQLITE_OK) {
            Outcome outcome = failed(code);
            sqlite3_close_v2(db_);
            db_ = nullptr;
            return outcome;
        }
        // Without this, closing the last connection to the file would run a checkpoint of its own.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // A connection finds the journal when it first reads; until then a checkpoint would copy nothing.
        code = sqlite3_exec(db_, "PRAGMA synchronous = NORMAL; SELECT count(*) FROM sqlite_schema", nullptr,
                            nullptr, nullptr);
        if (code != SQLITE_OK) return failed(code);
    }
    int inJournal = 0, copied = 0;
    const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &inJournal, &copied);
    if (code == SQLITE_BUSY) return {Outcome::Kind::Partly, {}};
    if (code != SQLITE_OK) return failed(code);
    // With 12 pages in the journal and 9 copied this is Partly; with 12 and 12 it is Done.
    return {copied < inJournal ? Outcome::Kind::Partly : Outcome::Kind::Done, {}};
}

}  // namespace hk
