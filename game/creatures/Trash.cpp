/*
 * Turns a tap on a piece of trash into a coin at the same spot, taking the trash off the game
 * manager's list before destroying it.
 */
#include "game/creatures/Trash.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"

namespace herd {

void Trash::Start() {
    button = Object().GetComponent<hk::Button>();
    if (button) clicked_ = button->onClick.Add([this] { OnClick(); });
}

void Trash::OnClick() {
    // Two fingers on one bag in the same frame: it is already on its way to becoming a coin.
    if (Object().DestroyQueued()) return;
    AudioManager::Instance().PlayButtonClick();
    AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kRubbishPickedUp);
    GameManager& game = GameManager::Instance();
    std::erase_if(game.activeTrash,
                  [this](const hk::Ref<hk::GameObject>& _t) { return _t.Get() == &Object(); });
    // Without a coin template the trash simply disappears.
    if (coin) {
        // Copied by value for the setup callback. It is a local position, so it marks the same
        // place only under a parent that shares the trash's coordinates.
        const hk::Vec2 spot = Object().LocalPosition();
        hk::GameObject* floor = game.floor ? game.floor.Get() : Object().Parent();
        GetRuntime().Instantiate(coin, floor, [spot](hk::GameObject& _coin) {
            _coin.SetLocalPosition(spot);
            _coin.SetLocalScale({1.0f, 1.0f});
        });
    }
    GetRuntime().Destroy(Object());
}

}  // namespace herd
