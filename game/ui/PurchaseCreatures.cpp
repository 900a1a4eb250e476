#include "game/ui/PurchaseCreatures.h"

#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/creatures/Creature.h"
#include "game/ui/CreatureTilePictures.h"
#include "game/world/BreedingMachine.h"

namespace herd {

namespace {

void ShowBadge(const hk::Ref<hk::GameObject>& _badge, bool _shown) {
    if (_badge) _badge->SetActive(_shown);
}

}  // namespace

void PurchaseCreatures::Init(int _id) {
    const std::vector<CreatureData>& records = GameManager::Instance().creatures;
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

    ShowBadge(parents, false);
    if (d.purchased) {
        if (d.currentLevel == static_cast<int>(Creature::Form::Adult)) setIcon(adult);
        ShowBadge(greenBtn, false);
        setInteractable(false);
        if (creaturePurchaseBtn) {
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
        if (d.unlockMethod == CreatureData::UnlockMethod::Breed) ShowParents(_id);
        return;
    }
    showPrice();
    // Bought before the tour reaches it, the tour's egg would leave the tour waiting for ever at the step
    // that asks for it, so it is only for sale from that step on.
    const bool tourOffersIt = _id == kTutorialCreature && GameData::TutorialStep() >= kTutorialOfferStep;
    if (GameData::CompleteTutorial() || tourOffersIt) {
        ShowBadge(greenBtn, true);
        setInteractable(true);
    } else {
        ShowBadge(greenBtn, false);
        setInteractable(false);
    }
}

void PurchaseCreatures::ShowParents(int _id) {
    const GameManager& game = GameManager::Instance();
    const BreedingMachine* machine = game.breedingMachine.Get();
    if (!machine || !parents || !parentA || !parentB) return;
    const auto adult = [&game](int _kind) {
        return _kind >= 0 && static_cast<size_t>(_kind) < game.creatures.size()
                   ? CreatureTilePictures::AdultPicture(game.creatures[static_cast<size_t>(_kind)].skinName)
                   : std::string();
    };
    for (const BreedingPairs& pair : machine->breedingPairs) {
        if (pair.eggType != _id) continue;
        parentA->picture = adult(pair.creatureA);
        parentB->picture = adult(pair.creatureB);
        ShowBadge(parents, true);
        return;
    }
}

}  // namespace herd
