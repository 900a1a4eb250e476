// The Dance Battle's pictures, painted in code. Each pad has three looks a child tells apart without
// words: unlit (a soft lilac square), lit for the rival (hot pink inside a spiky burst) and lit for the
// player (bright green inside round ripples), and red for a wrong press; an arrow on each shows its
// direction. Besides them: the gold star and the plain outline of one not earned yet, the medal, the confetti
// and the glowing spots the two dancers stand on, in their pads' colours.
#pragma once

#include <string>

#include "engine/core/PictureLibrary.h"
#include "game/minigames/dance_battle/DanceBattle.h"

namespace herd {

class DanceBattlePictures {
public:
    enum class PadLook { Unlit = 0, Rival = 1, Player = 2, Wrong = 3 };

    static constexpr const char* kStar = "DanceStar";
    static constexpr const char* kStarOutline = "DanceStarOutline";
    static constexpr const char* kMedal = "DanceMedal";
    static constexpr const char* kConfetti = "DanceConfetti";
    static constexpr const char* kRivalSpot = "DanceRivalSpot";
    static constexpr const char* kPlayerSpot = "DancePlayerSpot";
    static constexpr hk::Vec2 kPadSize{240.0f, 240.0f};
    static constexpr hk::Vec2 kIconSize{200.0f, 200.0f};
    static constexpr hk::Vec2 kConfettiSize{1400.0f, 700.0f};
    static constexpr hk::Vec2 kSpotSize{600.0f, 160.0f};

    // "DancePadRivalLeft" and the like.
    static std::string PadPicture(PadLook _look, DanceBattle::PadType _type);
    static void Register(hk::PictureLibrary& _pictures);
};

}  // namespace herd
