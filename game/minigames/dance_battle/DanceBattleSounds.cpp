/*
 * Synthesises the clips afresh at each call, so a caller keeps the result rather than asking again
 * for every press.
 */
#include "game/minigames/dance_battle/DanceBattleSounds.h"

#include <string>

#include "engine/audio/Synth.h"

namespace herd {

std::array<hk::ClipPtr, DanceBattle::kPadCount> DanceBattleSounds::PadNotes() {
    // A quick chime: a plucked note with a soft octave shimmer.
    constexpr hk::Envelope kChime{0.003f, 0.18f, 0.2f, 0.15f};
    constexpr hk::Envelope kShimmer{0.002f, 0.25f, 0.0f, 0.1f};
    std::array<hk::ClipPtr, DanceBattle::kPadCount> notes;
    // Clip i belongs to the pad whose PadType value is i: index 0 gives "dancePadG5", with the
    // shimmer at twice G5's frequency, an octave up.
    for (size_t i = 0; i < notes.size(); ++i) {
        const float pitch = hk::Pitch(kPadNoteNames[i]);
        notes[i] = hk::Synth(std::string("dancePad") + kPadNoteNames[i], 0.45f)
                       .Tone(pitch, 0.0f, 0.45f, hk::Wave::Triangle, kChime, 0.45f)
                       .Tone(pitch * 2.0f, 0.0f, 0.3f, hk::Wave::Sine, kShimmer, 0.12f)
                       .Build();
    }
    return notes;
}

hk::ClipPtr DanceBattleSounds::Oops() {
    constexpr hk::Envelope kSoft{0.02f, 0.1f, 0.6f, 0.12f};
    // The second note starts at 0.2 as the first ends, and its 0.3 fills the 0.5 clip.
    return hk::Synth("danceOops", 0.5f)
        .Tone(hk::Pitch("A4"), 0.0f, 0.2f, hk::Wave::Sine, kSoft, 0.3f)
        .Tone(hk::Pitch("E4"), 0.2f, 0.3f, hk::Wave::Sine, kSoft, 0.3f)
        .Build();
}

}  // namespace herd
