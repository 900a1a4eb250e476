/*
 * Carries out one save command and returns its exit code without starting the game. RunSaveCommand
 * opens the store by the same route as the game, then prints a dump, writes an export or applies
 * an import. Failures from reading, opening, exporting or importing go through Fail, which prints
 * to standard error and yields 1.
 */
#include "frontend/SaveCommands.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/store/StoreBackup.h"
#include "frontend/PlatformSetup.h"
#include "frontend/TextFile.h"
#include "game/core/StoredValues.h"

namespace hk {

namespace {

int Fail(const std::string& _message) {
    std::fprintf(stderr, "herdkeeper: %s\n", _message.c_str());
    return 1;
}

}  // namespace

int RunSaveCommand(const CommandLine& _command) {
    Log log;
    std::string error, text;
    // An import file that cannot be read is reported before the store is even opened.
    if (_command.mode == CommandLine::Mode::SaveImport &&
        !ReadCommandLineFile(_command.saveFile, text, error))
        return Fail(error);
    auto store = OpenSaveStore(DataFolderFor(_command.options), log, error);
    if (!store) return Fail(error);

    switch (_command.mode) {
        case CommandLine::Mode::SaveDump: {
            const std::string dump = DumpStore(*store);
            std::fwrite(dump.data(), 1, dump.size(), stdout);
            return 0;
        }
        case CommandLine::Mode::SaveExport:
            return ReplaceTextFile(_command.saveFile, ExportStore(*store), error) ? 0 : Fail(error);
        case CommandLine::Mode::SaveImport:
            if (!ImportStore(*store, text, error, herd::StoredValues::Check))
                return Fail("refused " + _command.saveFile.string() + ", nothing was changed: " + error);
            // Moves the imported values from the journal into the store's own file before the
            // program ends, so that file is complete by itself.
            store->Checkpoint();
            return 0;
        default:
            return Fail("not a save command");
    }
}

}  // namespace hk
