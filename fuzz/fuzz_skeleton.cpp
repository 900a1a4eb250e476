// A skeleton file: any bytes are refused or read, never a crash. A skins file it names is looked for in a
// folder that does not exist, so nothing outside the input is read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/anim/SkeletonJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
    hk::SkeletonJson::Parse(std::string_view(reinterpret_cast<const char*>(_data), _size), "adult.json",
                            "/nonexistent-skeleton-folder");
    return 0;
}
