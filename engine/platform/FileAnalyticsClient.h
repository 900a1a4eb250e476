// The analytics client of the real game: appends each event as one JSON line to analytics.jsonl in the
// player's data folder, e.g.
// {"time":"2024-05-01T09:30:00.250Z","name":"Egg_Tapped","parameter":"3","value":2}.
// The file is kept small: once a line would take it past its limit it becomes analytics.jsonl.1 (replacing
// the one before) and a new file starts, so the newest events, between one and two limits of them, stay.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/AnalyticsClient.h"

namespace hk {

class FileAnalyticsClient : public AnalyticsClient {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOlderSuffix = ".1";
    static constexpr std::uintmax_t kRotateBytes = 256 * 1024;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit FileAnalyticsClient(std::filesystem::path _folder,
                                 Clock _clock = &std::chrono::system_clock::now,
                                 std::uintmax_t _rotateBytes = kRotateBytes);
    ~FileAnalyticsClient() override;

    void LogEvent(const Event& _event) override;
    // Makes sure the data folder exists and the file can be appended to.
    void CheckDependencies(CheckDone _done) override;

    const std::filesystem::path& FilePath() const { return path_; }

    // One event as its line, without the line end. Texts that are not valid UTF-8 are kept with the bad
    // bytes replaced, so an odd name never costs the event.
    static std::string JsonLine(const Event& _event, std::chrono::system_clock::time_point _time);

private:
    bool Open();
    // The file becomes the older one and a new one starts.
    void Rotate();

    const std::filesystem::path folder_;
    const std::filesystem::path path_;
    Clock clock_;
    const std::uintmax_t rotateBytes_;
    std::uintmax_t size_ = 0;  // of the open file
    std::ofstream out_;
    std::thread checker_;  // last: joined before the rest goes
};

}  // namespace hk
