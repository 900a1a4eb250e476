/*
 * Decides what one shop tile shows and whether it can be pressed, from the creature's record and
 * how far the tutorial has come. Init walks through the cases in order: owned, not sold for coins,
 * then for sale now or later. NameParents has to run before Init, because Init reads hasParents_
 * when it decides whether the parents' badge appears.
 */
#include "game/ui/PurchaseCreatures.h"

#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/creatures/Creature.h"
#include "game/ui/CreatureTilePictures.h"

namespace herd {

namespace {

void ShowBadge(const hk::Ref<hk::GameObject>& _badge, bool _shown) {
    if (_badge) _badge->SetActive(_shown);
}

}  // namespace

void PurchaseCreatures::Init(int _id) {
    const std::vector<CreatureData>& records = GameManager::Instance().creatures;
    // An id without a record leaves the tile exactly as it was.
    if (_id < 0 || static_cast<size_t>(_id) >= records.size()) return;
    const CreatureData& d = records[static_cast<size_t>(_id)];
    const auto setIcon = [this](const std::string& _picture) {
        if (icon) icon->picture = _picture;
    };
    const auto setInteractable = [this](bool _interactable) {
        if (creaturePurchaseBtn) creaturePurchaseBtn->SetInteractable(_interactable);
    };
    const auto showPrice = [this, &d] {
        if (priceTxt) priceTxt->text = std::to_string(d.purchasePrice);
    };

    // Hidden first in every case, so a tile shown again after its creature was bred loses the
    // parents' badge.
    ShowBadge(parents, false);
    if (d.purchased) {
        // Below the adult level the picture is left as it stands.
        if (d.currentLevel == static_cast<int>(Creature::Form::Adult)) setIcon(adult);
        ShowBadge(greenBtn, false);
        setInteractable(false);
        if (creaturePurchaseBtn) {
            // The colours are edited in a copy, so they take effect only once SetColors hands them
            // back.
            hk::Selectable::ColorBlock colors = creaturePurchaseBtn->Colors();
            colors.disabledColor = hk::Color{};
            creaturePurchaseBtn->SetColors(colors);
        }
        return;
    }
    setIcon(egg);
    if (d.unlockMethod != CreatureData::UnlockMethod::Coins) {
        ShowBadge(greenBtn, false);
        setInteractable(false);
        if (d.unlockMethod == CreatureData::UnlockMethod::Breed) ShowBadge(parents, hasParents_);
        return;
    }
    showPrice();
    // Bought before the tour reaches it, the tour's egg would leave the tour waiting for ever at the step
    // that asks for it, so it is only for sale from that step on.
    const bool tourOffersIt = _id == kTutorialCreature && GameData::TutorialStep() >= kTutorialOfferStep;
    // During the tour, creature 1 goes on sale at step 3, while creature 2 shows no price badge
    // until the tutorial is complete.
    if (GameData::CompleteTutorial() || tourOffersIt) {
        ShowBadge(greenBtn, true);
        setInteractable(true);
    } else {
        ShowBadge(greenBtn, false);
        setInteractable(false);
    }
}

void PurchaseCreatures::NameParents(const std::string& _a, const std::string& _b) {
    // Both pictures or neither: without both images hasParents_ stays false and Init keeps the
    // badge hidden.
    if (!parentA || !parentB) return;
    parentA->picture = _a;
    parentB->picture = _b;
    hasParents_ = true;
}

}  // namespace herd
