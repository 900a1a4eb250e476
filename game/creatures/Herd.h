// The creatures alive in the world: it places the saved ones in their saved forms when the main scene
// starts, gives the player new eggs at free spots, and wakes every creature when play comes back to the
// world. It lives on the game manager's object; the records and the list of the living stay on the game
// manager.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/core/CreatureData.h"
#include "game/core/Singleton.h"
#include "game/creatures/Creature.h"

namespace herd {

class Herd : public Singleton<Herd> {
public:
    // Eggs and babies closer than this on x to a new egg's spot make the spot taken.
    static constexpr float kSpawnClearance = 250.0f;
    // New eggs are placed at a whole x in [kSpawnMinX, kSpawnMaxX).
    static constexpr int kSpawnMinX = -1000;
    static constexpr int kSpawnMaxX = 1000;
    // Eggs and babies can cover the whole spawn range; after this many taken spots the last one is used.
    static constexpr int kMaxSpawnTries = 1000;

    // Places every record the player owns in its saved form at its first spot.
    void PlaceSaved();
    // Places record _i in its saved form at its first spot, if the player owns it.
    void InitCreatures(int _i);
    // Gives the player a new egg of _creature at a free spot (creature 0, the tutorial's, at the origin).
    void AddCreature(CreatureData& _creature);
    hk::Vec2 SetCreatureSpawnPos();
    // True when an egg or a baby stands within kSpawnClearance of the spot on x; adults never block.
    bool CheckCreatureSpawnOverlap(hk::Vec2 _potentialPos) const;
    bool CheckForCreatureType(Creature::Form _form) const;
    // Play has come back to the world: every creature takes up what hiding the world stopped.
    void ResumeAll();

protected:
    void Start() override;

private:
    hk::Subscription backInWorld_;

    Creature* PlaceCreature(const hk::Template& _form, const CreatureData& _record, hk::Vec2 _spot);
    // The record's saved spot, pulled inside the world's limits (with a warning) when it is outside.
    hk::Vec2 InWorld(const CreatureData& _record) const;
};

}  // namespace herd
