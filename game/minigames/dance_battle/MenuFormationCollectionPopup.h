// The formation collection, the Dance Battle's second tab in the collection. What it shows is laid out in
// its panel.
#pragma once

#include "game/ui/MenuCollectionTab.h"

namespace herd {

class MenuFormationCollectionPopup : public MenuCollectionTab {};

}  // namespace herd
