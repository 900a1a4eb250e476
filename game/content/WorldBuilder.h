// Builds the world's things from the content and their skeletons: the swipe area that pans the world,
// the play objects (each with its gift box, its skeleton and the anchor its rider sits on) and the
// breeding machine with its seats, breed button and hint. Locked things are built hidden.
#pragma once

#include "engine/core/GameObject.h"
#include "game/content/WorldLooks.h"
#include "game/core/Content.h"
#include "game/world/BreedingMachine.h"
#include "game/world/InteractableObject.h"
#include "game/world/WorldController.h"

namespace herd {

class WorldBuilder {
public:
    // Names of the parts the tests and the screenshots look for.
    static constexpr const char* kSwipeAreaName = "SwipeArea";
    static constexpr const char* kCreatureAnchorName = "CreatureAnchor";
    static constexpr const char* kFrontName = "Front";
    static constexpr const char* kSeat1Name = "Seat1";
    static constexpr const char* kSeat2Name = "Seat2";
    static constexpr const char* kBreedButtonName = "BreedButton";
    static constexpr const char* kHintName = "Hint";
    // Canvas units the world moves per drag callback or per physics step at a screen edge: a quick
    // swipe of half a second crosses about a screen.
    static constexpr float kScrollSpeed = 30.0f;

    // Makes the container pannable: its controller, and an invisible area behind everything that
    // takes the swipes which land on no other thing, wherever the world has been panned to.
    static WorldController& MakePannable(hk::GameObject& _container);
    static InteractableObject& BuildPlayObject(hk::GameObject& _floor, const Content::PlayObject& _entry,
                                               const WorldLooks& _looks);
    static BreedingMachine& BuildBreedingMachine(hk::GameObject& _floor, const Content& _content,
                                                 const WorldLooks& _looks);
};

}  // namespace herd
