// Keeps the open menus on a stack, top last, and opens, lays over, hides and closes them; one Display
// operation per menu for the rest of the game to call (each minigame's are filled in by its module). The
// back key goes to the menu on top. Panels appear and disappear at once.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/GameManager.h"
#include "game/core/Singleton.h"
#include "game/ui/IMenu.h"

namespace Plumwick {
class PWConsentForm;
}

namespace herd {

class MenuMain;
class MenuGrownUps;
class MenuWorldView;
class MenuCreatureCollectionPopup;
class MenuDanceCollectionPopup;
class MenuFormationCollectionPopup;
class MenuMinigameSelect;
class MenuCloudJump;
class MenuCloudJumpEnd;
class MenuDanceBattleSelect;
class MenuDanceBattle;
class MenuDanceBattleEnd;

class MenuManager : public Singleton<MenuManager> {
public:
    using Stack = std::vector<hk::Ref<IMenu>>;

    // Set on the scene (the minigames' by their modules).
    hk::Ref<MenuMain> mainMenu;
    hk::Ref<MenuGrownUps> grownUpsMenu;
    hk::Ref<MenuWorldView> worldViewMenu;
    hk::Ref<MenuCreatureCollectionPopup> creatureCollectionMenu;
    hk::Ref<MenuDanceCollectionPopup> danceCollectionMenu;
    hk::Ref<MenuFormationCollectionPopup> formationCollectionMenu;
    // Every tab of the collection in its place on the cards: the creature shop, then the minigames'.
    std::vector<hk::Ref<IMenu>> collectionMenus;
    hk::Ref<MenuMinigameSelect> miniGameSelectMenu;
    hk::Ref<MenuCloudJump> cloudJumpMenu;
    hk::Ref<MenuCloudJumpEnd> cloudJumpEndMenu;
    hk::Ref<MenuDanceBattleSelect> danceBattleSelectMenu;
    hk::Ref<MenuDanceBattle> danceBattleMenu;
    hk::Ref<MenuDanceBattleEnd> danceBattleEndMenu;
    // Shown and hidden on its own: never on the stack.
    hk::Ref<Plumwick::PWConsentForm> consentMenu;

    const Stack& MenuStack() const { return menuStack_; }
    // The menu the player is looking at; nullptr when the stack is empty or its top is gone.
    IMenu* CurrentMenu() const;

    // Hides the top, then opens _menu over it.
    void PushMenu(IMenu* _menu);
    // Opens _menu over the top, which stays visible beneath it.
    void OverlayMenu(IMenu* _menu);
    void StackMenu(IMenu* _menu, bool _andShow = false);
    // Closes the top; shows the one beneath when asked, or falls back to the world when it is gone. A menu
    // alone on the stack stays.
    void PopMenu(bool _showMenuUnderneath = true);
    // Hides the top and leaves it on the stack, so the back key still goes to it.
    void HideTopMenu();
    // Closes every menu and leaves the world view (or the main menu) alone on the stack; shown only when
    // the flag says so, else it keeps whatever visibility it had.
    void ClearToWorld(bool _showWorldMenu = true);
    void ClearToMainMenu(bool _showMainMenu = true);

    void DisplayMainMenu();
    // The grown-ups' corner over the main menu; the main menu asks the gate first.
    void DisplayGrownUpsMenu();
    void DisplayWorldMenu();
    // The collection's tabs replace each other over the world view; the tab left stays on the stack,
    // hidden, and the back key on any of them clears to the world.
    void DisplayCollection(IMenu* _tab);
    void DisplayCreatureCollection();
    // The Dance Battle's tabs (its module defines them).
    void DisplayDanceCollection();
    void DisplayFormationCollection();
    void DisplayMiniGameSelect();
    // Leaves the minigame select for _kind's run, its _play menu on top; and lays a run's _result over it
    // with the world's tune.
    void DisplayMiniGame(GameManager::MiniGames _kind, IMenu* _play);
    void DisplayMiniGameEnd(IMenu* _result);
    // The two minigames' own, defined by their modules.
    void DisplayCloudJumpMinigame();
    void DisplayCloudJumpEnd();
    void DisplayDanceBattleSelect();
    void DisplayDanceBattleMinigame();
    void DisplayDanceBattleEnd();
    void DisplayConsentForm();
    void HideConsentForm();

protected:
    void Start() override;
    void Update() override;

private:
    // The menus the scene builder always sets, checked as the manager starts: a miswired scene stops with
    // the name.
    void ExpectWired() const;
    void ClearTo(IMenu* _base, bool _show);
    void LeaveMiniGame();
    static bool PanelShowing(const IMenu* _menu) { return _menu && _menu->IsPanelShowing(); }

    Stack menuStack_;
    hk::Subscription backInWorld_;
};

}  // namespace herd
