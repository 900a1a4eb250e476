// A value in the content file together with where it is, so that every refusal can say which field it
// was (a path like creatures[3].skinName) and what was expected there. Reading a value that does not fit
// throws a Refusal, which the loader turns into its one message; the readers of each part of the file
// (the minigames read their own levels) share it.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>

namespace herd {

class ContentField {
public:
    struct Refusal {
        std::string path;
        std::string expected;
        std::string found;
    };

    ContentField(const nlohmann::json* _value, std::string _path) : value_(_value), path_(std::move(_path)) {}

    ContentField operator[](const char* _name) const {
        Object("an object");
        auto it = value_->find(_name);
        return {it == value_->end() ? nullptr : &*it, path_.empty() ? _name : path_ + "." + _name};
    }
    ContentField At(size_t _index) const {
        return {&(*value_)[_index], path_ + "[" + std::to_string(_index) + "]"};
    }

    void Object(const std::string& _expected) const {
        if (!value_ || !value_->is_object()) Refuse(_expected);
    }
    size_t List(size_t _minSize, const std::string& _expected) const {
        if (!value_ || !value_->is_array() || value_->size() < _minSize) Refuse(_expected);
        return value_->size();
    }
    int Int(int _min, int _max, const std::string& _expected) const {
        if (!value_ || !value_->is_number_integer()) Refuse(_expected);
        const auto v = value_->get<long long>();
        if (value_->is_number_unsigned() &&
            value_->get<unsigned long long>() > static_cast<unsigned long long>(_max))
            Refuse(_expected);
        if (v < _min || v > _max) Refuse(_expected);
        return static_cast<int>(v);
    }
    float Number(float _min, float _max, const std::string& _expected) const {
        if (!value_ || !value_->is_number()) Refuse(_expected);
        const double v = value_->get<double>();
        if (!(v >= _min && v <= _max)) Refuse(_expected);
        return static_cast<float>(v);
    }
    // Whether the file has the field at all, for the ones that may be left out.
    bool Present() const { return value_ != nullptr; }
    bool Bool(const std::string& _expected) const {
        if (!value_ || !value_->is_boolean()) Refuse(_expected);
        return value_->get<bool>();
    }
    std::string Text(const std::string& _expected) const {
        if (!value_ || !value_->is_string() || value_->get_ref<const std::string&>().empty())
            Refuse(_expected);
        return value_->get<std::string>();
    }
    template <size_t N>
    int OneOf(const std::array<const char*, N>& _names, const std::string& _what) const {
        std::string expected = _what + ", one of";
        for (size_t i = 0; i < N; ++i)
            expected += std::string(i == 0 ? " " : i + 1 == N ? " or " : ", ") + _names[i];
        if (value_ && value_->is_string())
            for (size_t i = 0; i < N; ++i)
                if (value_->get_ref<const std::string&>() == _names[i]) return static_cast<int>(i);
        Refuse(expected);
    }

    [[noreturn]] void Refuse(const std::string& _expected) const {
        throw Refusal{path_.empty() ? "(top level)" : path_, _expected, Describe(value_)};
    }

    // " from 1 to 20", for the expectations of numbers in a range.
    static std::string Range(int _min, int _max) {
        return " from " + std::to_string(_min) + " to " + std::to_string(_max);
    }

private:
    // Long texts are cut short in the message.
    static constexpr size_t kMaxQuotedText = 40;

    static std::string Describe(const nlohmann::json* _value) {
        if (!_value) return "nothing";
        if (_value->is_string()) {
            std::string text = _value->get<std::string>();
            if (text.size() > kMaxQuotedText) text = text.substr(0, kMaxQuotedText) + "...";
            return "\"" + text + "\"";
        }
        if (_value->is_object()) return "an object";
        // The length says what is wrong with a list that is too short.
        if (_value->is_array()) return "a list of " + std::to_string(_value->size());
        return _value->dump();  // numbers, true, false, null
    }

    const nlohmann::json* value_;
    std::string path_;
};

}  // namespace herd
