// A value in the content file together with where it is, so that every refusal can say which field it
// was (a path like creatures[3].skinName) and what was expected there. Reading a value that does not fit
// throws a Refusal, which the loader turns into its one message; the readers of each part of the file
// (the minigames read their own levels) share it.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

namespace herd {

class ContentField {
public:
    // What a field should hold, put into words only for a refusal, so that reading a good file builds no
    // messages: a text, or a function that writes it (for words with numbers in them). It lives as long
    // as the call it is handed to.
    class Expected {
    public:
        Expected(const char* _text) : text_(_text) {}
        Expected(const std::string& _text) : text_(_text) {}
        template <class Write>
        requires std::is_invocable_r_v<std::string, const Write&> Expected(const Write& _write)
            : write_(&_write), call_([](const void* _w) { return (*static_cast<const Write*>(_w))(); }) {}

        std::string Words() const { return call_ ? call_(write_) : std::string(text_); }

    private:
        std::string_view text_;
        const void* write_ = nullptr;
        std::string (*call_)(const void*) = nullptr;
    };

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

    void Object(const Expected& _expected) const {
        if (!value_ || !value_->is_object()) Refuse(_expected);
    }
    size_t List(size_t _minSize, const Expected& _expected) const {
        if (!value_ || !value_->is_array() || value_->size() < _minSize) Refuse(_expected);
        return value_->size();
    }
    int Int(int _min, int _max, const Expected& _expected) const {
        if (!value_ || !value_->is_number_integer()) Refuse(_expected);
        const auto v = value_->get<long long>();
        if (value_->is_number_unsigned() &&
            value_->get<unsigned long long>() > static_cast<unsigned long long>(_max))
            Refuse(_expected);
        if (v < _min || v > _max) Refuse(_expected);
        return static_cast<int>(v);
    }
    float Number(float _min, float _max, const Expected& _expected) const {
        if (!value_ || !value_->is_number()) Refuse(_expected);
        const double v = value_->get<double>();
        if (!(v >= _min && v <= _max)) Refuse(_expected);
        return static_cast<float>(v);
    }
    // Whether the file has the field at all, for the ones that may be left out.
    bool Present() const { return value_ != nullptr; }
    bool Bool(const Expected& _expected) const {
        if (!value_ || !value_->is_boolean()) Refuse(_expected);
        return value_->get<bool>();
    }
    std::string Text(const Expected& _expected) const {
        if (!value_ || !value_->is_string() || value_->get_ref<const std::string&>().empty())
            Refuse(_expected);
        return value_->get<std::string>();
    }
    template <size_t N>
    int OneOf(const std::array<const char*, N>& _names, std::string_view _what) const {
        if (value_ && value_->is_string())
            for (size_t i = 0; i < N; ++i)
                if (value_->get_ref<const std::string&>() == _names[i]) return static_cast<int>(i);
        Refuse([&] { return OneOfWords(_what, _names); });
    }
    // "_what, one of A, B or C".
    template <class Names>
    static std::string OneOfWords(std::string_view _what, const Names& _names) {
        std::string words = std::string(_what) + ", one of";
        for (size_t i = 0; i < std::size(_names); ++i)
            words += std::string(i == 0 ? " " : i + 1 == std::size(_names) ? " or " : ", ") + _names[i];
        return words;
    }

    [[noreturn]] void Refuse(const Expected& _expected) const {
        throw Refusal{path_.empty() ? "(top level)" : path_, _expected.Words(), Describe(value_)};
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
