/*
 * Puts the saved world back when the scene starts, and opens play objects and the breeding
 * machine. Start reads the saved flags and goes through the same two unlock functions that open
 * something for the first time, so a restored object is activated, packed and saved again. What
 * tells the two apart is the flag in the save: it is already set for a restored object, and then
 * playObjectUnlocked stays silent. The save knows objects by name, while callers pass a position
 * in the game manager's list.
 */
#include "game/world/WorldProgress.h"

#include <string>

#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/creatures/Herd.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"
#include "game/world/BreedingMachine.h"
#include "game/world/InteractableObject.h"
#include "game/world/TutorialManager.h"

namespace herd {

void WorldProgress::Start() {
    GameManager& game = GameManager::Instance();
    Herd::Instance().PlaceSaved();

    for (size_t n = 0; n < game.interactableObjects.size(); ++n) {
        // Empty entries are passed over without being removed, so n remains the position that
        // UnlockInteractableObject expects.
        if (!game.interactableObjects[n]) continue;
        const std::string& name = game.interactableObjects[n]->Object().Name();
        if (GameData::HasKey(GameData::InteractableObjectUnlockedKey(name)) &&
            GameData::GetInteractableObjectUnlocked(name))
            UnlockInteractableObject(static_cast<int>(n));
    }

    if (GameData::HasKey(GameData::kBreedingMachineUnlockedKey) && GameData::BreedingMachineUnlocked())
        UnlockBreedingMachine();

    if (!GameData::CompleteTutorial()) TutorialManager::Instance().StepOne();

    if (!GameData::HasPickedAge()) {
        if (game.agePage) game.agePage->SetActive(true);
        AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kAgeSelectActivated);
    }

    AudioManager::Instance().MuteSFX(GameData::SFXMuted());
    AudioManager::Instance().MuteMusic(GameData::MusicMuted());
}

void WorldProgress::UnlockInteractableObject(int _objNo) {
    GameManager& game = GameManager::Instance();
    // A position outside the list, or an empty entry, returns before anything is logged or saved.
    if (_objNo < 0 || static_cast<size_t>(_objNo) >= game.interactableObjects.size()) return;
    InteractableObject* obj = game.interactableObjects[static_cast<size_t>(_objNo)].Get();
    if (!obj) return;
    obj->Object().SetActive(true);
    obj->Pack();
    const std::string name = obj->Object().Name();
    // Read before the flag is set below; afterwards it would be false for a first unlock too, and
    // the event would not be raised.
    const bool fresh = !GameData::GetInteractableObjectUnlocked(name);
    AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kInteractableUnlocked, name, 1);
    GameData::SetInteractableObjectUnlocked(name, true);
    if (fresh) game.playObjectUnlocked.Raise(obj->Object());
}

void WorldProgress::UnlockBreedingMachine() {
    if (BreedingMachine* machine = GameManager::Instance().breedingMachine.Get()) {
        machine->Object().SetActive(true);
        machine->Pack();
    }
    // Saved even when the scene holds no machine to show.
    GameData::SetBreedingMachineUnlocked(true);
}

}  // namespace herd
