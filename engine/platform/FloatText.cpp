#include "engine/platform/FloatText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#ifndef __EMSCRIPTEN__
#include <charconv>
#endif

namespace hk {

namespace {

bool IsDigit(char _c) { return _c >= '0' && _c <= '9'; }

// Whether _text is, whole, what from_chars reads as a decimal float: an optional '-', digits with an
// optional fraction (at least one digit in all), an optional exponent with an optional sign and digits.
bool IsDecimal(std::string_view _text) {
    size_t i = 0;
    const auto digits = [&] {
        const size_t from = i;
        while (i < _text.size() && IsDigit(_text[i])) ++i;
        return i - from;
    };
    if (i < _text.size() && _text[i] == '-') ++i;
    size_t mantissa = digits();
    if (i < _text.size() && _text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < _text.size() && (_text[i] == 'e' || _text[i] == 'E')) {
        ++i;
        if (i < _text.size() && (_text[i] == '+' || _text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == _text.size();
}

}  // namespace

std::optional<float> ReadFloatChecked(std::string_view _text) {
    if (!IsDecimal(_text)) return std::nullopt;
    const std::string text(_text);
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string WriteFloatChecked(float _value) {
    // The fewest significant digits that read back as _value (the nearest text with that many digits is
    // the one that can), then laid out in fixed point.
    char buffer[64];
    for (int precision = 0; precision < 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(_value));
        if (std::strtof(buffer, nullptr) == _value) break;
    }
    const std::string scientific = buffer;
    const size_t e = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string fixed;
    if (exponent < 0) {
        fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
        // A whole number: every text of its length is as short, and the closest of them is the exact value.
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(_value));
        return buffer;
    } else {
        fixed = digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<size_t>(exponent) + 1);
    }
    return negative ? "-" + fixed : fixed;
}

#ifdef __EMSCRIPTEN__

std::optional<float> ReadFloat(std::string_view _text) { return ReadFloatChecked(_text); }
std::string WriteFloat(float _value) { return WriteFloatChecked(_value); }

#else

std::optional<float> ReadFloat(std::string_view _text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
    if (error != std::errc{} || end != _text.data() + _text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string WriteFloat(float _value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, _value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

#endif

}  // namespace hk
