#include "frontend/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace hk {

bool ReadTextFile(const std::filesystem::path& _file, std::string& _text, std::string& _error) {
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
    if (in.bad()) {
        _error = "cannot read " + _file.string() + ": " + std::strerror(errno);
        return false;
    }
    _text = text.str();
    return true;
}

bool ReplaceTextFile(const std::filesystem::path& _file, const std::string& _text, std::string& _error) {
    std::filesystem::path partial = _file;
    partial += ".partial";
    std::error_code ec;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (out) out << _text;
        if (!out || !out.flush()) {
            _error = "cannot write " + _file.string() + ": " + std::strerror(errno);
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    std::filesystem::rename(partial, _file, ec);
    if (ec) {
        _error = "cannot write " + _file.string() + ": " + ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace hk
