// A button that shows its state on several pictures at once: the ones listed by the
// MultiImageTargetGraphics on its object, each cross-faded to the state's colour in real time.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/MultiImageTargetGraphics.h"

namespace herd {

class MultiImageButton : public hk::Button {
public:
    // Refreshes the list of pictures from the target graphics; false when there are none to tint.
    bool GetGraphics();

protected:
    // The colour set's multiplier is not applied: the state colours are taken as they are.
    void DoStateTransition(State _state, bool _instant) override;

private:
    std::vector<hk::Ref<hk::Graphic>> graphics_;
    hk::Ref<MultiImageTargetGraphics> targetGraphics_;
};

}  // namespace herd
