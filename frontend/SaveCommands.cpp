#include "frontend/SaveCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/StoreBackup.h"
#include "frontend/PlatformSetup.h"

namespace hk {

namespace {

int Fail(const std::string& _message) {
    std::fprintf(stderr, "herdkeeper: %s\n", _message.c_str());
    return 1;
}

// Written beside the target first and then moved over it, so a backup that fails half way never
// replaces a good one.
bool WriteWhole(const std::filesystem::path& _file, const std::string& _text, std::string& _error) {
    std::filesystem::path partial = _file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (out) out << _text;
        if (!out || !out.flush()) {
            _error = "cannot write " + _file.string() + ": " + std::strerror(errno);
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, _file, ec);
    if (ec) {
        _error = "cannot write " + _file.string() + ": " + ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

bool ReadWhole(const std::filesystem::path& _file, std::string& _text, std::string& _error) {
    std::error_code ec;
    if (std::filesystem::is_directory(_file, ec)) {
        _error = "cannot read " + _file.string() + ": it is a folder";
        return false;
    }
    std::ifstream in(_file, std::ios::binary);
    if (!in) {
        _error = "cannot read " + _file.string() + ": " + std::strerror(errno);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    _text = text.str();
    return true;
}

}  // namespace

int RunSaveCommand(const CommandLine& _command) {
    Log log;
    std::string error, text;
    // An import file that cannot be read is reported before the store is even opened.
    if (_command.mode == CommandLine::Mode::SaveImport && !ReadWhole(_command.saveFile, text, error))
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
            return WriteWhole(_command.saveFile, ExportStore(*store), error) ? 0 : Fail(error);
        case CommandLine::Mode::SaveImport:
            if (!ImportStore(*store, text, error))
                return Fail("refused " + _command.saveFile.string() + ", nothing was changed: " + error);
            store->Checkpoint();
            return 0;
        default: return Fail("not a save command");
    }
}

}  // namespace hk
