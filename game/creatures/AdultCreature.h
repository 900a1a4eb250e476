// The last form of every creature: an adult that roams the world floor, slowly loses happiness once the
// bed is unpacked, sleeps in the bed when tired, gossips with the adults it meets, eats the food it is
// given and then may drop trash, and plays with the play objects. The player picks it up, carries it
// (panning the world at the screen edges) and drops it on a play object, into the breeding machine or
// anywhere else, where it falls to the floor line.
//
// Its behaviour is a state machine over Creature::State: SetStatus is the one way to change state, and
// every change stops the running activity and starts the new state's own. The behaviour lives in three
// files: AdultCreature.cpp (the state machine, happiness, trash, gossip), AdultActivities.cpp (walking,
// sleeping, eating and the timed uses of play objects) and AdultHandling.cpp (the finger and contacts).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routines/Routine.h"
#include "game/creatures/Creature.h"

namespace hk {
class Image;
class Text;
}  // namespace hk

namespace herd {

class InteractableObject;
struct PlayObjectKind;

class AdultCreature : public Creature {
public:
    // Contacts tell the forms apart by this tag.
    static constexpr const char* kTag = "AdultCreature";
    static constexpr const char* kFormName = "Adult";

    // The adult's animation names.
    struct AnimationStates {
        static constexpr const char* Carry = "Carry";
        static constexpr const char* Dance1 = "DanceAnimation1";
        static constexpr const char* Dance2 = "DanceAnimation2";
        static constexpr const char* Dance3 = "DanceAnimation3";
        static constexpr const char* Dance4 = "DanceAnimation4";
        static constexpr const char* Dance5 = "DanceAnimation5";
        static constexpr const char* Dance6 = "DanceAnimation6";
        static constexpr const char* Dance7 = "DanceAnimation7";
        static constexpr const char* Feed = "Feeding Animation";
        static constexpr const char* Happy = "Happy";
        static constexpr const char* Jump = "JumpingAnimation";
        static constexpr const char* Rand1 = "RandomAnimation1";
        static constexpr const char* Rand2 = "RandomAnimation3";
        static constexpr const char* Sleep = "SleepAnimation";
        static constexpr const char* Walk = "Walk";
    };

    // The skeleton's scale that makes the adult face a side.
    struct SkeletonDirection {
        static constexpr hk::Vec2 right{0.15f, 0.15f};
        static constexpr hk::Vec2 left{-0.15f, 0.15f};
    };

    // What the gossip manager shows while the adult has its say.
    struct GossipStats {
        bool hasSpoke = false;
        hk::Ref<hk::GameObject> speechBubble;
        hk::Ref<hk::Image> sprite;
    };

    // The two areas at the screen's sides that pan the world while a carried adult is held against them.
    static constexpr const char* kScreenEdgeTag = "ScreenEdge";
    static constexpr const char* kScreenLeftName = "ScreenLeft";
    static constexpr const char* kScreenRightName = "ScreenRight";
    static constexpr const char* kDraggingLog = "DRAGGING!";
    static constexpr const char* kDragEndedLog = "Drag Ended";
    static constexpr const char* kCollidedObjLog = "_collidedObj = ";
    // Warned, followed by the adult's name, when it was seated on an object that runs no visit.
    static constexpr const char* kNoVisitLog = "No play object runs the visit of ";

    // Happiness runs down from here while roaming; sleeping and eating fill it up to here again.
    static constexpr float kMaxHappiness = 100.0f;
    // Walking speed, in scene units per second.
    static constexpr float kWalkSpeed = 0.5f;
    // Walking targets lie between the game manager's x limits and between these heights on the floor.
    static constexpr int kTargetMinY = 0;
    static constexpr int kTargetMaxY = 125;
    // A dropped adult comes down until it is below this height on the floor.
    static constexpr float kFloorLine = 50.0f;
    // Scene units per second squared pulling a dropped adult down.
    static constexpr float kFallGravity = 9.8f;
    // Each drag step to one side adds this to xVelocity.
    static constexpr float kDragDrift = 0.1f;
    // Canvas units kept free above a carried adult held at the top of the screen: the hop up that a fall
    // from there starts with.
    static constexpr float kFallHop = 200.0f;
    // Seconds after starting or after a drop before the next meal may leave trash.
    static constexpr int kTrashDelaySeconds = 10;
    // A timed use adds this much happiness per second.
    static constexpr float kUseHappinessPerSecond = 5.0f;
    // A roll of 0..99 above this starts a play object's use; a meeting roll of exactly this never gossips.
    static constexpr int kRollThreshold = 30;
    static constexpr int kRollRange = 100;
    // The bed's place in the game manager's play objects: tiredness waits until it is unpacked.
    static constexpr size_t kBedIndex = 1;

    AdultCreature() : Creature(Form::Adult) {}

    // Behaviour.
    float happiness = 0.0f;
    // Tired: the next contact with the bed sends the adult to sleep.
    bool canSleep = false;
    // Where the adult walks to, or where a fall comes down, on the floor.
    hk::Vec2 targetPosition;
    GossipStats gossipStats;
    // The play object the adult has taken, or none.
    hk::Ref<InteractableObject> interactableObject;
    // The play object the adult is using now (in it, on it, asleep in it), or none: set as the use begins
    // and cleared as the adult goes into a state that is no use of an object.
    hk::Ref<InteractableObject> playObject;
    // Set on the template: what the adult may drop after a meal, and its sleep countdown.
    std::vector<hk::Template> trash;
    hk::Ref<hk::GameObject> sleepTimer;
    hk::Ref<hk::Image> sleepTimerBarImg;
    hk::Ref<hk::Text> sleepTimerTxt;
    // The next meal may leave trash.
    bool canSpawnTrash = false;

    // Handling.
    // Drift gathered while carried: its sign is the side a drop falls towards.
    float xVelocity = 0.0f;
    // The running offset handed to the world's pan step.
    float worldOffset = 0.0f;
    // The latest meeting or play roll, 0 to 99; 0 once something other than food leaves.
    int interactionChance = 0;
    // The adult has rolled for its current meeting with another adult.
    bool checkedInteraction = false;
    // The adult is over something a drop can use: a play object it took, or the breeding machine.
    bool collision = false;

    // The one way to change the adult's state.
    void SetStatus(State _state);
    // The gossip manager ends the conversation.
    void StopGossip();
    // Uses the play object the adult has taken, by its kind.
    void InteractWithObject();
    // The object starts the adult's use of it: Playing (or the bed's Sleeping), with the object's own use.
    void Use(InteractableObject& _object, State _state = State::Playing);
    void GenerateTrash();
    // Another adult is met while this one is free to gossip.
    bool CheckStateForCollision(const hk::GameObject& _other) const;
    // Restarts the current state's activity.
    void OnResume() override;
    void OnAnimationComplete(hk::TrackEntry& _entry) override;

    // Visits that a play object runs (AdultActivities.cpp).
    // Seated under an anchor of the object, where nobody can touch it.
    void SeatUnder(hk::GameObject& _anchor);
    // The visit is over: back on the floor line within the world's limits, facing as it walks, roaming
    // and touchable, linked to no object.
    void EndVisit();
    // Let go in mid-air: it falls to the floor drifting to the side of _xVelocity.
    void Fling(float _xVelocity);
    // Held by a play object's visit or use, or by the breeding machine.
    bool InObjectState() const { return playObject || state == State::Breeding; }
    // Whether a finger can pick the adult up.
    void SetTouchable(bool _touchable);

    // The finger: down, moves, up.
    void DragStart(const hk::PointerEventData& _event);
    void SetDragPosition(const hk::PointerEventData& _event);
    void DragEnded();
    // The point a carried adult is held at for a finger at _scene.
    hk::Vec2 OnScreen(hk::Vec2 _scene) const;

    void OnTriggerEnter(hk::TriggerBox& _other) override;
    void OnTriggerStay(hk::TriggerBox& _other) override;
    void OnTriggerExit(hk::TriggerBox& _other) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The world was hidden, which stopped what the adult was doing: OnResume starts it again.
    bool stopped_ = false;

    // The state machine: what each state starts.
    void StatusChangeListener(State _state);
    void CancelAllActions();

    // Activities (AdultActivities.cpp).
    void StartMove();
    hk::Routine Move();
    void StartSleep();
    hk::Routine Sleep();
    void Feed();
    hk::Routine Feeding();
    void StartGossip();
    // What Playing starts: the object's seats, its timed use, or the visit it runs.
    void StartUse();
    // The kind's timed use.
    void StartInteraction(const PlayObjectKind& _kind);
    void StartInteraction();
    hk::Routine Interact(std::string _animState, bool _animLoop, float _animTimeScale);
    hk::Routine DecreaseHappiness();
    hk::Routine TrashGen();
    hk::Routine Falling();

    // Helpers shared by the activities.
    // Seats the adult under a play object's anchor, where nobody can touch it.
    void SeatOn(InteractableObject& _object);
    // Back on the floor where it is on screen, standing on the ground line below.
    void StandOnFloor();
    // Moved back between the world's walking limits and onto the floor if it came down outside them.
    void KeepWithinWorld();
    // What one scene unit of movement comes to in the parent's space, on each axis.
    hk::Vec2 ParentUnitsPerSceneUnit() const;

    // Contacts (AdultHandling.cpp).
    void MeetingRoll(AdultCreature& _other);
    void TakeObject(InteractableObject& _object);
    void DrawInFrontOf(const hk::GameObject& _other);
    void DropIntoBreedingMachine();
    // Let go over something still in its gift box, which it cannot use yet: the box answers as locked.
    void AnswerFromGiftBoxUnderneath();

    hk::Event<State> statusChanged;
    hk::Subscription statusListener_;
    hk::Subscription grabListener_;
    hk::Subscription dragListener_;
    hk::Subscription releaseListener_;
    hk::TagId collisionTag;
    hk::Vec2 lastPos;

    hk::RoutineHandle happinessLoss_;
    hk::RoutineHandle movement;
    hk::RoutineHandle sleeping;
    hk::RoutineHandle falling;
    hk::RoutineHandle feeding;
    hk::RoutineHandle interacting;
    hk::RoutineHandle trashGen_;
};

}  // namespace herd
