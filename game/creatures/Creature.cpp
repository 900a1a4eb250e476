#include "game/creatures/Creature.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/GameManager.h"

namespace herd {

namespace {
constexpr const char* kUnknownRecordWarning = "Creature has no record in the game manager: ";
}  // namespace

void Creature::Start() {
    auto& records = GameManager::Instance().creatures;
    if (ID < 0 || static_cast<size_t>(ID) >= records.size()) {
        GetLog().Warning(kUnknownRecordWarning + Object().Name());
        return;
    }
    records[static_cast<size_t>(ID)].SaveData();
}

}  // namespace herd
