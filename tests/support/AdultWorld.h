// The creatures' real main scene opened on a saved game of adults, for the adult's tests: the tutorial done,
// the chosen play objects and the breeding machine unlocked and unpacked, the world view open so that
// touches reach the world. Touches go in as pointer input at screen points; the world can be panned to any
// spot.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Units.h"
#include "game/core/CreatureData.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/creatures/AdultCreature.h"
#include "game/world/BreedingMachine.h"
#include "game/world/InteractableObject.h"
#include "game/world/WorldController.h"
#include "tests/support/CreatureScene.h"
#include "tests/support/SavedGame.h"

namespace herd::test {

class AdultWorld : public CreatureScene {
public:
    using State = Creature::State;
    using Type = std::string_view;  // a play-object kind's name

    // What the saved game holds before the scene opens.
    struct Save {
        std::vector<hk::Vec2> adults;       // record i is an adult at adults[i]
        std::vector<std::string> unpacked;  // play objects (and the machine) opened for good
    };

    // Opens the main scene from the shipped content, or from _content, with the world view up.
    void Open(const Save& _save, const std::filesystem::path& _content = kShippedContent) {
        SavedGame saved = MainSceneRun::Save();
        saved.TutorialDone();
        for (size_t i = 0; i < _save.adults.size(); ++i)
            saved.Own(static_cast<int>(i), Creature::Form::Adult, _save.adults[i]);
        for (const std::string& name : _save.unpacked) saved.Unlocked(name).Unpacked(name);
        contentFile = _content;
        Start();
    }

    AdultCreature& Adult(int _id) const {
        for (const auto& c : game->activeCreatures)
            if (auto* adult = dynamic_cast<AdultCreature*>(c.Get()); adult && adult->ID == _id) return *adult;
        ADD_FAILURE() << "no adult " << _id;
        std::abort();
    }
    InteractableObject& Object(Type _type) const {
        for (const auto& o : game->interactableObjects)
            if (o && o->Kind().name == _type) return *o;
        ADD_FAILURE() << "no play object of kind " << _type;
        std::abort();
    }
    BreedingMachine& Machine() const { return *game->breedingMachine; }
    hk::GameObject& Floor() const { return *game->floor; }
    hk::GameObject& Container() const { return *game->worldController->world; }

    // Pans the world so that this floor x is in the middle of the screen.
    void PanTo(float _floorX) {
        Container().SetLocalPosition({-_floorX - Floor().LocalPosition().x, Container().LocalPosition().y});
    }
    // Puts an adult at a spot on the floor, where it walks on from.
    static void Place(AdultCreature& _adult, hk::Vec2 _floorSpot) {
        _adult.Object().SetLocalPosition(_floorSpot);
        _adult.position = _floorSpot;
    }
    // The screen point of a spot on the floor.
    hk::Vec2 ScreenAt(hk::Vec2 _floorSpot) const {
        return hk::SceneToScreen(Floor().TransformPoint(_floorSpot));
    }
    // The middle of an adult's body on screen, where a finger picks it up.
    static hk::Vec2 BodyOf(const AdultCreature& _adult) {
        return hk::SceneToScreen(_adult.Object().WorldPosition() + hk::Vec2{0.0f, kBodyHeight});
    }

    // Picks an adult up and carries it, one drag event a frame, until its feet are at the floor spot; the
    // finger stays down.
    hk::Vec2 Carry(AdultCreature& _adult, hk::Vec2 _floorSpot, int _steps = 6) {
        finger.Down(BodyOf(_adult));
        finger.DragTo(ScreenAt(_floorSpot), _steps);
        return finger.Position();
    }
    // Carries an adult to the spot, waits for the contacts there and lets go.
    void Drop(AdultCreature& _adult, hk::Vec2 _floorSpot) {
        Carry(_adult, _floorSpot);
        rt.RunFrames(1);
        finger.Up();
    }

    static constexpr const char* kMachine = SavedGame::kBreedingMachine;
    static constexpr float kBodyHeight = 80.0f;
};

}  // namespace herd::test
