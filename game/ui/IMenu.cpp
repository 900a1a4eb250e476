#include "game/ui/IMenu.h"

#include "game/ui/MenuManager.h"

namespace herd {

void IMenu::Show() {
    if (panel) panel->SetActive(true);
}

void IMenu::Hide() {
    if (panel) panel->SetActive(false);
}

void IMenu::OnBackButtonPressed() { MenuManager::Instance().PopMenu(true); }

bool IMenu::IsPanelShowing() const { return panel && panel->ActiveSelf(); }

}  // namespace herd
