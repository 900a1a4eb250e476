// The machine that turns the expected pair of adults into a new egg. Only the pair at the saved position
// of the progression can breed; the position moves on after each breeding, up to the last pair. Like the
// play objects it starts locked, is unlocked into a gift box and unpacked for good by a tap on the box.
//
// What the adult's side does: an adult dropped on the unpacked machine takes FreeSlot() (none while both
// are taken) with Assign, goes Breeding, and raises creatureAdded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/BreedingPairs.h"
#include "game/world/GiftWrapped.h"

namespace hk {
class Button;
class Image;
class SkeletonAnimator;
class TriggerBox;
}  // namespace hk

namespace herd {

class AdultCreature;

class BreedingMachine : public hk::Component, public GiftWrapped {
public:
    // Contacts tell the machine apart by this tag.
    static constexpr const char* kTag = "BreedingMachine";

    struct AnimationStates {
        static constexpr const char* Correct = "Breeding Correct";
        static constexpr const char* Wrong = "Breeding Wrong";
        static constexpr const char* Idle = "Idle";
    };

    // One of the two seats.
    struct CollidedCreature {
        hk::Ref<hk::GameObject> collidedObj;
        hk::Ref<AdultCreature> creatureData;
        // Where a creature in this seat is placed; set on the scene.
        hk::Ref<hk::GameObject> location;
        // The seated creature's picture on a badge beside its seat, shown while it sits there; set on
        // the scene.
        hk::Ref<hk::GameObject> badge;
        hk::Ref<hk::Image> picture;

        bool Empty() const { return !collidedObj; }
        // Seats the adult, untouchable, at the seat's location. Anything but an adult is refused.
        bool Assign(hk::GameObject& _creature);
        // Puts the creature back on the floor below where it sat, roaming and touchable again.
        void UnAssign();
    };

    // The picture panel that shows which two kinds to bring and which egg comes out.
    struct BreedingHint {
        hk::Ref<hk::GameObject> hintObj;
        hk::Ref<hk::Image> breeder1;
        hk::Ref<hk::Image> breeder2;
        hk::Ref<hk::Image> egg;
        // The "+" between the parents, shown while both are still to come.
        hk::Ref<hk::GameObject> plus;

        void ShowHint(const std::string& _breed1, const std::string& _breed2, const std::string& _egg);
        void HideHint();
    };

    // The position of the expected pair in breedingPairs.
    int breedingNo = 0;
    // The progression, in order; set on the scene.
    std::vector<BreedingPairs> breedingPairs;
    CollidedCreature creature1;
    CollidedCreature creature2;
    // Creatures put in since the last reset: 0, 1 or 2.
    int creaturesCollided = 0;
    // The two seated creatures are the expected pair: the breed button gives the egg.
    bool canBreed = false;
    hk::Ref<hk::Button> breedButton;
    hk::Ref<hk::SkeletonAnimator> anims;
    // Raised by the adult's side after it has put a creature into a seat.
    hk::Event<> creatureAdded;
    // The visible machine, shown once unpacked.
    hk::Ref<hk::GameObject> machine;
    BreedingHint hint;
    // Each kind's portrait, by creature ID, for the seats' pictures; set on the scene.
    std::vector<std::string> portraits;
    // The player tapped the gift box open.
    hk::Event<> unpacked;

    // Shows the hint with the pictures of pair _pair of the progression, when the list has one; a parent
    // already seated is left out of it.
    void ShowPairHint(size_t _pair);
    // The adults of the expected pair that are still to be brought: the pair breeds now, and neither seat
    // holds them.
    std::vector<int> KindsToBring() const;

    // The seat an arriving adult takes: the first one while it is empty, else the second; none when full.
    CollidedCreature* FreeSlot();
    // A creature was put in: the second one decides between a match and sending both back.
    void AddCreature();
    // The two seated creatures are the expected pair, in either order.
    bool CheckMatch() const;
    // The breed button.
    void Breed();
    void SetAnimationState(std::string_view _state, bool _loop = true, float _timeScale = 1.0f);

    void OnTriggerExit(hk::TriggerBox& _other) override;

protected:
    void Start() override;
    const hk::GameObject& WrappedObject() const override { return Object(); }
    hk::GameObject* Contents() const override { return machine.Get(); }
    // Unpacked, it shows a new player the first pair's hint.
    void OnUnpacked() override;

private:
    // The pair the progression expects now, or nullptr when there is none.
    BreedingPairs* ExpectedPair();
    const BreedingPairs* ExpectedPair() const;
    // A kind is owned once: a pair whose egg the player already has does not breed again.
    static bool EggKindOwned(const BreedingPairs& _pair);
    void UnAssignBoth();
    // The seats show who sits in them, and the hint only the parents still to come.
    void ShowSeated();
    bool Seated(int _kind) const;

    size_t hintPair_ = 0;
    hk::Vec2 firstParentSpot_;  // where the hint's first parent stands while both are to come
    hk::Subscription creatureAddedListener_;
    hk::Subscription breedClicked_;
};

}  // namespace herd
