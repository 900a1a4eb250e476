// The real main scene with more of the world's things added as the scene builds them: play objects and a
// breeding machine from the shipped skeletons, placed on the floor where a test wants them. Adults are
// carried onto them by a finger.
#pragma once

#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "game/content/WorldBuilder.h"
#include "game/content/WorldLooks.h"
#include "game/creatures/AdultCreature.h"
#include "game/world/GossipManager.h"
#include "game/world/WorldController.h"
#include "tests/support/CreatureScene.h"

namespace herd::test {

inline const std::shared_ptr<const WorldLooks>& ShippedWorldLooks() {
    static const WorldLooks::Result loaded = WorldLooks::Load(GameScenes::kSkeletonFolder);
    EXPECT_TRUE(loaded.looks) << loaded.error;
    return loaded.looks;
}

class PlayWorld : public CreatureScene {
public:
    // A locked play object on the floor, listed with the game manager as the scene lists it.
    InteractableObject& Place(std::string_view _kind, const std::string& _name, float _x = 0.0f,
                              int _interactionTime = 5) {
        InteractableObject& obj = WorldBuilder::BuildPlayObject(
            *game->floor, {_name, std::string(_kind), _interactionTime, _x}, *ShippedWorldLooks());
        game->interactableObjects.emplace_back(obj);
        return obj;
    }
    // Unlocks it as a launch or a reward does, and lets it start.
    void Unlock(InteractableObject& _obj) {
        for (size_t i = 0; i < game->interactableObjects.size(); ++i)
            if (game->interactableObjects[i] == &_obj) game->UnlockInteractableObject(static_cast<int>(i));
        rt.RunFrames(1);
    }

    BreedingMachine& PlaceMachine(std::vector<BreedingPairs> _pairs, float _x = 0.0f) {
        Content content;
        content.breedingMachine = {"BreedingMachine", _x};
        content.breedingPairs = std::move(_pairs);
        BreedingMachine& machine =
            WorldBuilder::BuildBreedingMachine(*game->floor, content, *ShippedWorldLooks());
        game->breedingMachine = machine;
        return machine;
    }

    // Looks at a thing on the floor, stands the adult beside it, and a finger carries the adult onto it and
    // lets go there.
    void CarryOnto(const hk::GameObject& _target, AdultCreature& _adult) {
        const hk::Vec2 spot = _target.LocalPosition();
        hk::GameObject& container = *game->worldController->world;
        container.SetLocalPosition({-spot.x - game->floor->LocalPosition().x, container.LocalPosition().y});
        const hk::Vec2 beside = spot + hk::Vec2{-kBeside, 0.0f};
        _adult.Object().SetLocalPosition(beside);
        _adult.position = beside;
        rt.RunFrames(1);
        finger.Down(hk::test::ScreenAbove(_adult.Object(), {0.0f, kBodyHeight}));
        finger.DragTo(hk::test::ScreenAbove(_target, {0.0f, kBodyHeight}));
        rt.RunFrames(1);
        finger.Up();
    }
    // Carries the adult onto the machine; whether the machine took it (it sits and breeds, or was one of a
    // wrong pair and is let go to roam at once) rather than leaving it carried or letting it fall.
    bool Bring(BreedingMachine& _machine, AdultCreature& _adult) {
        CarryOnto(_machine.Object(), _adult);
        return _adult.state == Creature::State::Breeding || _adult.state == Creature::State::FreeRoam;
    }
    // Where an adult carried onto something stands before it is picked up, and the middle of its body.
    static constexpr float kBeside = 500.0f;
    static constexpr float kBodyHeight = 80.0f;

    // A finger's tap at a scene point.
    void TapAt(hk::Vec2 _scene) { finger.Tap(hk::SceneToScreen(_scene)); }

    // The name of what plays on track 0, or nothing.
    static std::string Playing(const hk::Ref<hk::SkeletonAnimator>& _anims) {
        auto entry = _anims ? _anims->State().Current(0) : nullptr;
        return entry ? entry->AnimationName() : std::string();
    }
};

}  // namespace herd::test
