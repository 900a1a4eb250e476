// The dance collection, the Dance Battle's first tab in the collection. What it shows is laid out in its
// panel.
#pragma once

#include "game/ui/MenuCollectionTab.h"

namespace herd {

class MenuDanceCollectionPopup : public MenuCollectionTab {};

}  // namespace herd
