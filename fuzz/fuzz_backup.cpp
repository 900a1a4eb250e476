// A backup handed to `save import`: any bytes are refused or restored whole, never a crash, and what is
// restored reads back as the game accepts it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/store/MemoryStore.h"
#include "engine/store/StoreBackup.h"
#include "game/start/GameStart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
    hk::MemoryStore store;
    std::string error;
    if (!hk::ImportStore(store, std::string_view(reinterpret_cast<const char*>(_data), _size), error,
                         herd::CheckSavedValue))
        return 0;
    for (const auto& e : store.All())
        if (herd::CheckSavedValue(e.key, e.value)) std::abort();  // an accepted value the game refuses
    return 0;
}
