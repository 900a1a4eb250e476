// Every sound of the game, made in code once and shared: the short effects, the play objects' loops and
// the world's theme (each minigame adds its own) (friendly, short, in major keys, each looping seamlessly).
#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace herd {

struct GameSounds {
    hk::ClipPtr buttonClick, jump, presentClaim, cloudJumpEnd, angry, locked;
    hk::ClipPtr eating, pickedUp1, pickedUp2, happy, hatched, sleep;
    hk::ClipPtr bathLoop, bedLoop, swingLoop;
    hk::ClipPtr mainTheme;  // each minigame makes its own theme
    // The game's envelopes, shared with the minigames' themes.
    static constexpr hk::Envelope kPluck{0.005f, 0.08f, 0.35f, 0.08f};
    static constexpr hk::Envelope kBlip{0.002f, 0.02f, 0.5f, 0.02f};
    static constexpr hk::Envelope kBell{0.002f, 0.3f, 0.0f, 0.1f};
    static constexpr hk::Envelope kSoft{0.03f, 0.1f, 0.7f, 0.15f};
    static constexpr hk::Envelope kPad{0.3f, 0.2f, 0.8f, 0.4f};
    static constexpr hk::Envelope kSwell{0.4f, 0.0f, 1.0f, 0.5f};
    // The rainbow piano's keys, C5 to B5 at their true pitches.
    static constexpr std::array<const char*, 7> kPianoNoteNames{"C5", "D5", "E5", "F5", "G5", "A5", "B5"};
    std::array<hk::ClipPtr, 7> pianoNotes;

    // Built on first use (a few tens of milliseconds), then never changed.
    static const GameSounds& Get();
};

}  // namespace herd
