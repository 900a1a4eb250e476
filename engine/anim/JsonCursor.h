// Reads a JSON document defensively: every value read carries its field path ("bones[3].parent",
// "animations.Walk.bones.legFL.rotate[2].time"), and a value that is missing or of the wrong kind raises
// JsonCursor::Error naming that path and what was expected. The loaders catch it and report it; it never
// leaves them.
#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace hk {

class JsonCursor {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // _value may be null: a member that is not there.
    JsonCursor(const nlohmann::json* _value, std::string _path) : value_(_value), path_(std::move(_path)) {}

    const std::string& Path() const { return path_; }
    bool Exists() const { return value_ != nullptr; }

    JsonCursor Member(std::string_view _key) const;
    JsonCursor Element(size_t _index) const;

    // Typed reads of this value; each fails unless the value is there and of the kind asked for.
    double Number(double _min, double _max) const;
    float Float(float _min, float _max) const { return static_cast<float>(Number(_min, _max)); }
    std::string Text() const;  // non-empty
    bool Bool() const;
    // A colour written "#rrggbb" or "#rrggbbaa".
    Color Colour() const;
    // A list of at most _maxSize elements; returns its size.
    size_t List(size_t _minSize, size_t _maxSize) const;
    // An object whose members are only those named; calls _each with every member in order.
    void Object(const std::vector<std::string>& _allowed,
                const std::function<void(const std::string&, const JsonCursor&)>& _each = {}) const;
    // An object with any member names, at most _maxSize of them.
    void Members(size_t _maxSize,
                 const std::function<void(const std::string&, const JsonCursor&)>& _each) const;

    // The member's value when present, else the fallback.
    float Float(std::string_view _key, float _fallback, float _min, float _max) const;

    // "path: expected <what>, found <what is there>".
    [[noreturn]] void Fail(std::string_view _expected) const;
    // "path: <message>".
    [[noreturn]] void Refuse(std::string_view _message) const;

private:
    std::string Found() const;

    const nlohmann::json* value_;
    std::string path_;
};

}  // namespace hk
