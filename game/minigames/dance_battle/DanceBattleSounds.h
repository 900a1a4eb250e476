// The Dance Battle's own sounds, made in code: each pad rings its own bright note when it lights up, for
// the rival's move and for the player's press alike, so a child hears a match as well as seeing it; a
// wrong press sounds a gentle "oops" instead.
#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "game/minigames/dance_battle/DanceBattle.h"

namespace herd {

class DanceBattleSounds {
public:
    // By PadType: notes of one pentatonic scale, so any run of steps sounds like a tune.
    static constexpr std::array<const char*, DanceBattle::kPadCount> kPadNoteNames{"G5", "C5", "D5", "E5"};

    static std::array<hk::ClipPtr, DanceBattle::kPadCount> PadNotes();
    // A wrong press: a soft, low "oops", two notes falling, quieter than the pads.
    static hk::ClipPtr Oops();
};

}  // namespace herd
