// The guided tour of a new player's first hours. It listens to the game manager's events (an egg hatched,
// a baby grew up, an egg bought) and the menus' (the shop opened, the minigames shown) and moves to the
// step they advance or puts away the finger that led there; the play objects' kinds call the
// steps their unpacking advances. Each step checks the saved step number before it moves it on, and the
// fingers and the view move on every call, so a repeated event still points the player the right way.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/Singleton.h"

namespace herd {

class Creature;
class MenuWorldView;

class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr const char* kStepKey = GameData::kTutorialStepKey;
    // The saved step runs from 0 (nothing given yet) to this.
    static constexpr int kLastStep = GameData::kLastTutorialStep;
    // The step the tour stays on from Cloud Jumper's opening until it is complete (and after).
    static constexpr int kLastTourStep = 7;
    static constexpr const char* kRepairedTourLine =
        "Saved tour finished: Cloud Jumper's first level was won but the tour was not marked complete";
    // Step two gives this many coins, enough to buy creature kind 1.
    static constexpr int kStepTwoCoins = 15;
    // Where the view is panned to (the world container's x) to show what the step is about.
    static constexpr float kBathViewX = 1732.0f;
    static constexpr float kHomeViewX = 0.0f;
    static constexpr float kBedViewX = -4164.0f;
    static constexpr float kMinigameReturnViewX = -1973.0f;
    // The world finger hangs from its top centre under a play object's gift box.
    static constexpr hk::Vec2 kPlayObjectFingerPivot{0.5f, 1.0f};
    // The step at which the player breeds the tour's pair, the first of the progression.
    static constexpr int kPairStep = 5;
    static constexpr int kTourPair = 0;

    // The pointing fingers, set on the scene.
    hk::Ref<hk::GameObject> overworldTapFinger;
    hk::Ref<hk::GameObject> creatureSelectButtonTapFinger;
    hk::Ref<hk::GameObject> minigameSelectButtonTapFinger;
    hk::Ref<hk::GameObject> creatureSelectTapFinger;
    hk::Ref<hk::GameObject> minigameTapFinger;
    hk::Ref<hk::GameObject> danceBattleTapFinger;

    // The saved step number; it stays 7 once the tour is complete.
    static int Step();
    static void SetStep(int _step);

    // A fresh player is given the first egg, with a finger pointing at it.
    void StepOne();
    // The first baby grew up: the bath is unlocked, 15 coins are given and the finger points at the bath.
    void StepTwo();
    // The bath was unpacked: the fingers move on to the creature shop.
    void StepThree();
    // Creature kind 1 was bought: the shop closes and the view goes home.
    void StepFour();
    // Creature kind 1 grew up: the breeding machine is unlocked, the view glides to it and the finger
    // points at its gift box (also as a game saved at this step opens, while the machine is wrapped).
    void StepFive();
    // Creature kind 2 grew up: the bed is unlocked, the view goes to it and the finger points at its gift
    // box.
    void StepSix();
    // The bed was unpacked: Cloud Jumper opens and the fingers point at the minigames.
    void StepSeven();
    // The player came back from the first Cloud Jumper level: the fingers go and the view moves on. (The
    // tour was completed by the win itself.)
    void StepEight();

    static void ShowFinger(const hk::Ref<hk::GameObject>& _finger, bool _shown);
    // The adults the tour asks the player to bring to the breeding machine now: at the pair step, the
    // tour's pair's parents not seated yet, once the machine is unpacked.
    std::vector<Creature*> ParentsToBring() const;

protected:
    void Start() override;

private:
    // Growing the tour's first kinds leads the player on; growing a kind again later moves nothing on.
    void OnGrewUp(int _id);
    void ListenToMenus();
    void RepairUnfinishedTour();
    static void CompleteTour();
    static void PlaceWorld(float _x);
    // The world finger hangs under a thing's gift box in the world.
    void PointAtGiftBox(const hk::GameObject& _thing);
    // At the pair step, while the machine is wrapped: the view goes to it and the finger points at its box.
    void ShowWrappedMachine(bool _glide);
    static void ShowWorldViewButton(hk::Ref<hk::Button> MenuWorldView::*_button);

    hk::Subscription hatched_, grewUp_, bought_, levelWon_, machineUnpacked_;
    hk::Subscription shopOpened_, minigamesShown_;
};

}  // namespace herd
