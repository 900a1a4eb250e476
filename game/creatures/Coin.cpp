#include "game/creatures/Coin.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"

namespace herd {

void Coin::Start() {
    button = Object().GetComponent<hk::Button>();
    if (button) clicked_ = button->onClick.Add([this] { OnClick(); });
}

void Coin::OnClick() {
    // Two fingers on one coin in the same frame must not pay twice.
    if (Object().DestroyQueued()) return;
    AudioManager::Instance().PlayButtonClick();
    AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kCoinPickedUp);
    GameManager::Instance().AddCoins(1);
    GetRuntime().Destroy(Object());
}

}  // namespace herd
