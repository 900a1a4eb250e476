/*
 * Appends lines to the kept buffer, echoes them to stderr when asked or on errors, and searches
 * them by exact match.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace hk {

void Log::Write(std::string_view _line, Level _level) {
    // At 4096 lines this drops 2048 in one go; the minimum of 1 makes room even when a single line
    // is held.
    if (lines_.size() >= capacity_ && !lines_.empty())
        lines_.erase(lines_.begin(),
                     lines_.begin() + static_cast<long>(std::max<size_t>(1, lines_.size() / 2)));
    lines_.emplace_back(_line);
    if (echo_ || _level == Level::Error) {
        const char* prefix = _level == Level::Error ? "error: " : _level == Level::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(_line.size()), _line.data());
    }
}

bool Log::Contains(std::string_view _line) const {
    return std::find(lines_.begin(), lines_.end(), _line) != lines_.end();
}

int Log::Count(std::string_view _line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), _line));
}

}  // namespace hk
