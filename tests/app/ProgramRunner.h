// Runs the built herdkeeper program (or another one) as a child process in a scratch folder of its own,
// with HOME and the XDG folders pointed into it, so a test never touches the real home folder.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace hk::test {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "herdkeeper-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& _name) const { return path_ / _name; }
    // Writes a file and returns its path.
    std::filesystem::path Write(const std::string& _name, const std::string& _text) const {
        std::ofstream(path_ / _name, std::ios::binary) << _text;
        return path_ / _name;
    }

private:
    std::filesystem::path path_;
};

struct ProgramResult {
    int exitCode = -1;  // -1: did not start or did not exit normally
    std::string out;
    std::string err;
};

inline std::string ReadFile(const std::filesystem::path& _file) {
    std::ifstream in(_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs _argv[0] (looked up on PATH) with _argv inside _scratch and waits for it. _env adds or replaces
// environment entries ("NAME=value").
inline ProgramResult RunProgram(const std::vector<std::string>& _argv, const ScratchFolder& _scratch,
                                const std::vector<std::string>& _env = {}) {
    const std::filesystem::path outFile = _scratch / "stdout.txt", errFile = _scratch / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string home = _scratch.Path().string();
    posix_spawn_file_actions_addchdir_np(&actions, home.c_str());

    std::vector<std::string> env = {"HOME=" + home, "XDG_DATA_HOME=" + home + "/data",
                                    "XDG_CONFIG_HOME=" + home + "/config", "XDG_RUNTIME_DIR=" + home};
    env.insert(env.end(), _env.begin(), _env.end());
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('=') + 1);
        const bool replaced =
            std::any_of(env.begin(), env.end(), [&](const std::string& _e) { return _e.starts_with(name); });
        if (!replaced && !entry.starts_with("XDG_")) env.push_back(entry);
    }
    std::vector<char*> argv, envp;
    for (const std::string& a : _argv) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    ProgramResult result;
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = ReadFile(outFile);
    result.err = ReadFile(errFile);
    return result;
}

// Runs the game program with _args.
inline ProgramResult RunHerdkeeper(const std::vector<std::string>& _args, const ScratchFolder& _scratch,
                                   const std::vector<std::string>& _env = {}) {
    std::vector<std::string> argv = {HK_BINARY};
    argv.insert(argv.end(), _args.begin(), _args.end());
    return RunProgram(argv, _scratch, _env);
}

}  // namespace hk::test
