/*
 * Turns the parsed command line into one action and its exit code: errors, help, version and save
 * commands return from inside the switch, and only play mode goes on to build a session.
 */
#include "frontend/App.h"

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "frontend/AppOptions.h"
#include "frontend/PlaySession.h"
#include "frontend/SaveCommands.h"

namespace hk {

namespace {
// Matches the exit status that the help text gives for a wrong command line.
constexpr int kExitUsage = 2;
}  // namespace

int RunApp(int _argc, char** _argv) {
    // Skips the program name; with an argument count of 0 both ends of the range are equal, so the
    // list is empty instead of starting past its end.
    const std::vector<std::string_view> args(_argv + (_argc > 0 ? 1 : 0), _argv + _argc);
    CommandLine command = ParseCommandLine(args);
    switch (command.mode) {
        case CommandLine::Mode::Error:
            // The usage is a string_view, so its length is passed as the precision, which printf
            // takes as an int.
            std::fprintf(stderr, "herdkeeper: %s\n%.*s", command.error.c_str(),
                         static_cast<int>(kUsage.size()), kUsage.data());
            return kExitUsage;
        case CommandLine::Mode::Help:
            std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
            std::fwrite(kHelpDetails.data(), 1, kHelpDetails.size(), stdout);
            return 0;
        case CommandLine::Mode::Version:
            std::printf("herdkeeper %s\n", HK_VERSION);
            return 0;
        case CommandLine::Mode::SaveDump:
        case CommandLine::Mode::SaveExport:
        case CommandLine::Mode::SaveImport:
            return RunSaveCommand(command);
        case CommandLine::Mode::Play:
            break;
    }
#ifdef __EMSCRIPTEN__
    // The browser calls each frame after main has returned: the session lives on with the page.
    static std::unique_ptr<PlaySession> session;
    session = std::make_unique<PlaySession>(std::move(command.options));
    return session->Run();
#else
    PlaySession session(std::move(command.options));
    // The session is destroyed only after Run has produced the exit code.
    return session.Run();
#endif
}

}  // namespace hk
