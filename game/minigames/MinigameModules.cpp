#include <algorithm>
#include <cassert>
#include <vector>

#include "game/minigames/MinigameModule.h"
#include "game/minigames/cloud_jumper/CloudJumperModule.h"
#include "game/minigames/dance_battle/DanceBattleModule.h"

namespace herd {

namespace {

// One line a minigame, in the order of GameManager::MiniGames.
std::vector<const MinigameModule*>& List() {
    static std::vector<const MinigameModule*> modules{
        &CloudJumperModule::Get(),
        &DanceBattleModule::Get(),
    };
    return modules;
}

}  // namespace

std::span<const MinigameModule* const> MinigameModules::All() { return List(); }

const MinigameModule& MinigameModules::Of(GameManager::MiniGames _kind) {
    const auto index = static_cast<size_t>(_kind);
    assert(index < List().size() && "a minigame kind without a module");
    return *List()[index];
}

MinigameModules::Added MinigameModules::Add(const MinigameModule& _module) {
    List().push_back(&_module);
    return Added(KindAt(List().size() - 1));
}

MinigameModules::Added::~Added() {
    // Added ones go in the reverse order they came: the kinds of those still added stay as they were.
    assert(static_cast<size_t>(kind) + 1 == List().size() && "added minigames removed out of order");
    List().pop_back();
}

}  // namespace herd
