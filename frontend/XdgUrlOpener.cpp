/*
 * Starts one child process per web page and reports how it ended through the caller's callback.
 * Open refuses or starts, and puts each started child into openings_; Poll reaps the children that
 * ended and removes them. Every outcome goes through Finish, which logs failures.
 */
#include "frontend/XdgUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace hk {

namespace {

bool IsWebAddress(const std::string& _url) {
    return _url.starts_with("https://") || _url.starts_with("http://");
}

}  // namespace

void XdgUrlOpener::Open(const std::string& _url, Done _done) {
    // A refusal or a failed start calls _done before Open returns; otherwise it is called from a
    // later Poll.
    if (!IsWebAddress(_url)) return Finish(_url, _done, false, "not a web address");
    std::string program = kProgram;
    std::string argument = _url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, kProgram, nullptr, nullptr, argv, environ); error != 0)
        return Finish(_url, _done, false, std::string(kProgram) + ": " + std::strerror(error));
    openings_.push_back({pid, _url, std::move(_done)});
}

void XdgUrlOpener::Poll() {
    for (size_t i = 0; i < openings_.size();) {
        int status = 0;
        const pid_t ended = waitpid(openings_[i].pid, &status, WNOHANG);
        if (ended == 0) {
            ++i;
            continue;
        }
        // The entry is moved out and erased before Finish, because the callback may call Open and
        // grow openings_. The next entry slides into place i, so i stays put.
        Opening opening = std::move(openings_[i]);
        openings_.erase(openings_.begin() + static_cast<std::ptrdiff_t>(i));
        if (ended < 0) {
            Finish(opening.url, opening.done, false, std::string(kProgram) + ": " + std::strerror(errno));
            continue;
        }
        // The exit code means something only when the child exited by itself.
        const bool exited = WIFEXITED(status);
        Finish(opening.url, opening.done, exited && WEXITSTATUS(status) == 0,
               std::string(kProgram) + (exited ? " ended with " + std::to_string(WEXITSTATUS(status))
                                               : std::string(" was stopped by a signal")));
    }
}

void XdgUrlOpener::Finish(const std::string& _url, const Done& _done, bool _opened, const std::string& _why) {
    if (!_opened) log_.Warning(kCannotOpen + _url + ": " + _why);
    if (_done) _done(_opened);
}

}  // namespace hk
