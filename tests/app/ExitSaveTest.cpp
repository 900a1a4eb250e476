// The program's exit when the disk stayed full: it says so and fails instead of claiming success.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/store/MemoryStore.h"
#include "frontend/ExitSave.h"

namespace hk {
namespace {

// Rewinds first, since writing left the position at the end. The character is held in an int so
// that a byte of 0xFF is not taken for EOF.
std::string Written(std::FILE* _file) {
    std::rewind(_file);
    std::string text;
    for (int c; (c = std::fgetc(_file)) != EOF;) text.push_back(static_cast<char>(c));
    return text;
}

TEST(ExitSave, ProgressLeftUnwrittenAtExitIsToldAndFailsTheRun) {
    struct Case {
        bool diskFull;
        int exitCode;
        int expected;
    };
    // A successful save passes the run's own exit code through, 3 included; a failed one turns 0
    // into kNotSavedExitCode.
    for (const Case c : {Case{false, 0, 0}, Case{false, 3, 3}, Case{true, 0, kNotSavedExitCode}}) {
        SCOPED_TRACE(c.diskFull ? "disk full" : "disk fine");
        MemoryStore store;
        // Set before the value is stored, so the write fails from the start and Saved stays empty.
        store.SetWritesFail(c.diskFull);
        store.SetInt("Coins", 40);
        // Takes the place of the error output so the message can be read back.
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> errors(std::tmpfile(), &std::fclose);
        ASSERT_NE(errors, nullptr);
        EXPECT_EQ(SaveAtExit(store, c.exitCode, errors.get()), c.expected);
        EXPECT_EQ(Written(errors.get()), c.diskFull ? kNotSavedAtExit : "");
        EXPECT_EQ(store.Saved().size(), c.diskFull ? 0u : 1u);
    }
}

}  // namespace
}  // namespace hk
