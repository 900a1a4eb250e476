// The analytics client of the real game: appends each event as one JSON line to analytics.jsonl in the
// player's data folder, e.g.
// {"time":"2024-05-01T09:30:00.250Z","name":"Egg_Tapped","parameter":"3","value":2}.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/AnalyticsClient.h"

namespace hk {

class FileAnalyticsClient : public AnalyticsClient {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit FileAnalyticsClient(std::filesystem::path _folder,
                                 Clock _clock = &std::chrono::system_clock::now);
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

    const std::filesystem::path folder_;
    const std::filesystem::path path_;
    Clock clock_;
    std::ofstream out_;
    std::thread checker_;  // last: joined before the rest goes
};

}  // namespace hk
