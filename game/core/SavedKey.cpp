/*
 * Reads and writes preferences through a key's description, which supplies the value for a missing
 * key, the range and the pattern the key must fit. The accessors assert type and pattern, then go
 * to the current runtime's store. Numbers are pulled into range on reading, not on writing, and
 * Check judges a value without storing it.
 */
#include "game/core/SavedKey.h"

#include <algorithm>
#include <cassert>
#include <charconv>

#include "engine/core/Runtime.h"
#include "game/core/CreatureData.h"
#include "game/core/GameData.h"

namespace herd {

namespace {

hk::PreferenceStore& Store() { return hk::Runtime::Current().Platform().Store(); }

bool Decimal(std::string_view _digits) {
    int n = 0;
    const auto [end, error] = std::from_chars(_digits.data(), _digits.data() + _digits.size(), n);
    // Parsing must reach the end, so "3x" is refused; a number too large for int is refused
    // through error.
    return !_digits.empty() && error == std::errc{} && end == _digits.data() + _digits.size();
}

}  // namespace

bool SavedKey::Matches(std::string_view _key) const {
    switch (shape) {
        case Shape::Single:
            return _key == name;
        case Shape::Numbered:
            // The strict size test leaves at least one character for the number and keeps name and
            // suffix from overlapping: "creature3_purchased" has 19 characters against 8 + 10,
            // which leaves "3".
            return _key.size() > name.size() + suffix.size() && _key.starts_with(name) &&
                   _key.ends_with(suffix) &&
                   Decimal(_key.substr(name.size(), _key.size() - name.size() - suffix.size()));
        case Shape::Named:
            return _key.size() > suffix.size() && _key.ends_with(suffix);
    }
    return false;
}

bool SavedKey::IsSet(const std::string& _key) const {
    assert(type == Type::Flag && Matches(_key));
    return Store().GetInt(_key, fallback) == 1;
}

void SavedKey::Set(const std::string& _key, bool _flag) const {
    assert(type == Type::Flag && Matches(_key));
    Store().SetInt(_key, _flag ? 1 : 0);
}

int SavedKey::Read(const std::string& _key) const {
    assert(type != Type::Position && Matches(_key));
    const int stored = Store().GetInt(_key, fallback);
    if (type == Type::Flag) return stored;
    return GameData::InRange(_key, stored, min, max);
}

int SavedKey::Stored() const {
    assert(type == Type::Number && shape == Shape::Single);
    return Store().GetInt(name, fallback);
}

void SavedKey::Write(const std::string& _key, int _value) const {
    assert(type != Type::Position && Matches(_key));
    Store().SetInt(_key, _value);
}

std::string SavedKey::Text(const std::string& _key, std::string_view _fallback) const {
    assert(type == Type::Position && Matches(_key));
    return Store().GetString(_key, std::string(_fallback));
}

void SavedKey::WriteText(const std::string& _key, const std::string& _text) const {
    assert(type == Type::Position && Matches(_key));
    Store().SetString(_key, _text);
}

std::optional<std::string> SavedKey::Check(const hk::PreferenceStore::Value& _value) const {
    const auto* number = std::get_if<long long>(&_value);
    if (type == Type::Position) {
        constexpr const char* kExpected = "a text \"x,y\" of two numbers";
        if (number) return kExpected;
        const std::string& text = std::get<std::string>(_value);
        // A text is refused only when it parses to the zero position and formatting does not give
        // the same text back. A position other than zero passes however it is spelled.
        if (CreatureData::FormatPosition(CreatureData::ParsePosition(text)) != text &&
            CreatureData::ParsePosition(text) == hk::Vec2{})
            return kExpected;
        return std::nullopt;
    }
    // Compared as long long, so a value beyond int is refused, not wrapped. A text leaves number
    // null and gets the same message.
    if (number && *number >= min && *number <= max) return std::nullopt;
    return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

}  // namespace herd
