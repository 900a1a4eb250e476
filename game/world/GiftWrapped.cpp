/*
 * Shows either the gift box or its contents, with packed and a GameData key kept in step.
 * StartWrapping subscribes to the box's button and restores the saved state; a tap then runs
 * UnPack, which swaps the two, saves 1 and calls OnUnpacked last, so that hook already finds the
 * key saved.
 */
#include "game/world/GiftWrapped.h"

#include <cassert>

#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/services/AudioManager.h"
#include "game/ui/LockedTap.h"

namespace herd {

std::string GiftWrapped::UnpackedKey() const { return GameData::UnpackedKey(WrappedObject().Name()); }

void GiftWrapped::StartWrapping() {
    assert(giftBox && "a wrapped thing needs its giftBox");
    assert(Contents() && "a wrapped thing needs the object it shows once unpacked");
    if (auto* button = giftBox->GetComponent<hk::Button>())
        giftBoxClicked_ = button->onClick.Add([this] { UnPack(); });
    const std::string key = UnpackedKey();
    // A key saved with a value other than 1 leaves packed and both objects as they were.
    if (!GameData::HasKey(key))
        Pack();
    else if (GameData::GetInt(key) == 1)
        ShowUnpacked();
}

void GiftWrapped::Pack() {
    packed = true;
    giftBox->SetActive(true);
    Contents()->SetActive(false);
}

void GiftWrapped::ShowUnpacked() {
    giftBox->SetActive(false);
    Contents()->SetActive(true);
    packed = false;
}

void GiftWrapped::AnswerLocked() {
    if (LockedTap* answer = giftBox->GetComponent<LockedTap>()) answer->Answer();
}

void GiftWrapped::UnPack() {
    AudioManager::Instance().PlayPresentClaimed();
    ShowUnpacked();
    GameData::SetInt(UnpackedKey(), 1);
    OnUnpacked();
}

}  // namespace herd
