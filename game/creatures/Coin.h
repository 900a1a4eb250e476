// A coin lying on the world floor, worth one coin when tapped.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace hk {
class Button;
}  // namespace hk

namespace herd {

class Coin : public hk::Component {
public:
    // Contacts tell coins apart by this tag.
    static constexpr const char* kTag = "Coin";

    // The coin is tapped: one coin more, saved at once.
    void OnClick();

protected:
    void Start() override;

private:
    hk::Ref<hk::Button> button;
    hk::Subscription clicked_;
};

}  // namespace herd
