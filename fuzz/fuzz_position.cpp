// The stored text of a creature's first spot: any text reads as a finite spot, and a spot written back
// reads as itself.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/core/CreatureData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
    const hk::Vec2 spot =
        herd::CreatureData::ParsePosition(std::string_view(reinterpret_cast<const char*>(_data), _size));
    if (!std::isfinite(spot.x) || !std::isfinite(spot.y)) std::abort();
    if (herd::CreatureData::ParsePosition(herd::CreatureData::FormatPosition(spot)) != spot) std::abort();
    return 0;
}
