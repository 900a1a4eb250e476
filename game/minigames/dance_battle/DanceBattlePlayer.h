// The self-playing tour's Dance Battle: it opens the battle from the world view as a child does, watches
// the rival's lit pad and presses the same one, and plays a level again until it is won with every star.
#pragma once

#include <string>

namespace herd {

class MinigameFinger;

class DanceBattlePlayer {
public:
    // One touch towards _level won with every star, from the world, the minigame select, the level
    // select, a run or its result; says what it did or waits for.
    static std::string Win(MinigameFinger& _finger, int _level);
    // One touch towards the world from the battle's menus.
    static std::string Leave(MinigameFinger& _finger);
};

}  // namespace herd
