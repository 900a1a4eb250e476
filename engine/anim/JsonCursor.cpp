/*
 * Walks a parsed JSON document and checks each value as it is read. Member and Element do not fail
 * on something absent: they return a cursor with no value but a full path, so lookups can be
 * chained and the first typed read reports the problem. Those reads end in Fail or Refuse, which
 * throw Error with the path. A cursor holds a plain pointer into the document, which must outlive
 * it.
 */
#include "engine/anim/JsonCursor.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace hk {

namespace {

std::string Join(const std::vector<std::string>& _names) {
    std::string out;
    for (size_t i = 0; i < _names.size(); ++i) out += (i ? ", " : "") + _names[i];
    return out;
}

// Keeps a long text from filling the message: one of 50 characters shows its first 40 and three
// dots.
std::string Quote(const std::string& _text) {
    constexpr size_t kShown = 40;
    return "\"" + (_text.size() > kShown ? _text.substr(0, kShown) + "..." : _text) + "\"";
}

}  // namespace

// Key "parent" under "bones[3]" gives "bones[3].parent"; at the root the key stands alone. A
// member written as null is present, so Exists is true for it.
JsonCursor JsonCursor::Member(std::string_view _key) const {
    std::string path = path_.empty() ? std::string(_key) : path_ + "." + std::string(_key);
    if (!value_ || !value_->is_object()) return {nullptr, std::move(path)};
    auto it = value_->find(_key);
    return {it == value_->end() ? nullptr : &*it, std::move(path)};
}

JsonCursor JsonCursor::Element(size_t _index) const {
    std::string path = path_ + "[" + std::to_string(_index) + "]";
    if (!value_ || !value_->is_array() || _index >= value_->size()) return {nullptr, std::move(path)};
    return {&(*value_)[_index], std::move(path)};
}

// Both bounds are allowed values. refuse does not return, because Fail throws, so the read below
// it has a number to work on.
double JsonCursor::Number(double _min, double _max) const {
    // The message is only worth building for a value that is refused: a skeleton reads thousands.
    const auto refuse = [&] {
        std::ostringstream expected;
        expected << "a number from " << _min << " to " << _max;
        Fail(expected.str());
    };
    if (!value_ || !value_->is_number()) refuse();
    const double v = value_->get<double>();
    // NaN fails both range comparisons and would slip through without the isfinite test.
    if (!std::isfinite(v) || v < _min || v > _max) refuse();
    return v;
}

std::string JsonCursor::Text() const {
    // The kind is tested before get_ref, which on another kind would throw the library's own
    // exception instead of Error.
    if (!value_ || !value_->is_string() || value_->get_ref<const std::string&>().empty()) Fail("a text");
    return value_->get<std::string>();
}

bool JsonCursor::Bool() const {
    if (!value_ || !value_->is_boolean()) Fail("true or false");
    return value_->get<bool>();
}

Color JsonCursor::Colour() const {
    constexpr std::string_view kExpected = "a colour written \"#rrggbb\" or \"#rrggbbaa\"";
    if (!value_ || !value_->is_string()) Fail(kExpected);
    const std::string& text = value_->get_ref<const std::string&>();
    // The digits are checked first because stoi would also take a sign or a space. "#ff8000" gives
    // 255, 128, 0 with alpha 255; "#ff800080" has alpha 128.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        Fail(kExpected);
    auto channel = [&](size_t _at) {
        return static_cast<uint8_t>(std::stoi(text.substr(_at, 2), nullptr, 16));
    };
    return Color::Rgb(channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 255);
}

size_t JsonCursor::List(size_t _minSize, size_t _maxSize) const {
    if (!value_ || !value_->is_array() || value_->size() < _minSize || value_->size() > _maxSize)
        Fail("a list of " + std::to_string(_minSize) + " to " + std::to_string(_maxSize) + " elements");
    return value_->size();
}

// Members come in the order the JSON object stores them. Those ahead of an unknown one have
// already reached _each when it is refused, and an allowed member that is absent is not reported.
void JsonCursor::Object(const std::vector<std::string>& _allowed,
                        const std::function<void(const std::string&, const JsonCursor&)>& _each) const {
    if (!value_ || !value_->is_object()) Fail("an object");
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        const JsonCursor member = Member(it.key());
        if (std::find(_allowed.begin(), _allowed.end(), it.key()) == _allowed.end())
            member.Refuse("unknown field; expected one of " + Join(_allowed));
        if (_each) _each(it.key(), member);
    }
}

// The count is checked before the first callback. Unlike in Object, _each must be callable.
void JsonCursor::Members(size_t _maxSize,
                         const std::function<void(const std::string&, const JsonCursor&)>& _each) const {
    if (!value_ || !value_->is_object() || value_->size() > _maxSize)
        Fail("an object with at most " + std::to_string(_maxSize) + " members");
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        if (it.key().empty()) Member(it.key()).Fail("a member with a name");
        _each(it.key(), Member(it.key()));
    }
}

// The fallback is returned without a range check. A member written as null is not absent, so it
// fails instead of taking the fallback.
float JsonCursor::Float(std::string_view _key, float _fallback, float _min, float _max) const {
    const JsonCursor m = Member(_key);
    return m.Exists() ? m.Float(_min, _max) : _fallback;
}

std::string JsonCursor::Found() const {
    if (!value_) return "nothing";
    switch (value_->type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return value_->get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::string:
            return "the text " + Quote(value_->get<std::string>());
        case nlohmann::json::value_t::array:
            return "a list of " + std::to_string(value_->size());
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "the number " + value_->dump();
    }
}

// Gives, for example, "bones[3].parent: expected a text, found the number 7".
void JsonCursor::Fail(std::string_view _expected) const {
    Refuse("expected " + std::string(_expected) + ", found " + Found());
}

void JsonCursor::Refuse(std::string_view _message) const {
    throw Error((path_.empty() ? std::string("the file") : path_) + ": " + std::string(_message));
}

}  // namespace hk
