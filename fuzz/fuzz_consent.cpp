// The region lookup's answer body: any bytes are either read as the member's true or false or refused with
// a reason; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/ads/RegionAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
    std::string reason;
    const auto answer =
        Plumwick::RegionAnswer::Parse(std::string_view(reinterpret_cast<const char*>(_data), _size), reason);
    if (!answer && reason.empty()) std::abort();
    return 0;
}
