/*
 * Builds short clips from tones, note sequences, chords and noise and checks them by measurement
 * instead of sample by sample. Parts are chained onto a synth of a given length, and Build returns
 * the finished clip. Pitch is read from the number of sign changes, two for each cycle, and
 * loudness or silence from the largest absolute value in a stretch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Synth.h"

namespace hk {
namespace {

// Zero counts as positive, so 0.5, 0, -0.5 is one crossing. _to must not exceed the sample count.
int ZeroCrossings(const std::vector<float>& _s, size_t _from, size_t _to) {
    int crossings = 0;
    for (size_t i = _from + 1; i < _to; ++i)
        if ((_s[i - 1] < 0.0f) != (_s[i] < 0.0f)) ++crossings;
    return crossings;
}

// _to is exclusive and is cut off at the end of the samples; an empty stretch gives 0.
float Peak(const std::vector<float>& _s, size_t _from, size_t _to) {
    float peak = 0.0f;
    for (size_t i = _from; i < _to && i < _s.size(); ++i) peak = std::max(peak, std::fabs(_s[i]));
    return peak;
}

// A semitone is a factor of 2^(1/12): C4 lies nine below A4, so 440 * 2^(-9/12) = 261.626.
// Lower-case letters and two-digit octaves give 0.
TEST(Synth, NoteNamesGiveEqualTemperedPitchesAndNonsenseGivesNone) {
    const std::vector<std::pair<const char*, float>> cases{
        {"A4", 440.0f},    {"A5", 880.0f},   {"A3", 220.0f},  {"C4", 261.626f}, {"C#4", 277.183f},
        {"Bb3", 233.082f}, {"G7", 3135.96f}, {"C0", 16.352f}, {"H4", 0.0f},     {"A", 0.0f},
        {"C10", 0.0f},     {"Cx4", 0.0f},    {"", 0.0f},      {"c4", 0.0f}};
    for (const auto& [name, hz] : cases) EXPECT_NEAR(Pitch(name), hz, 0.01f) << name;
}

TEST(Synth, ToneSoundsAtItsPitchGlidesAndStartsAndEndsSilent) {
    const int rate = Synth::kSampleRate;
    ClipPtr steady = Synth("a", 1.0f).Tone(Pitch("A4"), 0.0f, 1.0f, Wave::Sine, {}, 0.8f).Build();
    ASSERT_EQ(steady->samples.size(), static_cast<size_t>(rate));
    // 440 cycles cross zero 880 times, with a little leeway for the ends.
    EXPECT_NEAR(ZeroCrossings(steady->samples, 0, steady->samples.size()), 880, 3);
    EXPECT_NEAR(steady->samples.front(), 0.0f, 1e-3);
    EXPECT_NEAR(steady->samples.back(), 0.0f, 1e-2);
    EXPECT_NEAR(Peak(steady->samples, 0, steady->samples.size()), 0.8f, 0.01f);

    // The last argument is the pitch the glide ends on, so it passes 400 Hz halfway.
    ClipPtr glide = Synth("up", 1.0f).Tone(200.0f, 0.0f, 1.0f, Wave::Sine, {}, 0.8f, 600.0f).Build();
    const size_t half = glide->samples.size() / 2;
    // Half a second averaging 300 Hz, then half a second averaging 500 Hz.
    EXPECT_NEAR(ZeroCrossings(glide->samples, 0, half), 300, 4);
    EXPECT_NEAR(ZeroCrossings(glide->samples, half, glide->samples.size()), 500, 4);
}

TEST(Synth, SequencesPlaceNotesAndRestsByBeatsAndLoopsWrapTheirTails) {
    float end = 0.0f;
    const Envelope quick{0.001f, 0.0f, 1.0f, 0.01f};
    // With beats of 0.1 s, C5 fills 0 to 0.1, the rest 0.1 to 0.2 and the two-beat E5 0.2 to 0.4,
    // which is the end reported.
    ClipPtr melody =
        Synth("m", 0.5f).Sequence("C5 - E5:2", 0.0f, 0.1f, Wave::Square, quick, 0.5f, &end).Build();
    EXPECT_NEAR(end, 0.4f, 1e-6);
    const auto at = [&](float _t) { return static_cast<size_t>(_t * Synth::kSampleRate); };
    EXPECT_GT(Peak(melody->samples, at(0.02f), at(0.08f)), 0.4f);
    EXPECT_EQ(Peak(melody->samples, at(0.1f), at(0.2f)), 0.0f);  // the rest
    EXPECT_GT(Peak(melody->samples, at(0.22f), at(0.38f)), 0.4f);
    EXPECT_EQ(Peak(melody->samples, at(0.4f), at(0.5f)), 0.0f);

    // The tone runs from 0.9 to 1.2 s in a clip of 1 s. Looping brings the last 0.2 s round to the
    // start; without it they are cut off.
    for (bool loop : {false, true}) {
        ClipPtr clip = Synth("tail", 1.0f, loop).Tone(440.0f, 0.9f, 0.3f, Wave::Square, quick, 0.5f).Build();
        EXPECT_EQ(Peak(clip->samples, at(0.02f), at(0.18f)) > 0.4f, loop) << "loop " << loop;
    }
}

TEST(Synth, LoudPartsAreTurnedDownToFullScale) {
    // Four equal notes at 0.9 would add up to 3.6.
    ClipPtr clip =
        Synth("loud", 0.2f).Chord({"C4", "C4", "C4", "C4"}, 0.0f, 0.2f, Wave::Square, {}, 0.9f).Build();
    EXPECT_NEAR(Peak(clip->samples, 0, clip->samples.size()), 1.0f, 1e-6);
    ClipPtr noise = Synth("hiss", 0.2f).Noise(0.0f, 0.2f, {}, 0.5f, 0.9f).Build();
    EXPECT_GT(Peak(noise->samples, 0, noise->samples.size()), 0.05f);
    EXPECT_LE(Peak(noise->samples, 0, noise->samples.size()), 1.0f);
}

}  // namespace
}  // namespace hk
