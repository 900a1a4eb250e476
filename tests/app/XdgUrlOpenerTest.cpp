// The front end's web-page opener hands the address to the desktop's opener program (xdg-open, found on
// the PATH) as one argument, with no shell between and without waiting for it, and says so when no
// browser took the page.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "frontend/XdgUrlOpener.h"
#include "tests/support/TempFolder.h"

namespace hk {
namespace {

// The PATH holds only a folder of the test's own, restored afterwards.
struct XdgUrlOpenerTest : ::testing::Test {
    void SetUp() override {
        if (const char* path = getenv("PATH")) savedPath = path;
        setenv("PATH", folder.Path().c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        std::ofstream(folder.Path() / kGate).close();  // no opener is left waiting
    }

    static constexpr const char* kGate = "go";

    // An opener program that writes down its arguments and answers _exitCode, waiting first for the file
    // kGate when _waits.
    void InstallOpener(int _exitCode, bool _waits = false) {
        const std::filesystem::path program = folder.Path() / XdgUrlOpener::kProgram;
        std::ofstream out(program);
        out << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.args\"\n";
        if (_waits) out << "while [ ! -e '" << (folder.Path() / kGate).string() << "' ]; do :; done\n";
        out << "exit " << _exitCode << "\n";
        out.close();
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    std::string ArgumentsSeen() const {
        std::ifstream in(folder.Path() / "xdg-open.args");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // Polls as the frames do until the answer comes (or five seconds have gone).
    void WaitFor(const std::optional<bool>& _answer) {
        for (int i = 0; i < 500 && !_answer; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            opener.Poll();
        }
    }
    std::optional<bool> OpenAndWait(const std::string& _url) {
        std::optional<bool> answer;
        opener.Open(_url, [&](bool _opened) { answer = _opened; });
        WaitFor(answer);
        return answer;
    }

    test::TempFolder folder;
    std::string savedPath;
    Log log;
    XdgUrlOpener opener{log};
};

TEST_F(XdgUrlOpenerTest, TheAddressGoesToTheOpenerAsOneUntouchedArgument) {
    InstallOpener(0);
    const std::string url = "https://herdkeeper.example/privacy/?a=1;touch$(echo x)&b='c'";
    EXPECT_EQ(OpenAndWait(url), true);
    EXPECT_EQ(ArgumentsSeen(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x"));
}

TEST_F(XdgUrlOpenerTest, TheFrameDoesNotWaitForTheOpener) {
    InstallOpener(0, true);
    std::optional<bool> answer;
    opener.Open("https://herdkeeper.example/tos/", [&](bool _opened) { answer = _opened; });
    opener.Poll();
    EXPECT_FALSE(answer);
    std::ofstream(folder.Path() / kGate).close();
    WaitFor(answer);
    EXPECT_EQ(answer, true);
}

TEST_F(XdgUrlOpenerTest, NoBrowserIsAFailureWrittenToTheLog) {
    struct Case {
        const char* name;
        int exitCode;  // -1: no opener program at all
        std::string url;
        bool reachesOpener;
    };
    for (const Case& c : {Case{"no opener", -1, "https://herdkeeper.example/tos/", false},
                          Case{"opener without a browser", 3, "https://herdkeeper.example/tos/", true},
                          Case{"an option, not an address", 0, "--help", false}}) {
        for (const char* file : {XdgUrlOpener::kProgram, "xdg-open.args"})
            std::filesystem::remove(folder.Path() / file);
        if (c.exitCode >= 0) InstallOpener(c.exitCode);
        log.Clear();
        EXPECT_EQ(OpenAndWait(c.url), false) << c.name;
        ASSERT_EQ(log.Lines().size(), 1u) << c.name;
        EXPECT_TRUE(log.Lines()[0].starts_with(std::string(XdgUrlOpener::kCannotOpen) + c.url + ": "))
            << c.name;
        EXPECT_EQ(std::filesystem::exists(folder.Path() / "xdg-open.args"), c.reachesOpener) << c.name;
    }
}

}  // namespace
}  // namespace hk
