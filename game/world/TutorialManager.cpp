#include "game/world/TutorialManager.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/creatures/Herd.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/PurchaseCreatures.h"
#include "game/world/BreedingMachine.h"
#include "game/world/InteractableObject.h"
#include "game/world/WorldController.h"
#include "game/world/WorldProgress.h"

namespace herd {

void TutorialManager::Start() {
    RepairUnfinishedTour();
    GameManager& game = GameManager::Instance();
    // The first egg's finger goes as it hatches.
    hatched_ = game.hatched.Add([this](int _id) {
        if (_id == 0) ShowFinger(overworldTapFinger, false);
    });
    grewUp_ = game.grewUp.Add([this](int _id) { OnGrewUp(_id); });
    // The tour's egg bought: the tour moves on and closes the shop.
    bought_ = game.bought.Add([this](int _id) {
        if (_id == PurchaseCreatures::kTutorialCreature) StepFour();
    });
    // The tour ends with the first Cloud Jumper win itself, in the win's own transaction: a game closed
    // on its result card keeps the level and the finished tour together.
    levelWon_ = game.levelWon.Add([](GameManager::MiniGames _kind, int _level) {
        if (_kind == GameManager::MiniGames::CloudJumper && _level == 0) CompleteTour();
    });
    // The machine's finger goes as its box is opened; the arrows to the parents take over.
    if (BreedingMachine* machine = game.breedingMachine.Get())
        machineUnpacked_ = machine->unpacked.Add([this] {
            if (Step() == kPairStep) ShowFinger(overworldTapFinger, false);
        });
    ListenToMenus();
    // Fingers are not saved: a game reopened at the pair step with the machine still wrapped opens on it
    // again, placed there at once rather than gliding under the main menu.
    if (Step() == kPairStep) ShowWrappedMachine(false);
}

// The finger on the shop button goes once the shop is open; the one on Cloud Jumper's entry goes with
// the choice of minigames shown after the tour. A scene without the menus has no buttons to follow.
void TutorialManager::ListenToMenus() {
    const MenuManager* menus = GetRuntime().Managers().Find<MenuManager>();
    if (!menus) return;
    if (MenuWorldView* view = menus->worldViewMenu.Get())
        shopOpened_ = view->shopOpened.Add([this] { ShowFinger(creatureSelectButtonTapFinger, false); });
    if (MenuMinigameSelect* select = menus->miniGameSelectMenu.Get())
        minigamesShown_ = select->shown.Add([this] {
            if (GameData::CompleteTutorial()) ShowFinger(minigameTapFinger, false);
        });
}

// A save closed on the first win's card by an older game holds the won level without the finished tour,
// and every later run is past level 0: the tour is finished here instead.
void TutorialManager::RepairUnfinishedTour() {
    if (Step() != kLastTourStep || GameData::CompleteTutorial() || GameData::CloudJumperLevel() < 1) return;
    GameData::SetCompleteTutorial(true);
    GetLog().Warning(kRepairedTourLine);
}

void TutorialManager::CompleteTour() {
    if (Step() == kLastTourStep) GameData::SetCompleteTutorial(true);
}

// Kinds 2 and 3 are parents of the next pairs of the breeding progression, so the machine's hint shows
// those pairs as they grow up; kind 4 opens Dance Battle (its module unlocks it), whose fingers show.
void TutorialManager::OnGrewUp(int _id) {
    BreedingMachine* machine = GameManager::Instance().breedingMachine.Get();
    switch (_id) {
        case 0:
            StepTwo();
            break;
        case 1:
            StepFive();
            break;
        case 2:
            StepSix();
            if (machine) machine->ShowPairHint(1);
            break;
        case 3:
            if (machine) machine->ShowPairHint(2);
            break;
        case 4:
            ShowFinger(minigameSelectButtonTapFinger, true);
            ShowFinger(danceBattleTapFinger, true);
            break;
        default:
            break;
    }
}

int TutorialManager::Step() { return GameData::TutorialStep(); }

void TutorialManager::SetStep(int _step) { GameData::SetTutorialStep(_step); }

void TutorialManager::ShowFinger(const hk::Ref<hk::GameObject>& _finger, bool _shown) {
    if (_finger) _finger->SetActive(_shown);
}

void TutorialManager::ShowWorldViewButton(hk::Ref<hk::Button> MenuWorldView::*_button) {
    MenuWorldView* view = MenuManager::Instance().worldViewMenu.Get();
    if (view && (view->*_button)) (view->*_button)->Object().SetActive(true);
}

std::vector<Creature*> TutorialManager::ParentsToBring() const {
    const GameManager& game = GameManager::Instance();
    const BreedingMachine* machine = game.breedingMachine.Get();
    // The machine's own state first: it is read every frame, and the step is a stored number.
    if (!machine || !machine->Object().ActiveSelf() || machine->packed || machine->breedingNo != kTourPair ||
        Step() != kPairStep)
        return {};
    std::vector<Creature*> parents;
    for (int kind : machine->KindsToBring())
        for (const hk::Ref<Creature>& creature : game.activeCreatures)
            if (creature && creature->ID == kind && creature->form == Creature::Form::Adult)
                parents.push_back(creature.Get());
    return parents;
}

void TutorialManager::PointAtGiftBox(const hk::GameObject& _thing) {
    if (!overworldTapFinger) return;
    hk::RectTransform::On(*overworldTapFinger).SetPivot(kPlayObjectFingerPivot);
    overworldTapFinger->SetWorldPosition(_thing.WorldPosition());
    overworldTapFinger->SetActive(true);
}

// The world container's x is the view's scroll position. The view glides there, so the child sees which
// way the thing the step is about lies.
void TutorialManager::PlaceWorld(float _x) {
    if (WorldController* controller = GameManager::Instance().worldController.Get()) controller->GlideTo(_x);
}

void TutorialManager::StepOne() {
    if (Step() != 0) return;
    const auto together = GameData::Together();  // the first egg and the step that gave it
    GameManager& game = GameManager::Instance();
    if (!game.creatures.empty()) Herd::Instance().AddCreature(game.creatures.front());
    if (overworldTapFinger && !game.activeCreatures.empty() && game.activeCreatures.front()) {
        overworldTapFinger->SetWorldPosition(game.activeCreatures.front()->Object().WorldPosition());
        overworldTapFinger->SetActive(true);
    }
    SetStep(1);
}

void TutorialManager::StepTwo() {
    GameManager& game = GameManager::Instance();
    if (Step() == 1) {
        // The gift and the step land together: a relaunch after a failed write neither pays twice nor
        // skips the gift.
        const auto together = GameData::Together();
        WorldProgress::Instance().UnlockInteractableObject(0);
        // Given only here, on the way from step one to two, so growing the first kind again gives nothing.
        game.AddCoins(kStepTwoCoins);
        SetStep(2);
    }
    PlaceWorld(kBathViewX);
    InteractableObject* bath = game.interactableObjects.empty() ? nullptr : game.interactableObjects[0].Get();
    if (bath) PointAtGiftBox(bath->Object());
}

void TutorialManager::StepThree() {
    if (Step() == 2) SetStep(3);
    ShowFinger(overworldTapFinger, false);
    ShowFinger(creatureSelectButtonTapFinger, true);
    ShowFinger(creatureSelectTapFinger, true);
    // The world view is on screen as the box is opened, so it does not show the button again by itself.
    ShowWorldViewButton(&MenuWorldView::creatureCollectionBtn);
}

void TutorialManager::StepFour() {
    if (Step() == 3) SetStep(4);
    ShowFinger(creatureSelectButtonTapFinger, false);
    ShowFinger(creatureSelectTapFinger, false);
    if (MenuCreatureCollectionPopup* shop = MenuManager::Instance().creatureCollectionMenu.Get())
        shop->OnBackButtonPressed();
    PlaceWorld(kHomeViewX);
}

void TutorialManager::StepFive() {
    if (Step() == 4) {
        const auto together = GameData::Together();
        WorldProgress::Instance().UnlockBreedingMachine();
        SetStep(kPairStep);
    }
    ShowWrappedMachine(true);
}

void TutorialManager::ShowWrappedMachine(bool _glide) {
    GameManager& game = GameManager::Instance();
    // The saved key, not the machine's own flag: at start-up the machine may not have unwrapped itself yet.
    BreedingMachine* machine = game.breedingMachine.Get();
    if (Step() != kPairStep || !machine || GameData::HasKey(machine->UnpackedKey())) return;
    if (WorldController* controller = game.worldController.Get()) {
        const float x = controller->CentredOn(machine->Object().WorldPosition().x);
        if (_glide)
            controller->GlideTo(x);
        else if (hk::GameObject* container = controller->world.Get())
            container->SetLocalPosition({x, container->LocalPosition().y});
    }
    PointAtGiftBox(machine->Object());
}

void TutorialManager::StepSix() {
    GameManager& game = GameManager::Instance();
    if (Step() == 5) {
        const auto together = GameData::Together();
        WorldProgress::Instance().UnlockInteractableObject(1);
        SetStep(6);
    }
    if (BreedingMachine* machine = game.breedingMachine.Get(); machine && !machine->packed)
        machine->ShowPairHint(0);
    PlaceWorld(kBedViewX);
    if (InteractableObject* bed =
            game.interactableObjects.size() > 1 ? game.interactableObjects[1].Get() : nullptr;
        bed && bed->packed)
        PointAtGiftBox(bed->Object());
}

void TutorialManager::StepSeven() {
    if (Step() == 6) {
        const auto together = GameData::Together();
        GameData::SetCloudJumperUnlocked(true);
        SetStep(7);
    }
    ShowFinger(overworldTapFinger, false);
    ShowFinger(minigameSelectButtonTapFinger, true);
    ShowFinger(minigameTapFinger, true);
    ShowWorldViewButton(&MenuWorldView::minigamesBtn);
}

void TutorialManager::StepEight() {
    if (Step() == kLastTourStep) {
        ShowFinger(minigameSelectButtonTapFinger, false);
        ShowFinger(minigameTapFinger, false);
        CompleteTour();
    }
    PlaceWorld(kMinigameReturnViewX);
}

}  // namespace herd
