// Reads the answer of the region lookup: a JSON object whose member "is_request_in_eea_or_unknown" says
// whether the player must be asked for consent. Anything else (not JSON, too large, not an object, the
// member missing or not true/false) is refused with a reason, and the region stays unknown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Plumwick {

struct RegionAnswer {
    static constexpr const char* kMember = "is_request_in_eea_or_unknown";
    static constexpr size_t kMaxBodyBytes = 16 * 1024;

    // The member's value, or nothing with _reason saying why.
    static std::optional<bool> Parse(std::string_view _body, std::string& _reason);
};

}  // namespace Plumwick
