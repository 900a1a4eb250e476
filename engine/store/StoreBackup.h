// Reading out, keeping and restoring the saved progress as text, so a family can look at it, keep a copy or
// move it to another machine (the program's `save dump`, `save export FILE` and `save import FILE`).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/PreferenceStore.h"

namespace hk {

// A backup is {"format": "herdkeeper-progress", "version": 1, "values": {"Coins": 30, "creature0pos":
// "-732,0"}}: integers as JSON integers, texts as JSON strings.
inline constexpr const char* kBackupFormat = "herdkeeper-progress";
inline constexpr int kBackupVersion = 1;
inline constexpr const char* kBackupFormatMember = "format";
inline constexpr const char* kBackupVersionMember = "version";
inline constexpr const char* kBackupValuesMember = "values";

// Every key as key=value, one per line, sorted by key. Integers are written in decimal and texts as JSON
// string literals (Coins=30, creature0pos="-732,0"), so the two can be told apart and a text with a line
// break still takes one line; keys are escaped the same way, without the quotes.
std::string DumpStore(PreferenceStore& _store);

// The whole store as a backup. Texts that are not valid UTF-8 (the game writes none) are exported with the
// bad bytes replaced.
std::string ExportStore(PreferenceStore& _store);

// Restores a backup: every key in it is written with the value and type it has there, replacing what the
// store held under that key; keys the backup does not mention keep their values (nothing is ever deleted).
// The whole backup is checked before anything is written and all of it is written in one go, so a backup
// that is not JSON, not an object with exactly the three members above, of another format or version, with
// an empty or repeated key, or with a value that is neither a 32-bit integer nor a text is refused as a
// whole: false, _error says what is wrong and where, and the store is untouched. False as well when the
// store could not write it.
// _check, when given, may refuse a value under a key it knows: it returns what was expected there.
using ValueCheck =
    std::function<std::optional<std::string>(std::string_view _key, const PreferenceStore::Value& _value)>;
bool ImportStore(PreferenceStore& _store, std::string_view _json, std::string& _error,
                 const ValueCheck& _check = {});

}  // namespace hk
