#include "game/ui/MenuManager.h"

#include <cassert>

#include "engine/core/Runtime.h"
#include "game/ads/PWConsentForm.h"
#include "game/ads/ParentalGate.h"
#include "game/ads/VideoRewardHelper.h"
#include "game/core/GameManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuGrownUps.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"

namespace herd {

IMenu* MenuManager::CurrentMenu() const { return menuStack_.empty() ? nullptr : menuStack_.back().Get(); }

void MenuManager::Start() {
    ExpectWired();
    ClearToMainMenu(true);
    // A menu scene without the world has no minigame to come back from.
    if (GameManager* game = GetRuntime().Managers().Find<GameManager>())
        backInWorld_ = game->returnedToWorld.Add([this](GameManager::MiniGames) { ClearToWorld(true); });
}

void MenuManager::ExpectWired() const {
    assert(mainMenu && "the menu manager needs its mainMenu");
    assert(mainMenu->consentBtn && "the menu manager needs the main menu's consentBtn");
    assert(grownUpsMenu && "the menu manager needs its grownUpsMenu");
    assert(worldViewMenu && "the menu manager needs its worldViewMenu");
    // The minigames' collection tabs are theirs to build: the shop is the one every collection has.
    assert(creatureCollectionMenu && "the menu manager needs its creatureCollectionMenu");
    assert(miniGameSelectMenu && "the menu manager needs its miniGameSelectMenu");
    assert(consentMenu && "the menu manager needs its consentMenu");
}

void MenuManager::Update() {
    // Only the menu on top hears the back key, unless something lies over the menus.
    if (!GetRuntime().GetInput().GetKeyDown(hk::Key::Back)) return;
    // While an advert plays the key is the advert's; the grown-ups' gate closes; a message box is answered
    // as its cross or OK would; the consent form waits for its answer. The menus beneath stay as they are.
    const auto* videos = GetRuntime().Managers().Find<VideoRewardHelper>();
    if (videos && videos->isLoadingVideo) return;
    if (auto* gate = GetRuntime().Managers().Find<ParentalGate>(); gate && gate->Asking())
        return gate->Cancel();
    if (auto* box = GetRuntime().Managers().Find<MessageBox>(); box && box->AnswerBackKey()) return;
    if (consentMenu->showing) return consentMenu->OnBackButtonPressed();
    if (IMenu* menu = CurrentMenu()) menu->OnBackButtonPressed();
}

void MenuManager::PushMenu(IMenu* _menu) {
    if (!_menu) return;
    if (IMenu* top = CurrentMenu()) top->Hide();
    menuStack_.emplace_back(_menu);
    _menu->Show();
}

void MenuManager::OverlayMenu(IMenu* _menu) {
    if (!_menu) return;
    menuStack_.emplace_back(_menu);
    _menu->Show();
}

void MenuManager::StackMenu(IMenu* _menu, bool _andShow) {
    if (!_menu) return;
    menuStack_.emplace_back(_menu);
    if (_andShow) _menu->Show();
}

void MenuManager::PopMenu(bool _showMenuUnderneath) {
    // The last menu is never closed: the child would be left with the world and no way on.
    if (menuStack_.size() <= 1) return;
    const hk::Ref<IMenu> popped = menuStack_.back();
    menuStack_.pop_back();
    if (popped) popped->Hide();
    if (!_showMenuUnderneath || menuStack_.empty()) return;
    // A menu beneath that no longer exists leaves nothing sensible to return to but the world.
    if (IMenu* below = CurrentMenu()) {
        below->Show();
        if (below == worldViewMenu.Get()) LeaveMiniGame();
    } else {
        ClearToWorld(true);
    }
}

void MenuManager::HideTopMenu() {
    if (IMenu* top = CurrentMenu()) top->Hide();
}

void MenuManager::ClearToWorld(bool _showWorldMenu) {
    ClearTo(worldViewMenu.Get(), _showWorldMenu);
    LeaveMiniGame();
}

void MenuManager::LeaveMiniGame() {
    // The world view over a hidden world would leave the child with buttons and nothing to play with: a
    // minigame still running when its menus give way to the world view is left for the world.
    if (GameManager* game = GetRuntime().Managers().Find<GameManager>()) game->ReturnToWorld();
}

void MenuManager::ClearToMainMenu(bool _showMainMenu) { ClearTo(mainMenu.Get(), _showMainMenu); }

void MenuManager::ClearTo(IMenu* _base, bool _show) {
    // Menus already hidden by a push or HideTopMenu are not hidden a second time.
    const Stack open = std::move(menuStack_);
    menuStack_.clear();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (PanelShowing(it->Get())) (*it)->Hide();
    if (_show)
        PushMenu(_base);
    else
        StackMenu(_base, false);
}

void MenuManager::DisplayMainMenu() { PushMenu(mainMenu.Get()); }

void MenuManager::DisplayGrownUpsMenu() { OverlayMenu(grownUpsMenu.Get()); }

void MenuManager::DisplayWorldMenu() { ClearToWorld(true); }

void MenuManager::DisplayCollection(IMenu* _tab) {
    for (const hk::Ref<IMenu>& other : collectionMenus)
        if (other.Get() != _tab && PanelShowing(other.Get())) {
            HideTopMenu();
            break;
        }
    OverlayMenu(_tab);
}

void MenuManager::DisplayCreatureCollection() { DisplayCollection(creatureCollectionMenu.Get()); }

void MenuManager::DisplayMiniGameSelect() { OverlayMenu(miniGameSelectMenu.Get()); }

void MenuManager::DisplayMiniGame(GameManager::MiniGames _kind, IMenu* _play) {
    PopMenu(true);
    GameManager::Instance().EnableMiniGame(_kind, true);
    PushMenu(_play);
}

void MenuManager::DisplayMiniGameEnd(IMenu* _result) {
    AudioManager& audio = AudioManager::Instance();
    audio.PlayMusic(audio.mainTheme, true);
    OverlayMenu(_result);
}

void MenuManager::DisplayConsentForm() { consentMenu->ShowConsentForm(); }

void MenuManager::HideConsentForm() {
    // The player may want to change the answer later from the main menu.
    mainMenu->consentBtn->Object().SetActive(true);
    consentMenu->Hide();
}

}  // namespace herd
