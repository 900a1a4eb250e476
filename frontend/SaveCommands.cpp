#include "frontend/SaveCommands.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/StoreBackup.h"
#include "frontend/PlatformSetup.h"
#include "frontend/TextFile.h"
#include "game/start/GameStart.h"

namespace hk {

namespace {

int Fail(const std::string& _message) {
    std::fprintf(stderr, "herdkeeper: %s\n", _message.c_str());
    return 1;
}

// The store's file or one of its journals, under whatever name it is reached by.
bool WouldReplaceTheSave(const std::filesystem::path& _target, const std::filesystem::path& _store) {
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::weakly_canonical(_target, ec);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::filesystem::path file = std::filesystem::weakly_canonical(_store.string() + suffix, ec);
        if (target == file || std::filesystem::equivalent(_target, file, ec)) return true;
    }
    return false;
}

}  // namespace

int RunSaveCommand(const CommandLine& _command) {
    Log log;
    std::string error, text;
    // An import file that cannot be read is reported before the store is even opened.
    if (_command.mode == CommandLine::Mode::SaveImport &&
        !ReadCommandLineFile(_command.saveFile, text, error))
        return Fail(error);
    const std::filesystem::path folder = DataFolderFor(_command.options);
    // Reading needs neither the folder to itself nor a way to write; a folder without a save stays empty.
    const bool writes = _command.mode == CommandLine::Mode::SaveImport;
    auto store = writes ? OpenSaveStore(folder, log, error) : OpenSaveStoreToRead(folder, log, error);
    if (!store) return Fail(error);

    switch (_command.mode) {
        case CommandLine::Mode::SaveDump: {
            const std::string dump = DumpStore(*store);
            std::fwrite(dump.data(), 1, dump.size(), stdout);
            return 0;
        }
        case CommandLine::Mode::SaveExport:
            if (WouldReplaceTheSave(_command.saveFile, StoreFile(folder)))
                return Fail("refused to write the backup over the saved progress itself: " +
                            _command.saveFile.string());
            return ReplaceTextFile(_command.saveFile, ExportStore(*store), error) ? 0 : Fail(error);
        case CommandLine::Mode::SaveImport:
            if (!ImportStore(*store, text, error, herd::CheckSavedValue))
                return Fail("refused " + _command.saveFile.string() + ", nothing was changed: " + error);
            store->Checkpoint();
            return 0;
        default:
            return Fail("not a save command");
    }
}

}  // namespace hk
