// Lays out the grown-ups' corner: a card over the dimmed main menu with its title and cross, a row for
// the player's age with steps down and up, one for personalised adverts, one for the music and sound
// switches, one for Cloud Jumper's gentle setting, and a line saying every change is kept at once.
#pragma once

#include "game/ui/MenuGrownUps.h"

namespace herd {

class GrownUpsLayout {
public:
    static constexpr const char* kTitle = "For grown-ups";
    static constexpr const char* kAgeLabel = "Player's age";
    static constexpr const char* kConsentLabel = "Personalised adverts";
    static constexpr const char* kChildNote = "Never below 13";
    static constexpr const char* kSoundLabel = "Music and sounds";
    static constexpr const char* kGentleLabel = "Gentle Cloud Jumper";
    static constexpr const char* kKeptText = "Every change is kept at once.";
    static constexpr const char* kDownText = "-";
    static constexpr const char* kUpText = "+";

    static void Build(MenuGrownUps& _menu);
};

}  // namespace herd
