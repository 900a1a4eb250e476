// What the command line asks for: which program mode to run and the options the game starts with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hk {

// The options the game is started with (see game/start/GameStart.h).
struct AppOptions {
    std::filesystem::path dataDir;  // empty: the player's default data folder
    // The game's data files; unless named on the command line, the ones in the game's own data folder
    // (filled in before the game starts, see PlaySession and GameFiles).
    std::filesystem::path contentFile;   // creature records, levels, prices, times
    std::filesystem::path settingsFile;  // advert ids, web addresses, endpoints
    std::optional<uint64_t> seed;        // fixes the random source for a reproducible run
    bool headless = false;               // no window, no sound card: dummy drivers, 1920x1080 surface
    std::optional<int> frames;           // run this many fixed 1/60 s frames, then exit
    std::filesystem::path screenshot;    // write the last frame here as a PNG
    bool autoplay = false;               // the game plays the tour by itself and exits when it is done
    bool verbose = false;                // every log line (warnings included) echoed to stderr
};

struct CommandLine {
    enum class Mode {
        Play = 0,
        Help = 1,
        Version = 2,
        SaveDump = 3,
        SaveExport = 4,
        SaveImport = 5,
        Error = 6
    };
    Mode mode = Mode::Play;
    AppOptions options;
    std::filesystem::path saveFile;  // save export / import
    std::string error;               // Mode::Error: what was wrong
};

inline constexpr std::string_view kUsage =
    "usage: herdkeeper [--data-dir DIR] [--content FILE] [--settings FILE] [--seed N]\n"
    "                  [--headless] [--frames N] [--screenshot FILE.png] [--autoplay] [--verbose]\n"
    "                  [--help] [--version]\n"
    "       herdkeeper save dump [--data-dir DIR]\n"
    "       herdkeeper save export FILE [--data-dir DIR]\n"
    "       herdkeeper save import FILE [--data-dir DIR]\n";

// Reads the arguments after the program name.
CommandLine ParseCommandLine(std::span<const std::string_view> _args);

}  // namespace hk
