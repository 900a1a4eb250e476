// The settings file as a player might hand it over: any bytes are refused or read, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/content/SettingsLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
    herd::SettingsLoader::Parse(std::string_view(reinterpret_cast<const char*>(_data), _size),
                                "settings.json");
    return 0;
}
