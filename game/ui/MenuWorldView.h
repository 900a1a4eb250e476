// The heads-up panel over the play world: the coins (tap them to watch an advert for more), the food to
// drag to the creatures, the creature shop, the minigames and the way home to the main menu. The shop
// and the minigames appear as the tutorial reaches them.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/creatures/Food.h"
#include "game/ui/IMenu.h"

namespace herd {

class MenuWorldView : public IMenu {
public:
    static constexpr const char* kWatchAdTitle = "Watch Ad";
    static constexpr const char* kWatchAdMessage = "Watch an advert to gain 30 Coins!";
    // The shop button shows after this tutorial step, the minigames button after the second one.
    static constexpr int kShopAfterStep = 1;
    static constexpr int kMinigamesAfterStep = 6;

    // Set on the scene.
    hk::Ref<hk::Button> minigamesBtn, creatureCollectionBtn, mainMenuBtn, coinsBtn;
    hk::Ref<Food> babyFood, adultFood;
    hk::Ref<hk::Text> coinsTxt;
    // The shop button was pressed and the shop opened.
    hk::Event<> shopOpened;

    void Show() override;
    // The back key goes home to the main menu, as the home button does.
    void OnBackButtonPressed() override;
    // Shows _coins on the counter; the view follows the game manager's coins by itself.
    void UpdateCoins(int _coins);
    // Shows or hides a food item; the view does so itself as eggs hatch and babies grow up.
    void ShowFood(Food::FoodType _type, bool _shown);

    void MinigamesOnClick();
    void CreatureCollectionOnClick();
    void MainMenuOnClick();
    // Offers an advert for coins; only a yes asks for it.
    void CoinsOnClick();

protected:
    void Start() override;

private:
    std::vector<hk::Subscription> heard_;
};

}  // namespace herd
