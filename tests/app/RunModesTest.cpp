#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/app/ProgramRunner.h"

namespace hk {
namespace {

bool OnPath(const std::string& _program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((std::filesystem::path(folder) / _program).c_str(), X_OK) == 0)
            return true;
    return false;
}

TEST(RunModes, HeadlessScreenshotIsTheWholeCanvasAndShowsSomething) {
    test::ScratchFolder scratch;
    const std::string shot = (scratch / "shot.png").string();
    const test::ProgramResult r =
        test::RunHerdkeeper({"--headless", "--frames", "3", "--seed", "7", "--data-dir",
                             (scratch / "save").string(), "--screenshot", shot},
                            scratch);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 1920);
    EXPECT_EQ(image->h, 1080);
    std::set<uint32_t> colours;
    for (int y = 0; y < image->h; y += 7)
        for (int x = 0; x < image->w; x += 7)
            colours.insert(static_cast<const uint32_t*>(image->pixels)[y * (image->pitch / 4) + x]);
    SDL_FreeSurface(image);
    // A scene with shapes, gradients and text, not one flat fill.
    EXPECT_GT(colours.size(), 20u);
}

TEST(RunModes, ARealWindowOpensRunsItsFramesAndClosesWithoutSound) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    test::ScratchFolder scratch;
    // No sound card can be found under that driver name: the game must play on silently. The display's
    // own libraries (D-Bus, the GL driver SDL unloads at exit) keep a few allocations to the end, which a
    // leak-checking build would count against the game; the headless runs check the game's own memory.
    const test::ProgramResult r = test::RunProgram(
        {"xvfb-run", "-a", HK_BINARY, "--frames", "30", "--data-dir", (scratch / "save").string()}, scratch,
        {"SDL_AUDIODRIVER=none-such", "ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
}  // namespace hk
