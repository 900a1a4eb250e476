#include "frontend/SaveCommands.h"

#include <cstdio>
#include <variant>

#include "engine/core/Log.h"
#include "frontend/PlatformSetup.h"

namespace hk {

int RunSaveCommand(const CommandLine& _command) {
    Log log;
    std::string error;
    auto store = OpenSaveStore(DataFolderFor(_command.options), log, error);
    if (!store) {
        std::fprintf(stderr, "herdkeeper: %s\n", error.c_str());
        return 1;
    }
    std::fprintf(stderr, "herdkeeper: save commands are not available in this build\n");
    return 1;
}

}  // namespace hk
