// Something an adult left behind after a meal. It lies on the world floor until the player taps it, which
// turns it into a coin where it lay.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace hk {
class Button;
}  // namespace hk

namespace herd {

class Trash : public hk::Component {
public:
    // Contacts tell trash apart by this tag.
    static constexpr const char* kTag = "Trash";

    // Set on the template: what the trash turns into.
    hk::Template coin;

    // The trash is tapped.
    void OnClick();

protected:
    void Start() override;

private:
    hk::Ref<hk::Button> button;
    hk::Subscription clicked_;
};

}  // namespace herd
