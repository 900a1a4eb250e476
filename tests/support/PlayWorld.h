// The real main scene with its play objects and breeding machine where a test wants them: Place and
// PlaceMachine, before Start, write them into the copy of the shipped content the scene is built from.
// Adults are carried onto them by a finger.
#pragma once

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "game/content/BreedingPictures.h"
#include "game/content/WorldLooks.h"
#include "game/creatures/AdultCreature.h"
#include "game/world/BreedingMachine.h"
#include "game/world/InteractableObject.h"
#include "game/world/WorldController.h"
#include "game/world/WorldProgress.h"
#include "tests/support/CreatureScene.h"
#include "tests/support/TempFolder.h"

namespace herd::test {

inline const std::shared_ptr<const WorldLooks>& ShippedWorldLooks() {
    static const WorldLooks::Result loaded = WorldLooks::Load(GameScenes::kSkeletonFolder);
    EXPECT_TRUE(loaded.looks) << loaded.error;
    return loaded.looks;
}

class PlayWorld : public CreatureScene {
public:
    // A play object of _kind named _name at _x on the floor, locked until a test unlocks it: a shipped
    // object of that name moves there, any other name joins the list. Call before Start.
    void Place(std::string_view _kind, const std::string& _name, float _x = 0.0f, int _interactionTime = 5) {
        nlohmann::json entry{
            {"name", _name}, {"type", std::string(_kind)}, {"interactionTime", _interactionTime}, {"x", _x}};
        auto& list = Layout()["interactableObjects"];
        const auto same =
            std::find_if(list.begin(), list.end(), [&](const auto& _o) { return _o["name"] == _name; });
        if (same != list.end())
            *same = std::move(entry);
        else
            list.push_back(std::move(entry));
    }
    // The breeding machine at _x, giving _pairs in turn: a progression of the test's own, which the
    // content file (held to the tour's order) could not say. Call before Start; the machine is the
    // scene's own, set up before it starts.
    void PlaceMachine(std::vector<BreedingPairs> _pairs, float _x = 0.0f) {
        Layout()["breedingMachine"]["x"] = _x;
        machinePairs_ = std::move(_pairs);
    }
    // Opens the scene on the content as placed.
    void Start() {
        if (layout_) {
            contentFile = folder_.Path() / "play-world.json";
            std::ofstream(contentFile) << layout_->dump();
        }
        CreatureScene::Start();
        if (machinePairs_) {
            ASSERT_FALSE(game->breedingMachine->IsActiveAndEnabled());
            game->breedingMachine->breedingPairs = BreedingPictures::WithPortraits(*machinePairs_);
        }
    }
    // Tears the scene down and forgets the places, for the next case of a table.
    void Reset() {
        CreatureScene::Reset();
        layout_.reset();
        machinePairs_.reset();
    }

    // The scene's play object of that name.
    InteractableObject& Object(const std::string& _name) const {
        for (const auto& obj : game->interactableObjects)
            if (obj && obj->Object().Name() == _name) return *obj;
        ADD_FAILURE() << "no play object " << _name;
        return *game->interactableObjects.at(0);
    }
    // Unlocks it as a launch or a reward does, and lets it start.
    void Unlock(InteractableObject& _obj) {
        for (size_t i = 0; i < game->interactableObjects.size(); ++i)
            if (game->interactableObjects[i] == &_obj)
                WorldProgress::Instance().UnlockInteractableObject(static_cast<int>(i));
        rt.RunFrames(1);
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

private:
    nlohmann::json& Layout() {
        if (!layout_) layout_ = ShippedContent();
        return *layout_;
    }

    std::optional<nlohmann::json> layout_;
    std::optional<std::vector<BreedingPairs>> machinePairs_;
    hk::test::TempFolder folder_;
};

}  // namespace herd::test
