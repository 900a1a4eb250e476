/*
 * Builds a whole PNG in memory and then writes it to disk in one go. WritePng filters the rows
 * into one buffer, compresses that as a single zlib stream and wraps header, image data and end
 * marker with PutChunk. The file is opened only after compression has succeeded, so an earlier
 * failure leaves an existing file as it was.
 */
#include "frontend/PngFile.h"

#include <zlib.h>

#include <array>
#include <fstream>
#include <vector>

namespace hk {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColourTypeRgba = 6;
constexpr uint8_t kFilterSub = 1;  // each byte less the byte of the pixel before: flat colours become zeros
constexpr int kBytesPerPixel = 4;

// Most significant byte first, as PNG requires: 1920 (0x780) is stored as 00 00 07 80.
void PutU32(std::vector<uint8_t>& _out, uint32_t _v) {
    for (int shift = 24; shift >= 0; shift -= 8) _out.push_back(static_cast<uint8_t>(_v >> shift));
}

void PutChunk(std::vector<uint8_t>& _out, const char (&_type)[5], const uint8_t* _data, size_t _size) {
    PutU32(_out, static_cast<uint32_t>(_size));
    const size_t typeAt = _out.size();
    _out.insert(_out.end(), _type, _type + 4);
    _out.insert(_out.end(), _data, _data + _size);
    // The checksum covers type and data but not the length, hence the start at typeAt and the 4
    // extra bytes.
    const uLong crc = crc32(0L, _out.data() + typeAt, static_cast<uInt>(_size + 4));
    PutU32(_out, static_cast<uint32_t>(crc));
}

}  // namespace

bool WritePng(const std::filesystem::path& _file, const uint8_t* _pixels, int _width, int _height, int _pitch,
              std::string& _error) {
    if (!_pixels || _width <= 0 || _height <= 0 || _pitch < _width * kBytesPerPixel) {
        _error = "no picture to write";
        return false;
    }
    const auto rowBytes = static_cast<size_t>(_width) * kBytesPerPixel;
    // Each row gets one extra byte for its filter type: 1920x1080 needs 7681 * 1080 = 8295480
    // bytes.
    std::vector<uint8_t> filtered((rowBytes + 1) * static_cast<size_t>(_height));
    for (int y = 0; y < _height; ++y) {
        const uint8_t* row = _pixels + static_cast<ptrdiff_t>(y) * _pitch;
        uint8_t* out = filtered.data() + static_cast<size_t>(y) * (rowBytes + 1);
        *out++ = kFilterSub;
        // The subtraction wraps modulo 256 and a decoder undoes it by adding: 10 after 250 is
        // stored as 16. The first pixel has no left neighbour and is stored unchanged.
        for (size_t i = 0; i < rowBytes; ++i)
            out[i] = static_cast<uint8_t>(row[i] - (i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0));
    }
    // Holds the capacity going into compress2 and the real length coming out; packed itself keeps
    // its larger size, so only packedSize bytes belong in the file.
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()),
                  Z_BEST_SPEED) != Z_OK) {
        _error = "cannot compress the picture";
        return false;
    }

    std::vector<uint8_t> file(kSignature.begin(), kSignature.end());
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(_width));
    PutU32(header, static_cast<uint32_t>(_height));
    header.insert(header.end(),
                  {kBitDepth, kColourTypeRgba, 0, 0, 0});  // deflate, adaptive filters, no interlace
    PutChunk(file, "IHDR", header.data(), header.size());
    PutChunk(file, "IDAT", packed.data(), packedSize);
    PutChunk(file, "IEND", nullptr, 0);

    std::ofstream out(_file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Closing flushes the buffered bytes, so a late write error is caught by the same test as a
    // failed open.
    out.close();
    if (!out) {
        _error = "cannot write the file";
        return false;
    }
    return true;
}

}  // namespace hk
