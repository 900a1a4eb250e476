// What the player has opened in the world (the play objects and the breeding machine, each arriving as a
// wrapped present), and the world put back as the saved progress left it when the main scene starts: the
// creatures, what was unlocked, the tour's first step, the age page and the sound switches. It lives on
// the game manager's object, after the herd.
#pragma once

#include "game/core/Singleton.h"

namespace herd {

class WorldProgress : public Singleton<WorldProgress> {
public:
    // Shows play object _objNo (the bath at 0, the bed at 1) wrapped as a present and saves it as unlocked.
    void UnlockInteractableObject(int _objNo);
    // Shows the breeding machine wrapped as a present and saves it as unlocked.
    void UnlockBreedingMachine();

protected:
    void Start() override;
};

}  // namespace herd
