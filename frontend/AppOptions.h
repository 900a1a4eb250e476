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

// --help: the usage, then what each option and command does (the manual page is made from it).
inline constexpr std::string_view kHelpDetails =
    "\n"
    "Raise a herd of unicorns from eggs: a touch-played game for young children.\n"
    "\n"
    "Options:\n"
    "  --data-dir DIR         keep the saved progress (progress.db) and analytics.jsonl in DIR\n"
    "                         (default: $XDG_DATA_HOME/herdkeeper, usually ~/.local/share/herdkeeper)\n"
    "  --content FILE         the game's content (default: content.json in the game's data folder)\n"
    "  --settings FILE        advert ids, web addresses, endpoints (default: settings.json there)\n"
    "  --seed N               start the random source from N, for a run that can be repeated\n"
    "  --headless             no window and no sound card; draws into a 1920x1080 picture\n"
    "  --frames N             run exactly N frames of 1/60 s each, then exit\n"
    "  --screenshot FILE.png  when the run ends, write the last frame as a 1920x1080 PNG\n"
    "  --autoplay             the game plays its tour by itself, printing each milestone\n"
    "  --verbose              echo every log line to stderr\n"
    "  -h, --help             show this help and exit\n"
    "  --version              show the version and exit\n"
    "\n"
    "Commands:\n"
    "  save dump              print every saved key as key=value, sorted\n"
    "  save export FILE       write the saved progress to FILE as a JSON backup\n"
    "  save import FILE       restore a JSON backup; a bad one is refused and nothing changes\n"
    "\n"
    "Files:\n"
    "  The game's data (content, settings, skeletons, fonts) is read from ../share/herdkeeper\n"
    "  beside the folder the program is in, or from the tree it was built from.\n"
    "\n"
    "Exit status:\n"
    "  0 done; 1 a file or the store could not be used; 2 the command line was wrong;\n"
    "  3 an --autoplay run got stuck.\n";

// Reads the arguments after the program name.
CommandLine ParseCommandLine(std::span<const std::string_view> _args);

}  // namespace hk
