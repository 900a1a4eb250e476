// A coin lying on the world floor, worth one coin when tapped.
#pragma once

#include "engine/core/Component.h"

namespace herd {

class Coin : public hk::Component {
public:
    // Contacts tell coins apart by this tag.
    static constexpr const char* kTag = "Coin";
};

}  // namespace herd
