// A saved game written into a store under the game's own keys before the game starts, so a test says in a
// line what the player has: SavedGame(store).TutorialDone().Own(0, Creature::Form::Adult, {300, 0}).Coins(5).
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/CreatureData.h"
#include "game/core/GameData.h"
#include "game/creatures/Creature.h"
#include "game/world/TutorialManager.h"

namespace herd::test {

class SavedGame {
public:
    explicit SavedGame(hk::PreferenceStore& _store) : store_(_store) {}

    // The player owns creature _id in _form, standing at _at on the floor.
    SavedGame& Own(int _id, Creature::Form _form, hk::Vec2 _at = {}) {
        CreatureData record;
        record.ID = _id;
        store_.SetInt(record.LevelKey(), static_cast<int>(_form));
        store_.SetInt(record.PurchasedKey(), 1);
        store_.SetString(record.PositionKey(), CreatureData::FormatPosition(_at));
        return *this;
    }
    SavedGame& Coins(int _coins) {
        store_.SetInt(GameData::kCoinsKey, _coins);
        return *this;
    }
    // How far the tour of the world has gone.
    SavedGame& TourStep(int _step) {
        store_.SetInt(TutorialManager::kStepKey, _step);
        return *this;
    }
    // Past the tutorial's start (so no first egg is given).
    SavedGame& TutorialDone() {
        store_.SetInt(GameData::kCompleteTutorialKey, 1);
        return *this;
    }
    // The age question answered.
    SavedGame& AgePicked() {
        store_.SetInt(GameData::kHasPickedAgeKey, 1);
        return *this;
    }
    // A play object (by its scene name, "Bath") or the breeding machine unlocked.
    SavedGame& Unlocked(const std::string& _object) {
        store_.SetInt(_object == kBreedingMachine ? GameData::kBreedingMachineUnlockedKey
                                                  : GameData::InteractableObjectUnlockedKey(_object),
                      1);
        return *this;
    }
    // Its gift box opened for good.
    SavedGame& Unpacked(const std::string& _object) {
        store_.SetInt(GameData::UnpackedKey(_object), 1);
        return *this;
    }

    static constexpr const char* kBreedingMachine = "BreedingMachine";

private:
    hk::PreferenceStore& store_;
};

}  // namespace herd::test
