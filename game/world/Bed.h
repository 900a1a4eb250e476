// The bed: only a tired adult takes it, at once and without a roll, and sleeps in it until its happiness
// is full again; its loop plays while it sleeps. Opening it moves the tour on.
#pragma once

#include "game/world/InteractableObject.h"
#include "game/world/PlayObjectKind.h"

namespace herd {

class Bed : public InteractableObject {
public:
    static PlayObjectKind Kind();

    bool Accepts(const AdultCreature& _adult) const override;
    bool UsedWithoutRoll() const override { return true; }
    void Welcome(AdultCreature& _adult) override;
};

}  // namespace herd
