/*
 * Keeps the world's panel in step with the game and turns its buttons into menu changes. Start
 * subscribes to the game manager's events, which move the coin counter and the food while play
 * goes on; Show reads the herd, the tutorial step and the coins afresh, so the panel appears
 * already correct.
 */
#include "game/ui/MenuWorldView.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/ads/VideoRewardHelper.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/creatures/BabyCreature.h"
#include "game/creatures/Herd.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"

namespace herd {

void MenuWorldView::Start() {
    Connect(minigamesBtn, &MenuWorldView::MinigamesOnClick);
    Connect(creatureCollectionBtn, &MenuWorldView::CreatureCollectionOnClick);
    Connect(mainMenuBtn, &MenuWorldView::MainMenuOnClick);
    Connect(coinsBtn, &MenuWorldView::CoinsOnClick);
    // A menu scene without the world has no coins or creatures to follow.
    GameManager* game = GetRuntime().Managers().Find<GameManager>();
    // The buttons are connected above, so they answer even then.
    if (!game) return;
    // The handlers capture this, so their subscriptions are held in heard_, with the view.
    heard_.push_back(game->coinsChanged.Add([this](int _coins) { UpdateCoins(_coins); }));
    // A baby tapped after the bottle is fed as if the bottle had been dragged onto it.
    heard_.push_back(game->babyTapped.Add([this](BabyCreature& _baby) {
        if (babyFood) babyFood->FeedByTap(_baby.Object());
    }));
    // The bottle comes out as an egg hatches; the adults' food as a baby grows up, and the bottle goes
    // with the last baby.
    heard_.push_back(game->hatched.Add([this](int) { ShowFood(Food::FoodType::Baby, true); }));
    heard_.push_back(game->grewUp.Add([this](int) {
        ShowFood(Food::FoodType::Adult, true);
        // The herd is asked because others may still be small: with two babies, the first to grow
        // up leaves the bottle out and the second takes it away.
        if (!Herd::Instance().CheckForCreatureType(Creature::Form::Baby))
            ShowFood(Food::FoodType::Baby, false);
    }));
}

void MenuWorldView::Show() {
    // Food appears once there is someone to eat it; it is never taken away again here.
    const GameManager& game = GameManager::Instance();
    const Herd& herd = Herd::Instance();
    if (adultFood && herd.CheckForCreatureType(Creature::Form::Adult)) adultFood->Object().SetActive(true);
    if (babyFood && herd.CheckForCreatureType(Creature::Form::Baby)) babyFood->Object().SetActive(true);
    const int step = GameData::TutorialStep();
    // Strictly after the step: the shop first shows at step 2 and the minigames at step 7, or at
    // any step once the tutorial is complete.
    if (creatureCollectionBtn) creatureCollectionBtn->Object().SetActive(step > kShopAfterStep);
    if (minigamesBtn)
        minigamesBtn->Object().SetActive(GameData::CompleteTutorial() || step > kMinigamesAfterStep);
    UpdateCoins(game.coins);
    IMenu::Show();
}

void MenuWorldView::ShowFood(Food::FoodType _type, bool _shown) {
    // Any type but Baby means the adults' food.
    const hk::Ref<Food>& food = _type == Food::FoodType::Baby ? babyFood : adultFood;
    if (food) food->Object().SetActive(_shown);
}

void MenuWorldView::UpdateCoins(int _coins) {
    if (coinsTxt) coinsTxt->text = std::to_string(_coins);
}

void MenuWorldView::MinigamesOnClick() {
    AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kMinigamePressed);
    AudioManager::Instance().PlayButtonClick();
    MenuManager& menus = MenuManager::Instance();
    // Overlaid, not pushed, so the world view stays visible beneath the choice.
    menus.OverlayMenu(menus.miniGameSelectMenu.Get());
}

void MenuWorldView::CreatureCollectionOnClick() {
    AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kCharacterPressed);
    AudioManager::Instance().PlayButtonClick();
    MenuManager::Instance().DisplayCreatureCollection();
    // Raised last, so listeners run after the shop has been asked to open.
    shopOpened.Raise();
}

void MenuWorldView::MainMenuOnClick() {
    AudioManager::Instance().PlayButtonClick();
    MenuManager::Instance().ClearToMainMenu(true);
}

void MenuWorldView::OnBackButtonPressed() { MainMenuOnClick(); }

void MenuWorldView::CoinsOnClick() {
    AudioManager::Instance().PlayButtonClick();
    // Show only queues the question and returns; the answer comes later through the callback,
    // which captures nothing of this view.
    MessageBox::Instance().Show(
        kWatchAdTitle, kWatchAdMessage, MsgBoxType::YesNoAd,
        [](MsgBoxResponse _answer) {
            if (_answer != MsgBoxResponse::Yes) return;
            AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kWatchAdCoins);
            // The message promises 30 coins in its own text, so change it together with this
            // reward type.
            VideoRewardHelper::Instance().WatchVideo(VideoRewardHelper::RewardType::coins30);
        },
        MessageBoxPictures::kCoinsOffer);
}

}  // namespace herd
