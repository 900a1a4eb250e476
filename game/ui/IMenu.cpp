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
    // A button that outlives its menu must not reach into it.
    const hk::Ref<IMenu> self(this);
    _button->onClick.Add([self, action = std::move(_action)] {
        if (self) action();
    });
}

}  // namespace herd
