/*
 * Switches a menu's panel on and off and holds its button subscriptions; where the panel, the
 * button or the action is missing, the call does nothing.
 */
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

void IMenu::Connect(const hk::Ref<hk::Button>& _button, std::function<void()> _action) {
    if (!_button || !_action) return;
    connections_.push_back(_button->onClick.Add(std::move(_action)));
}

}  // namespace herd
