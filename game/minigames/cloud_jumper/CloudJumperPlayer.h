// The self-playing tour's Cloud Jumper: it opens the minigame from the world view, climbs the level on
// screen to a win by looking at the clouds above the creature and pressing the jump buttons, and goes
// back to the world through the result panel. After a fall it goes home and tries again.
#pragma once

#include <string>

namespace herd {

class MinigameFinger;

class CloudJumperPlayer {
public:
    // Plays the current level until it is won, one touch a call, from wherever the game stands: the
    // world, the minigame select, a run or its result panel; a won run's panel is left for the world.
    // Says what it did or waits for. The finger hurries when the next look should come at once (a
    // creature on a crumbling cloud cannot wait).
    static std::string WinLevel(MinigameFinger& _finger);
};

}  // namespace herd
