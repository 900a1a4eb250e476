/*
 * Two tables drive the checks. The reading test holds both readers to a written-out expected
 * value, so they cannot pass by sharing a mistake, while the writing test compares the two writers
 * with each other and then reads the text back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "engine/platform/FloatText.h"

namespace hk {
namespace {

// The browser build reads and writes stored floats through the checked C-library pair: on every case it
// must agree with from_chars and to_chars, which the desktop build uses.
TEST(FloatText, TheCheckedPairReadsWhatFromCharsReads) {
    // An empty optional means the text is refused. The whole text must be a number: "1 " and "5-"
    // fail despite their valid start, and "1e99" fails because it exceeds the float range.
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"0", 0.0f},
        {"-1.5", -1.5f},
        {"12.25", 12.25f},
        {".5", 0.5f},
        {"3.", 3.0f},
        {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},
        {"-0.1", -0.1f},
        {"0.3333333", 0.3333333f},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
        {"1,5", std::nullopt},
        {"--1", std::nullopt},
        {"1e99", std::nullopt},
        {"\t2", std::nullopt},
        {"5-", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadFloat(c.text), c.value);
        EXPECT_EQ(ReadFloatChecked(c.text), c.value);
    }
}

TEST(FloatText, TheCheckedPairWritesWhatToCharsWrites) {
    // 16777217 is 2^24 + 1, which a float cannot hold, so the value written is 16777216.
    const float cases[] = {0.0f,
                           1.0f,
                           -2.5f,
                           0.1f,
                           -0.1f,
                           1.0f / 3.0f,
                           12.345f,
                           100.0f,
                           1e-7f,
                           3e9f,
                           123456789.0f,
                           16777217.0f,
                           -7.75e-3f,
                           std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::min()};
    for (const float value : cases) {
        SCOPED_TRACE(value);
        const std::string written = WriteFloat(value);
        EXPECT_EQ(WriteFloatChecked(value), written);
        // Equality is exact, so the text needs enough digits to restore the same float, as for
        // 1/3; a refused text fails too.
        EXPECT_EQ(ReadFloatChecked(written), value);
    }
}

}  // namespace
}  // namespace hk
