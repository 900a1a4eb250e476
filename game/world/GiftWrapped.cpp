#include "game/world/GiftWrapped.h"

#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/services/AudioManager.h"

namespace herd {

std::string GiftWrapped::UnpackedKey() const { return GameData::UnpackedKey(WrappedObject().Name()); }

void GiftWrapped::StartWrapping() {
    if (giftBox)
        if (auto* button = giftBox->GetComponent<hk::Button>())
            giftBoxClicked_ = button->onClick.Add([this] { UnPack(); });
    const std::string key = UnpackedKey();
    if (!GameData::HasKey(key))
        Pack();
    else if (GameData::GetInt(key) == 1)
        ShowUnpacked();
}

void GiftWrapped::Pack() {
    packed = true;
    if (giftBox) giftBox->SetActive(true);
    if (hk::GameObject* shown = Contents()) shown->SetActive(false);
}

void GiftWrapped::ShowUnpacked() {
    if (giftBox) giftBox->SetActive(false);
    if (hk::GameObject* shown = Contents()) shown->SetActive(true);
    packed = false;
}

void GiftWrapped::UnPack() {
    AudioManager::Instance().PlayPresentClaimed();
    ShowUnpacked();
    GameData::SetInt(UnpackedKey(), 1);
    OnUnpacked();
}

}  // namespace herd
