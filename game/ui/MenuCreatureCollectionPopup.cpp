/*
 * Turns taps on the shop's tiles into purchases, with one number serving as tile index, creature
 * record index and the id raised in the bought event. Start wires the tiles, Show refreshes them
 * from the game manager's records on each opening, and PurchaseOnClick checks the price before it
 * changes anything, then redraws just the bought tile. NameParents stands apart from that path and
 * gives tiles the adult pictures of a breeding pair.
 */
#include "game/ui/MenuCreatureCollectionPopup.h"

#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/creatures/Herd.h"
#include "game/services/AudioManager.h"
#include "game/ui/CreatureTilePictures.h"
#include "game/ui/LockedTap.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"

namespace herd {

void MenuCreatureCollectionPopup::Start() {
    // The base call wires the close button and the tab row; without it neither would answer a tap.
    MenuCollectionTab::Start();
    for (size_t i = 0; i < creaturePurchaseBtns.size(); ++i) {
        const hk::Ref<MultiImageButton>& button = creaturePurchaseBtns[i].creaturePurchaseBtn;
        Connect(button, [this, id = static_cast<int>(i)] { PurchaseOnClick(id); });
        // A greyed egg (not for sale yet, or bred only) answers a tap as locked; an owned creature's tile
        // cannot be pressed either, but nothing about it is locked.
        if (button)
            LockedTap::On(button->Object(), [button, i] {
                // Looked up at each tap, so the answer takes in a purchase made since wiring.
                const std::vector<CreatureData>& records = GameManager::Instance().creatures;
                return button && !button->Interactable() && i < records.size() && !records[i].purchased;
            });
    }
}

void MenuCreatureCollectionPopup::Show() {
    // A creature without a tile is not offered.
    const size_t count = std::min(GameManager::Instance().creatures.size(), creaturePurchaseBtns.size());
    for (size_t id = 0; id < count; ++id) creaturePurchaseBtns[id].Init(static_cast<int>(id));
    IMenu::Show();
}

void MenuCreatureCollectionPopup::PurchaseOnClick(int _id) {
    AudioManager::Instance().PlayButtonClick();
    GameManager& game = GameManager::Instance();
    // An id outside the records ends here, after the click sound but before any coin moves.
    if (_id < 0 || static_cast<size_t>(_id) >= game.creatures.size()) return;
    CreatureData& record = game.creatures[static_cast<size_t>(_id)];
    if (!CanAfford(record.purchasePrice)) {
        MessageBox::Instance().Show(kCantAffordTitle, kCantAffordMessage, MsgBoxType::Okay, {},
                                    MessageBoxPictures::kCantAfford);
        return;
    }
    // The new egg, its price and the tour's step are one change to the saved game.
    const auto together = GameData::Together();
    Herd::Instance().AddCreature(record);
    game.RemoveCoins(record.purchasePrice);
    // There can be more records than tiles, and a creature without a tile has nothing to redraw.
    if (static_cast<size_t>(_id) < creaturePurchaseBtns.size())
        creaturePurchaseBtns[static_cast<size_t>(_id)].Init(_id);
    // Raised after the egg is added and the coins are taken, so a listener sees the finished
    // purchase.
    game.bought.Raise(_id);
}

void MenuCreatureCollectionPopup::FormationOnClick() { MenuManager::Instance().DisplayFormationCollection(); }
void MenuCreatureCollectionPopup::DanceOnClick() { MenuManager::Instance().DisplayDanceCollection(); }

void MenuCreatureCollectionPopup::NameParents(std::span<const BreedingPairs> _pairs,
                                              std::span<const CreatureData> _creatures) {
    // A kind outside the creatures gives an empty name instead of a read past the span.
    const auto adult = [&_creatures](int _kind) {
        return _kind >= 0 && static_cast<size_t>(_kind) < _creatures.size()
                   ? CreatureTilePictures::AdultPicture(_creatures[static_cast<size_t>(_kind)].skinName)
                   : std::string();
    };
    for (const BreedingPairs& pair : _pairs)
        if (pair.eggType >= 0 && static_cast<size_t>(pair.eggType) < creaturePurchaseBtns.size())
            creaturePurchaseBtns[static_cast<size_t>(pair.eggType)].NameParents(adult(pair.creatureA),
                                                                                adult(pair.creatureB));
}

bool MenuCreatureCollectionPopup::CanAfford(int _price) const {
    // The exact price is enough: 100 coins buy an egg at 100, while 99 bring up the message.
    return GameManager::Instance().coins >= _price;
}

}  // namespace herd
