// The guided tour of a new player's first hours. Other parts of the game call a step operation at the
// moment that advances the tour; each step checks the saved step number before it moves it on.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace herd {

class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr const char* kStepKey = "TutorialStep";
    // Step two gives this many coins, enough to buy creature kind 1.
    static constexpr int kStepTwoCoins = 15;

    // The pointing fingers, set on the scene.
    hk::Ref<hk::GameObject> overworldTapFinger;
    hk::Ref<hk::GameObject> creatureSelectButtonTapFinger;
    hk::Ref<hk::GameObject> minigameSelectButtonTapFinger;
    hk::Ref<hk::GameObject> creatureSelectTapFinger;
    hk::Ref<hk::GameObject> minigameTapFinger;
    hk::Ref<hk::GameObject> danceBattleTapFinger;

    // The saved step number; it stays 7 once the tour is complete.
    static int Step();
    static void SetStep(int _step);

    // A fresh player is given the first egg, with a finger pointing at it.
    void StepOne();
};

}  // namespace herd
