// Whole text files for the command line: read one (at most a few megabytes), or replace one so that a
// failure half way never leaves a broken file behind. Errors name the file and say why ("cannot read
// x.json: it is a folder").
#pragma once

#include <filesystem>
#include <string>

namespace hk {

bool ReadCommandLineFile(const std::filesystem::path& _file, std::string& _text, std::string& _error);
// Writes beside the target first and then moves the result over it.
bool ReplaceTextFile(const std::filesystem::path& _file, const std::string& _text, std::string& _error);

}  // namespace hk
