// Writes 8-bit RGBA pixels as a PNG file, compressed for speed rather than size: a screenshot of the flat,
// brightly coloured game comes out a little bigger than at the best setting in a fraction of the time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace hk {

// _pixels holds _height rows of _width pixels (R, G, B, A bytes), each row starting _pitch bytes after the
// one before. On failure _error says why.
bool WritePng(const std::filesystem::path& _file, const uint8_t* _pixels, int _width, int _height, int _pitch,
              std::string& _error);

}  // namespace hk
