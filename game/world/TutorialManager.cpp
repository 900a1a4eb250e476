#include "game/world/TutorialManager.h"

#include "engine/core/Runtime.h"
#include "game/core/GameManager.h"

namespace herd {

int TutorialManager::Step() { return hk::Runtime::Active()->Platform().Store().GetInt(kStepKey); }

void TutorialManager::SetStep(int _step) {
    hk::Runtime::Active()->Platform().Store().SetInt(kStepKey, _step);
}

void TutorialManager::StepOne() {
    if (Step() != 0) return;
    GameManager& game = GameManager::Instance();
    if (!game.creatures.empty()) game.AddCreature(game.creatures.front());
    if (overworldTapFinger && !game.activeCreatures.empty() && game.activeCreatures.front()) {
        overworldTapFinger->SetWorldPosition(game.activeCreatures.front()->Object().WorldPosition());
        overworldTapFinger->SetActive(true);
    }
    SetStep(1);
}

}  // namespace herd
