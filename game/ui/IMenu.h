// A screen or pop-up of the game: one panel that the menu manager shows and hides as menus are opened,
// laid over each other and closed. Menus live as long as the scene; the manager only refers to them.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace herd {

class IMenu : public hk::Component {
public:
    hk::Ref<hk::GameObject> panel;

    // A menu that prepares its controls before appearing does so first, then calls the base.
    virtual void Show();
    virtual void Hide();
    // The back key on a menu closes it and shows the one beneath.
    virtual void OnBackButtonPressed();
    // The panel's own flag, whatever its parents: a panel under a hidden canvas still counts as showing.
    bool IsPanelShowing() const;

protected:
    // Runs _action on every click of _button for as long as this menu exists.
    void Connect(const hk::Ref<hk::Button>& _button, std::function<void()> _action);
    template <class M>
    void Connect(const hk::Ref<hk::Button>& _button, void (M::*_handler)()) {
        Connect(_button, [this, _handler] { (static_cast<M*>(this)->*_handler)(); });
    }

private:
    std::vector<hk::Subscription> connections_;
};

}  // namespace herd
