// The runtime's log: the recent lines are kept so tests and the game can read them, and every line can be
// echoed to stderr as it is written (errors always are). A long session writes hundreds of thousands of
// lines (most of them animation events), so only the last few thousand stay in memory: when the buffer is
// full the older half goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hk {

class Log {
public:
    enum class Level { Info = 0, Warning = 1, Error = 2 };

    void Write(std::string_view _line, Level _level = Level::Info);
    void Warning(std::string_view _line) { Write(_line, Level::Warning); }
    void Error(std::string_view _line) { Write(_line, Level::Error); }

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view _line) const;
    int Count(std::string_view _line) const;
    void Clear() { lines_.clear(); }

    void SetEcho(bool _echo) { echo_ = _echo; }
    static constexpr size_t kDefaultCapacity = 4096;
    // Keeps at most this many lines in memory; the oldest are dropped first.
    void SetCapacity(size_t _lines) { capacity_ = _lines; }

private:
    std::vector<std::string> lines_;
    bool echo_ = false;
    size_t capacity_ = kDefaultCapacity;
};

}  // namespace hk
