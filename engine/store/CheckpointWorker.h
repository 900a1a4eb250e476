// Copies a store's journal into its file on a thread of its own, through a connection of its own, so the
// frame that asks for it never waits for the copy or the disk syncs. The copy is SQLite's passive
// checkpoint: it never holds a writer back, and a write made while it runs simply stays in the journal
// for the next one.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct sqlite3;

namespace hk {

class CheckpointWorker {
public:
    // How the last checkpoint went: everything that was in the journal is in the file and synced; or some
    // of it is not (a write came in its way); or it failed, with SQLite's reason.
    struct Outcome {
        enum class Kind { Done = 0, Partly = 1, Failed = 2 };
        Kind kind = Kind::Done;
        std::string error;
    };

    explicit CheckpointWorker(std::filesystem::path _file);
    // Waits for the checkpoint under way, if any.
    ~CheckpointWorker();
    CheckpointWorker(const CheckpointWorker&) = delete;
    CheckpointWorker& operator=(const CheckpointWorker&) = delete;

    // Starts a checkpoint and returns at once; false, starting nothing, while the last one is under way.
    bool Start();
    // The outcome of the checkpoint that ended since the last call, if one did. With _wait, a checkpoint
    // under way is waited for first.
    std::optional<Outcome> Take(bool _wait);

private:
    void Run();
    Outcome Checkpoint();

    const std::filesystem::path file_;
    sqlite3* db_ = nullptr;  // opened, used and closed on the worker's thread only
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    bool asked_ = false;
    bool running_ = false;
    bool stopping_ = false;
    std::optional<Outcome> outcome_;
    std::thread thread_;  // last: started once the rest is ready
};

}  // namespace hk
