// One saved key as every reader and writer of it sees it: its name, what it holds, what a missing key
// reads as and the range the game writes. A family of keys is one entry: "creature3_purchased" is the
// numbered family "creature" … "_purchased", "BathUnlocked" the named family … "Unlocked".
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/PreferenceStore.h"

namespace herd {

struct SavedKey {
    // A flag is stored as 1 or 0 and read as true only when exactly 1 is stored. A number outside its
    // range reads as the nearest one in range, with a warning. A position is a text "x,y".
    enum class Type { Flag = 0, Number = 1, Position = 2 };
    // One key; a number between the name and the suffix; any name before the suffix.
    enum class Shape { Single = 0, Numbered = 1, Named = 2 };

    static constexpr int kMaxInt = std::numeric_limits<int>::max();

    std::string_view name;
    Type type = Type::Flag;
    int fallback = 0;  // what a missing flag or number reads as
    int min = 0;
    int max = 1;
    Shape shape = Shape::Single;
    std::string_view suffix{};

    static constexpr SavedKey Flag(std::string_view _name) { return {_name}; }
    static constexpr SavedKey Number(std::string_view _name, int _min, int _max) {
        return {_name, Type::Number, 0, _min, _max};
    }
    // A family's members: numbered by _n, or named by _name.
    std::string Key(int _n) const { return std::string(name) + std::to_string(_n) + std::string(suffix); }
    std::string Key(std::string_view _member) const { return std::string(_member) + std::string(suffix); }
    bool Matches(std::string_view _key) const;

    // The single key's value, or the family member _key's.
    bool IsSet() const { return IsSet(std::string(name)); }
    bool IsSet(const std::string& _key) const;
    void Set(bool _flag) const { Set(std::string(name), _flag); }
    void Set(const std::string& _key, bool _flag) const;
    int Read() const { return Read(std::string(name)); }
    int Read(const std::string& _key) const;
    // The number as stored, for a reader that pulls it in itself (the breeding position, by the list).
    int Stored() const;
    void Write(int _value) const { Write(std::string(name), _value); }
    void Write(const std::string& _key, int _value) const;
    std::string Text(const std::string& _key, std::string_view _fallback) const;
    void WriteText(const std::string& _key, const std::string& _text) const;

    // Nothing when _value may be stored under this key, else what was expected there ("a whole number
    // from 0 to 8", "a text \"x,y\" of two numbers").
    std::optional<std::string> Check(const hk::PreferenceStore::Value& _value) const;
};

}  // namespace herd
