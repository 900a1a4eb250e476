// Something an adult left behind after a meal. It lies on the world floor until the player taps it, which
// turns it into a coin.
#pragma once

#include "engine/core/Component.h"

namespace herd {

class Trash : public hk::Component {
public:
    // Contacts tell trash apart by this tag.
    static constexpr const char* kTag = "Trash";
};

}  // namespace herd
