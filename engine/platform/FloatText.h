// Floats as exact text, for stored values: read and written the way std::from_chars and std::to_chars do
// it (no '+', no hex, no spaces, no infinities; written as the shortest fixed-point text that reads back
// as the same float). The browser build's standard library has no floating-point from_chars/to_chars, so
// it uses the checked equivalents below, which the native build compiles too and its tests compare.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hk {

// The whole of _text as a finite float, or nothing.
std::optional<float> ReadFloat(std::string_view _text);
// The shortest fixed-point text that reads back as _value (finite).
std::string WriteFloat(float _value);

// The same through the C library (strtof, snprintf), after checking the characters as from_chars would.
std::optional<float> ReadFloatChecked(std::string_view _text);
std::string WriteFloatChecked(float _value);

}  // namespace hk
