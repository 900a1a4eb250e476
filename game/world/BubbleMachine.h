// The bubble machine: it blows a bubble round the adult standing in it. The bubble rises, drifts a long way
// to one side while bobbing, pops and lets the adult fall back to the floor with a small push (−2 after a
// drift to the left, 1 after one to the right). The machine stays taken until the pop. The view glides
// after a bubble drifting towards the side of the screen, so its rider stays in sight, until the child
// moves the world.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/world/InteractableObject.h"
#include "game/world/PlayObjectKind.h"

namespace herd {

class BubbleMachine : public InteractableObject {
public:
    static constexpr const char* kLook = "bubble_machine";
    static constexpr const char* kBubbleLook = "bubble";
    static constexpr const char* kBubbleName = "Bubble";
    static constexpr const char* kAttachmentName = "BubbleAttachment";
    // Played on the machine and then on the bubble; the bubble's last one.
    static constexpr const char* kFormBubble = "FormaBubble";
    static constexpr const char* kBubblePop = "bubble pop";
    static constexpr const char* kTrackEntryLog = "_trackEntry = ";
    static constexpr float kFormTimeScale = 2.5f;
    static constexpr float kRise = 150.0f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kDrift = 1000.0f;
    static constexpr float kDriftSeconds = 5.0f;
    static constexpr int kBobMin = 100;
    static constexpr int kBobMaxExclusive = 200;
    static constexpr float kBobSpeed = 150.0f;
    static constexpr float kPushLeft = -2.0f;
    static constexpr float kPushRight = 1.0f;
    // A drifting bubble this far from the middle of the screen (scene units) brings the view after it.
    static constexpr float kFollowFrom = 520.0f;
    static PlayObjectKind Kind();

    hk::Ref<hk::SkeletonAnimator> bubbleAnim;
    hk::Vec2 bubbleStart{0.0f, 40.0f};
    hk::Ref<hk::GameObject> bubbleAttachment;
    hk::Ref<AdultCreature> creatureinBubble;
    bool interacting = false;

    bool DrivesVisit() const override { return true; }
    bool VisitUnderWay() const override { return interacting; }
    void BuildParts(hk::GameObject& _shown, const PlayObjectLooks& _looks) override;
    void MakeBubble();
    void OnAnimationComplete(hk::TrackEntry& _entry) override;
    void OnBubbleAnimationComplete(hk::TrackEntry& _entry);

protected:
    void Start() override;
    // Hiding the world stopped the flight: it goes on from where it was.
    void OnEnable() override;

private:
    hk::Routine FloatBubbleAway();
    static float PingPong(float _t, float _length);
    void KeepInSight(const hk::GameObject& _bubble);

    hk::Subscription collide_;
    hk::Subscription bubbleCompleted_;
    hk::RoutineHandle flight_;
    // How far the flight has got: seconds of the rise and of the drift, and the drift's side and bob
    // height once drawn (a drift of zero is not drawn yet).
    float riseTime_ = 0.0f;
    float driftTime_ = 0.0f;
    float drift_ = 0.0f;
    float bob_ = 0.0f;
    // Set once the child has moved the world during this flight: the view is the child's then.
    bool viewLetGo_ = false;
};

}  // namespace herd
