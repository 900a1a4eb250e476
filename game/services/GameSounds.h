// Every sound of the game, made in code once and shared: the short effects, the play objects' loops and
// the three music themes (friendly, short, in major keys, each looping seamlessly).
#pragma once

#include <array>

#include "engine/audio/AudioClip.h"

namespace herd {

struct GameSounds {
    hk::ClipPtr buttonClick, jump, presentClaim, cloudJumpEnd, angry, locked;
    hk::ClipPtr eating, pickedUp1, pickedUp2, happy, hatched, sleep;
    hk::ClipPtr bathLoop, bedLoop, swingLoop;
    hk::ClipPtr mainTheme, danceBattleTheme, cloudJumpTheme;
    // The rainbow piano's keys, C5 to B5 at their true pitches.
    static constexpr std::array<const char*, 7> kPianoNoteNames{"C5", "D5", "E5", "F5", "G5", "A5", "B5"};
    std::array<hk::ClipPtr, 7> pianoNotes;

    // Built on first use (a few tens of milliseconds), then never changed.
    static const GameSounds& Get();
};

}  // namespace herd
