#include "game/minigames/dance_battle/MenuFormationCollectionPopup.h"

#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"

namespace herd {

void MenuFormationCollectionPopup::OnBackButtonPressed() {
    AudioManager::Instance().PlayButtonClick();
    MenuManager::Instance().ClearToWorld(true);
}

}  // namespace herd
