/*
 * Describes the bed as a play object and decides who may sleep in it. Accepts and Welcome both go
 * by the adult's canSleep, and Welcome starts the sleep.
 */
#include "game/world/Bed.h"

#include "game/creatures/AdultCreature.h"
#include "game/services/GameSounds.h"
#include "game/world/TutorialManager.h"

namespace herd {

PlayObjectKind Bed::Kind() {
    PlayObjectKind kind;
    kind.name = "Bed";
    kind.look = "bed";
    kind.box = {460.0f, 340.0f};
    kind.anchor = {20.0f, 104.0f};
    kind.add = &PlayObjectKind::Add<Bed>;
    // The sleep is the adult's own; the bed bounces again when the sleeper wakes.
    kind.use = PlayObjectKind::Use{.riderAnimation = AdultCreature::AnimationStates::Sleep,
                                   .endAnimation = "Bounce"};
    // Looked up when the sound is wanted, not when the kind is described.
    kind.loopSound = [] { return GameSounds::Get().bedLoop; };
    kind.unpacked = [] { TutorialManager::Instance().StepSeven(); };
    return kind;
}

bool Bed::Accepts(const AdultCreature& _adult) const {
    return InteractableObject::Accepts() && _adult.canSleep;
}

void Bed::Welcome(AdultCreature& _adult) {
    // Tested here as well, so an adult that isn't tired is left alone even if the caller never
    // asked Accepts.
    if (_adult.canSleep) _adult.Use(*this, Creature::State::Sleeping);
}

}  // namespace herd
