/*
 * Turns a store into text and back: a plain listing of one key per line, and a JSON backup that
 * can be imported again. Both outputs are built from All(), so they include writes still waiting
 * to be saved. An import goes through parsing, the header check and a check of each value before a
 * single SetMany call, so a bad backup leaves the store untouched.
 */
#include "engine/store/StoreBackup.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/TextInput.h"

namespace hk {

namespace {

using Json = nlohmann::ordered_json;

// Gives the text in quotes and escaped; bytes that are not valid UTF-8 are replaced, where the
// default handler would throw.
std::string JsonText(std::string_view _text) {
    return Json(_text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Parse(std::string_view _text, Json& _json, std::string& _error) {
    return ParseJson(_text, _json, _error, {.refuseRepeatedKeys = true});
}

bool CheckHeader(const Json& _backup, std::string& _error) {
    if (!_backup.is_object()) {
        _error = "a backup is a JSON object, this is a " + std::string(_backup.type_name());
        return false;
    }
    // Unknown members are refused, not skipped, so a misspelt name shows up as an error.
    for (const auto& [name, member] : _backup.items()) {
        if (name != kBackupFormatMember && name != kBackupVersionMember && name != kBackupValuesMember) {
            _error = "unexpected member " + JsonText(name);
            return false;
        }
    }
    const auto format = _backup.find(kBackupFormatMember);
    if (format == _backup.end() || *format != kBackupFormat) {
        _error = "not a progress backup: " + JsonText(kBackupFormatMember) + " should be " +
                 JsonText(kBackupFormat);
        return false;
    }
    const auto version = _backup.find(kBackupVersionMember);
    // The integer test matters because the library compares an integer and a float by value, so a
    // float equal to the version would pass.
    if (version == _backup.end() || !version->is_number_integer() || *version != kBackupVersion) {
        _error = "backup version " + (version == _backup.end() ? std::string("missing") : version->dump()) +
                 " is not supported (expected " + std::to_string(kBackupVersion) + ")";
        return false;
    }
    const auto values = _backup.find(kBackupValuesMember);
    if (values == _backup.end() || !values->is_object()) {
        _error = JsonText(kBackupValuesMember) + " should be an object of keys and values";
        return false;
    }
    return true;
}

bool FitsAnInt(const Json& _value) {
    // The parser stores non-negative integers as unsigned. Read as long long, 18446744073709551615
    // would turn into -1 and pass the range test below, so these are compared unsigned first.
    if (_value.is_number_unsigned()) return _value.get<unsigned long long>() <= INT_MAX;
    if (!_value.is_number_integer()) return false;
    const long long number = _value.get<long long>();
    return number >= INT_MIN && number <= INT_MAX;
}

}  // namespace

std::string DumpStore(PreferenceStore& _store) {
    std::string out;
    for (const PreferenceStore::Entry& e : _store.All()) {
        const std::string key = JsonText(e.key);
        // The key loses its quotes but keeps its escapes, so a line break in a key cannot split
        // the line: the integer 5 under coins gives coins=5, and the text 5 gives coins="5".
        out += std::string_view(key).substr(1, key.size() - 2);
        out += '=';
        if (const auto* number = std::get_if<long long>(&e.value))
            out += std::to_string(*number);
        else
            out += JsonText(std::get<std::string>(e.value));
        out += '\n';
    }
    return out;
}

std::string ExportStore(PreferenceStore& _store) {
    Json values = Json::object();
    // The ordered JSON type keeps the order of insertion, so the keys stay sorted in the backup.
    // Numbers and texts keep their types.
    for (const PreferenceStore::Entry& e : _store.All())
        std::visit([&](const auto& _v) { values[e.key] = _v; }, e.value);
    const Json backup = {{kBackupFormatMember, kBackupFormat},
                         {kBackupVersionMember, kBackupVersion},
                         {kBackupValuesMember, values}};
    return backup.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Keys the backup does not name keep their values in the store. On failure _error says why.
bool ImportStore(PreferenceStore& _store, std::string_view _json, std::string& _error,
                 const ValueCheck& _check) {
    Json backup;
    if (!Parse(_json, backup, _error) || !CheckHeader(backup, _error)) return false;
    std::vector<PreferenceStore::Entry> entries;
    for (const auto& [key, value] : backup[kBackupValuesMember].items()) {
        if (key.empty()) {
            _error = "a key in " + JsonText(kBackupValuesMember) + " is empty";
            return false;
        }
        if (value.is_string()) {
            entries.push_back({key, value.get<std::string>()});
        } else if (FitsAnInt(value)) {
            entries.push_back({key, value.get<long long>()});
        } else {
            _error = "the value of " + JsonText(key) + " is neither a 32-bit integer nor a text: " +
                     (value.is_array()    ? "an array"
                      : value.is_object() ? "an object"
                                          : value.dump());
            return false;
        }
        // The check sees the converted value and answers with what it expected, or nothing when
        // the value is fine. An empty _check accepts everything.
        if (const auto expected = _check ? _check(key, entries.back().value) : std::nullopt) {
            _error = "the value of " + JsonText(key) + " should be " + *expected + ", found " + value.dump();
            return false;
        }
    }
    if (_store.SetMany(entries)) return true;
    _error = "the store could not write the backup";
    return false;
}

}  // namespace hk
