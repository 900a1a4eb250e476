// Text that comes from outside the program (files named on the command line, shipped data the player may
// have edited, backups): read with a size limit, and parsed as JSON without letting the library's
// exceptions out. Every refusal names the file and, for JSON, the field.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace hk {

// Far above any file the game reads (its content file is a few kilobytes), far below what would hurt.
inline constexpr size_t kMaxTextFileBytes = 4u << 20;

// Reads the whole of _file into _text. Only a plain file is read: a pipe (which would wait for a writer for
// ever), a device or a socket is refused, and so is a file that grows past the limit while it is read. On
// failure _error says why ("it is a folder", "it is not a plain file (a pipe, a device or a socket)", "No
// such file or directory", "it is larger than 4 MB"); the caller names the file.
bool ReadTextFile(const std::filesystem::path& _file, std::string& _text, std::string& _error,
                  size_t _maxBytes = kMaxTextFileBytes);

// _text with every byte that is not printable ASCII, and the backslash, written as \xNN: a damaged or
// hostile file can hand back any bytes, and a message or log line takes plain text on one line.
std::string PrintableBytes(std::string_view _text);

// Far above what any of the game's files holds, and low enough that the largest text a file may have
// cannot nest the reader into the ground or build more than a few tens of megabytes.
inline constexpr size_t kMaxJsonDepth = 64;
inline constexpr size_t kMaxJsonValues = 1'000'000;

struct JsonOptions {
    // Two equal keys in one object are otherwise read as the last of them.
    bool refuseRepeatedKeys = false;
    size_t maxDepth = kMaxJsonDepth;
    size_t maxElements = kMaxJsonValues;
};

// Parses _text into _out. On failure _error says what and where, without the file name: "not valid JSON:
// parse error at line 2, column 3: ...", "Coins: the number 1e400 is too large" (a number no double holds),
// "values: the key "Coins" appears more than once", "values: more than 1000000 values", "a[0][0]: nested
// deeper than 64 levels". The time and memory it takes grow in step with the text.
bool ParseJson(std::string_view _text, nlohmann::json& _out, std::string& _error, JsonOptions _options = {});
bool ParseJson(std::string_view _text, nlohmann::ordered_json& _out, std::string& _error,
               JsonOptions _options = {});

}  // namespace hk
