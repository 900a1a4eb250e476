// An object's tag reduced to a number: the 64-bit FNV-1a hash of its name. Tags the code spells out are
// reduced when the program is compiled, so telling contacts apart by tag compares two numbers, never two
// strings. The default is no tag at all.
#pragma once

#include <cstdint>
#include <string_view>

namespace hk {

class TagId {
public:
    constexpr TagId() = default;
    // For a name written in the code: reduced at compile time.
    consteval TagId(const char* _name) : value_(Hash(_name)) {}
    // For a name known only when the program runs.
    static constexpr TagId Of(std::string_view _name) {
        TagId id;
        id.value_ = Hash(_name);
        return id;
    }

    constexpr bool operator==(const TagId&) const = default;

private:
    static constexpr uint64_t Hash(std::string_view _name) {
        uint64_t h = 0xcbf29ce484222325ull;
        for (const char c : _name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        return h;
    }

    uint64_t value_ = 0;
};

}  // namespace hk
