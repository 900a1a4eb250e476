/*
 * Reading and replacing go through one error text: the cause is found first, then wrapped with the
 * file's name.
 */
#include "frontend/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/TextInput.h"

namespace hk {

bool ReadCommandLineFile(const std::filesystem::path& _file, std::string& _text, std::string& _error) {
    if (ReadTextFile(_file, _text, _error)) return true;
    _error = "cannot read " + _file.string() + ": " + _error;
    return false;
}

bool ReplaceTextFile(const std::filesystem::path& _file, const std::string& _text, std::string& _error) {
    std::filesystem::path partial = _file;
    partial += ".partial";
    std::error_code ec;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (out) out << _text;
        // The flush brings out late write errors, such as a full disk, before the rename can
        // replace the good file.
        if (!out || !out.flush()) {
            _error = "cannot write " + _file.string() + ": " + std::strerror(errno);
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    // x.json.partial sits in the target's own folder, so the rename stays on one file system.
    std::filesystem::rename(partial, _file, ec);
    if (ec) {
        // The message is built before the remove, which overwrites ec.
        _error = "cannot write " + _file.string() + ": " + ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace hk
