/*
 * Tests the lookup's answer step by step, from its size to the type of the member, and stops at
 * the first test that fails; _reason is written only then.
 */
#include "game/ads/RegionAnswer.h"

#include <nlohmann/json.hpp>

namespace Plumwick {

std::optional<bool> RegionAnswer::Parse(std::string_view _body, std::string& _reason) {
    if (_body.size() > kMaxBodyBytes) {
        _reason = "the answer is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
        return std::nullopt;
    }
    // With exceptions switched off, malformed text gives a discarded value instead of a throw, and
    // the next test refuses it.
    const nlohmann::json doc = nlohmann::json::parse(_body, nullptr, false);
    if (doc.is_discarded()) {
        _reason = "the answer is not JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        _reason = "the answer is not a JSON object";
        return std::nullopt;
    }
    const auto member = doc.find(kMember);
    if (member == doc.end()) {
        _reason = std::string("the answer has no \"") + kMember + "\"";
        return std::nullopt;
    }
    if (!member->is_boolean()) {
        _reason = std::string("\"") + kMember + "\" is not true or false";
        return std::nullopt;
    }
    return member->get<bool>();
}

}  // namespace Plumwick
