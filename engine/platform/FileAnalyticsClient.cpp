/*
 * Appends each event as one line of JSON to a file and moves that file aside when the next line
 * would take it past a size limit. LogEvent drives this: it builds the line, has Open make the
 * file ready, calls Rotate when needed, then writes and flushes. The start-up check works on
 * copies of the paths in its own thread, so it shares no stream or counter with the logging.
 */
#include "engine/platform/FileAnalyticsClient.h"

#include <ctime>
#include <nlohmann/json.hpp>

namespace hk {

namespace {

// UTC with milliseconds, "2024-05-01T09:30:00.250Z".
std::string IsoTime(std::chrono::system_clock::time_point _time) {
    using namespace std::chrono;
    const auto millis = duration_cast<milliseconds>(_time.time_since_epoch()).count();
    // Rounds down before 1970 too, so the rest stays within 0 to 999: -1 ms gives second -1 and
    // rest 999, where plain division would give 0 and -1.
    const std::time_t seconds = static_cast<std::time_t>(millis >= 0 ? millis / 1000 : (millis - 999) / 1000);
    const int rest = static_cast<int>(millis - static_cast<long long>(seconds) * 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &utc);
    char millisText[8];
    std::snprintf(millisText, sizeof millisText, ".%03dZ", rest);
    return std::string(date) + millisText;
}

nlohmann::ordered_json ToJson(const AnalyticsClient::Value& _value) {
    return std::visit([](const auto& _v) { return nlohmann::ordered_json(_v); }, _value);
}

}  // namespace

FileAnalyticsClient::FileAnalyticsClient(std::filesystem::path _folder, Clock _clock,
                                         std::uintmax_t _rotateBytes)
    : folder_(std::move(_folder)),
      path_(folder_ / kFileName),
      clock_(std::move(_clock)),
      rotateBytes_(_rotateBytes) {}

FileAnalyticsClient::~FileAnalyticsClient() {
    // Destroying a std::thread that is still joinable ends the process, so this waits for the
    // check and its callback.
    if (checker_.joinable()) checker_.join();
}

std::string FileAnalyticsClient::JsonLine(const Event& _event, std::chrono::system_clock::time_point _time) {
    nlohmann::ordered_json line;
    line["time"] = IsoTime(_time);
    line["name"] = _event.name;
    // A single parameter lies flat in the line, several go into an array, and with none both forms
    // are left out.
    if (_event.parameters.size() == 1) {
        line["parameter"] = _event.parameters[0].name;
        line["value"] = ToJson(_event.parameters[0].value);
    } else if (!_event.parameters.empty()) {
        auto& list = line["parameters"] = nlohmann::ordered_json::array();
        for (const Parameter& p : _event.parameters)
            list.push_back({{"parameter", p.name}, {"value", ToJson(p.value)}});
    }
    // Invalid UTF-8 is replaced instead of making dump throw. Line breaks inside strings come out
    // escaped, so an event stays on one line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool FileAnalyticsClient::Open() {
    if (out_.is_open()) return true;
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    out_.clear();
    out_.open(path_, std::ios::app);
    // Appending keeps what earlier runs wrote, so the count starts from the size on disk.
    const auto size = std::filesystem::file_size(path_, ignored);
    size_ = ignored ? 0 : size;
    return out_.is_open();
}

void FileAnalyticsClient::Rotate() {
    out_.close();
    std::error_code ignored;
    // If the rename fails, the next Open carries on with the same full file and the next event
    // tries again.
    std::filesystem::rename(path_, path_.string() + kOlderSuffix, ignored);
}

void FileAnalyticsClient::LogEvent(const Event& _event) {
    // An unwritable folder loses the event; the start-up check is where that gets reported.
    const std::string line = JsonLine(_event, clock_()) + '\n';
    if (!Open()) return;
    // With a limit of 1000 and 900 bytes written, a line of 100 still fits and one of 101 rotates.
    // An empty file is not rotated, so a line longer than the limit is still written.
    if (size_ > 0 && size_ + line.size() > rotateBytes_) {
        Rotate();
        if (!Open()) return;
    }
    out_ << line << std::flush;
    size_ += line.size();
    if (!out_) out_.close();  // try afresh next time (the disk may have been full)
}

void FileAnalyticsClient::CheckDependencies(CheckDone _done) {
    // Only the folder and a separate append handle are touched here: the main thread owns out_.
    auto check = [folder = folder_, path = path_, done = std::move(_done)] {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // Append mode creates a missing file but leaves existing events alone.
        std::ofstream probe(path, std::ios::app);
        CheckResult result;
        result.available = probe.is_open();
        result.status = result.available ? "Available" : "Unavailable: cannot write " + path.string();
        if (done) done(result);
    };
#ifdef __EMSCRIPTEN__
    // The page runs no threads; the folder is in memory, so the check costs nothing on the frame.
    check();
#else
    // Assigning over a joinable thread would end the process, so a second check waits for the
    // first.
    if (checker_.joinable()) checker_.join();
    checker_ = std::thread(std::move(check));
#endif
}

}  // namespace hk
