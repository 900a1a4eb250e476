#include "game/minigames/dance_battle/MenuDanceCollectionPopup.h"

#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"

namespace herd {

void MenuDanceCollectionPopup::OnBackButtonPressed() {
    AudioManager::Instance().PlayButtonClick();
    MenuManager::Instance().ClearToWorld(true);
}

}  // namespace herd
