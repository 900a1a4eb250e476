/*
 * Writes small images with WritePng, loads them again with SDL_image and compares the bytes row by
 * row, then checks that a write to a missing folder fails with a message.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/PngFile.h"
#include "frontend/SdlPtr.h"

namespace hk {
namespace {

// What is written reads back pixel for pixel through an ordinary PNG reader, whatever the row padding.
TEST(PngFile, ReadsBackExactlyAndAFailedWriteSaysSo) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hk-png-test";
    std::filesystem::create_directories(folder);
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(5);
    for (const auto& [w, h, pad] : {std::tuple{1, 1, 0}, {37, 23, 12}, {640, 3, 0}}) {
        // The row length in bytes, padding included: 37 pixels with 12 spare bytes make 37 * 4 +
        // 12 = 160.
        const int pitch = w * 4 + pad;
        std::vector<uint8_t> pixels(static_cast<size_t>(pitch * h));
        // About a quarter of the bytes are random and the rest are 200, which mixes noise with
        // flat runs. Alpha and padding are filled the same way.
        for (uint8_t& b : pixels) b = static_cast<uint8_t>(random() % 4 == 0 ? random() : 200);
        const auto file = folder / ("shot" + std::to_string(w) + ".png");
        std::string error;
        ASSERT_TRUE(WritePng(file, pixels.data(), w, h, pitch, error)) << error;
        SurfacePtr loaded(IMG_Load(file.string().c_str()));
        ASSERT_TRUE(loaded) << IMG_GetError();
        // RGBA32 means the byte order R, G, B, A on any machine, which matches the buffer that was
        // written.
        SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_EQ(rgba->w, w);
        ASSERT_EQ(rgba->h, h);
        for (int y = 0; y < h; ++y) {
            const auto* got = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
            const uint8_t* want = pixels.data() + y * pitch;
            // Each side steps by its own pitch and just the w * 4 pixel bytes are compared, so
            // padding cannot cause a mismatch.
            ASSERT_EQ(std::vector<uint8_t>(got, got + w * 4), std::vector<uint8_t>(want, want + w * 4))
                << w << "x" << h << " row " << y;
        }
    }
    std::string error;
    const uint8_t pixel[4] = {1, 2, 3, 4};
    EXPECT_FALSE(WritePng(folder / "no-such-folder" / "shot.png", pixel, 1, 1, 4, error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace hk
