#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ads/SliderAgePage.h"
#include "game/autoplay/TouchPoints.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/Preloader.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/BabyCreature.h"
#include "game/creatures/EggCreature.h"
#include "game/minigames/MinigameModule.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuFactory.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"
#include "game/ui/OffscreenArrow.h"
#include "game/world/BreedingMachine.h"
#include "game/world/InteractableObject.h"
#include "game/world/WorldController.h"

namespace herd {

namespace {

// The age a five-year-old's parent gives on the age page.
constexpr int kChildsAge = 5;

// A drag is this many moves from the press to the release, one a frame, as a finger slides.
constexpr int kDragMoves = 12;

hk::GameObject* FindNamed(hk::GameObject& _root, std::string_view _name) {
    if (_root.Name() == _name) return &_root;
    for (const auto& child : _root.Children())
        if (hk::GameObject* found = FindNamed(*child, _name)) return found;
    return nullptr;
}

// A swipe across the sky, clear of the creatures and the world view's buttons: the world follows the
// finger, so a swipe goes as far as the point has to travel, up to most of a screen, and the finger rests
// a moment before it lifts so the world does not fling on past the point.
constexpr float kSwipeHeight = 400.0f;
constexpr float kSwipeMove = 40.0f;
constexpr float kMaxSwipe = 1200.0f;
constexpr int kSwipeRestFrames = 8;

// The middle of the screen, clear of the corner buttons, the coins and the food: what the player touches
// is brought here first.
constexpr float kClearMargin = 420.0f;

// Where a carried adult is held at the side of the screen, and the longest it is held there.
constexpr float kEdgeInset = 40.0f;
constexpr int kMaxEdgeHoldFrames = 900;
// How far aside an adult standing in front of the breed button is carried: clear of the machine.
constexpr float kBlockerMove = 700.0f;

bool InClearMiddle(hk::Vec2 _p) {
    return OnScreen(_p) && _p.x >= kClearMargin && _p.x <= hk::kReferenceWidth - kClearMargin;
}

// Whether the world can still pan so that what lies that way on the screen comes nearer its middle.
bool CanPanTowards(float _screenX) {
    const WorldController* world = GameManager::Instance().worldController.Get();
    const hk::GameObject* container = world ? world->world.Get() : nullptr;
    if (!container || world->scrollSpeed <= 0.0f) return false;
    const float x = container->LocalPosition().x;
    return _screenX > hk::kReferenceWidth * 0.5f ? x > static_cast<float>(world->rightMax)
                                                 : x < static_cast<float>(world->leftMax);
}

// The view gliding by itself shows where something went: the player watches it to its end.
bool WorldGliding() {
    const WorldController* world = GameManager::Instance().worldController.Get();
    return world && world->Gliding();
}

Creature* FindCreature(int _id) {
    for (const auto& c : GameManager::Instance().activeCreatures)
        if (c && c->ID == _id) return c.Get();
    return nullptr;
}

bool IsForm(int _id, Creature::Form _form) {
    const Creature* c = FindCreature(_id);
    return c && c->form == _form;
}

bool Grown(int _id) { return IsForm(_id, Creature::Form::Adult); }

bool Unpacked(const InteractableObject* _obj) { return _obj && _obj->Object().ActiveSelf() && !_obj->packed; }

InteractableObject* PlayObject(int _objNo) {
    const auto& objects = GameManager::Instance().interactableObjects;
    if (_objNo < 0 || static_cast<size_t>(_objNo) >= objects.size()) return nullptr;
    return objects[static_cast<size_t>(_objNo)].Get();
}

std::string Number(int _n) { return std::to_string(_n); }

// What the player sees: a seat of the machine holds the adult, whatever its state says.
bool SeatedIn(const BreedingMachine& _machine, const Creature& _adult) {
    for (const BreedingMachine::CollidedCreature* seat : {&_machine.creature1, &_machine.creature2})
        if (static_cast<const Creature*>(seat->creatureData.Get()) == &_adult) return true;
    return false;
}

// An adult is let go over the machine's free seat: over the one already seated, the drop would touch that
// adult too and might not be taken for a drop into the machine.
hk::Vec2 DropSpot(BreedingMachine& _machine) {
    const BreedingMachine::CollidedCreature* seat = _machine.FreeSlot();
    return seat && seat->location ? BodyOf(*seat->location) : BodyOf(_machine.Object());
}

}  // namespace

AutoPlayer* AutoPlayer::Join(hk::Runtime& _runtime) {
    if (_runtime.Scenes().ActiveScene() != Preloader::kMainScene) return nullptr;
    return &_runtime.CreateObject(kObjectName).AddComponent<AutoPlayer>();
}

void AutoPlayer::Start() {
    goals = {
        {kAgePageAnswered, [] { return GameData::HasPickedAge(); }, [this] { return AnswerAgePage(); }},
        {kPlayPressed,
         [] {
             const MenuManager& menus = MenuManager::Instance();
             return menus.CurrentMenu() && menus.CurrentMenu() != static_cast<IMenu*>(menus.mainMenu.Get());
         },
         [this] { return PressPlay(); }},
        {kFirstEggHatched, [] { return FindCreature(0) && !IsForm(0, Creature::Form::Egg); },
         [this] { return RaiseCreature(0); }},
        {kFirstBabyGrown, [] { return Grown(0); }, [this] { return RaiseCreature(0); }},
        {kBathUnpacked, [] { return Unpacked(PlayObject(0)); }, [this] { return UnpackPlayObject(0); }},
        {kCreatureOneBought, [] { return FindCreature(1) != nullptr; }, [this] { return BuyCreature(1); }},
        {kCreatureOneGrown, [] { return Grown(1); }, [this] { return RaiseCreature(1); }},
        {kCreatureTwoBred, [] { return FindCreature(2) != nullptr; }, [this] { return Breed(0); }},
        {kCreatureTwoGrown, [] { return Grown(2); }, [this] { return RaiseCreature(2); }},
        {kCloudJumperUnlocked, [] { return GameData::CloudJumperUnlocked(); },
         [this] { return UnpackPlayObject(1); }},
        {kCloudJumperLevelWon, [] { return GameData::CloudJumperLevel() > 0; },
         [this] { return WinMiniGame(GameManager::MiniGames::CloudJumper); }},
        {kTourComplete,
         [] { return GameData::CompleteTutorial() && !Playing(GameManager::MiniGames::CloudJumper); },
         [this] { return WinMiniGame(GameManager::MiniGames::CloudJumper); }},
        {kCreatureThreeBred, [] { return FindCreature(3) != nullptr; }, [this] { return Breed(1); }},
        {kCreatureThreeGrown, [] { return Grown(3); }, [this] { return RaiseCreature(3); }},
        {kCreatureFourBred, [] { return FindCreature(4) != nullptr; }, [this] { return Breed(2); }},
        {kDanceBattleUnlocked, [] { return GameData::DanceBattleUnlocked(); },
         [this] { return RaiseCreature(4); }},
        {kDanceBattleWon, [] { return GameData::GetDanceBattleLevelStars(0) == DanceBattle::kStartLives; },
         [this] { return WinMiniGameUndisturbed(GameManager::MiniGames::DanceBattle, 0); }},
        {kBackFromDanceBattle,
         [] {
             const MenuManager& menus = MenuManager::Instance();
             return !GameManager::Instance().CurrentMiniGame() &&
                    menus.CurrentMenu() == static_cast<IMenu*>(menus.worldViewMenu.Get());
         },
         [this] { return LeaveMiniGame(GameManager::MiniGames::DanceBattle); }},
    };
    AddPlayObjectGoals();
    lastProgress = GetTime().unscaledTime;
}

// One pointer event a frame, as a finger would make them; between gestures the player looks at the world.
void AutoPlayer::Update() {
    if (outcome != Outcome::Playing) return;
    if (gesture.empty() && carry) SteerCarry();
    if (!gesture.empty()) {
        Object().GetRuntime().GetInput().QueuePointer(gesture.front());
        gesture.pop_front();
        return;
    }
    const double now = GetTime().unscaledTime;
    while (reached.size() < goals.size() && goals[reached.size()].reached()) {
        reached.emplace_back(goals[reached.size()].milestone);
        lastProgress = now;
        if (onMilestone) onMilestone(reached.back());
    }
    if (reached.size() == goals.size()) return Finish(Outcome::Done, {});
    if (now - lastProgress > stuckSeconds)
        return Finish(Outcome::Stuck, std::string("no \"") + goals[reached.size()].milestone + "\" after " +
                                          Number(static_cast<int>(stuckSeconds)) + " s; last: " + waitingFor);
    if (now < nextThink || WorldGliding()) return;
    hurry = false;
    waitingFor = goals[reached.size()].act();
    nextThink = now + (hurry ? 0.0 : thinkSeconds);
}

void AutoPlayer::Finish(Outcome _outcome, std::string _reason) {
    outcome = _outcome;
    reason = std::move(_reason);
    if (outcome == Outcome::Stuck && onStuck) onStuck(reason);
}

bool AutoPlayer::TapShown(const hk::Button* _button) {
    if (!_button || !_button->Object().ActiveInHierarchy() || !_button->Interactable()) return false;
    Tap(ScreenOf(_button->Object()));
    return true;
}

void AutoPlayer::Tap(hk::Vec2 _screen) {
    gesture.push_back({hk::PointerInput::Type::Down, _screen, 0});
    gesture.push_back({hk::PointerInput::Type::Up, _screen, 0});
}

void AutoPlayer::Drag(hk::Vec2 _from, hk::Vec2 _to) {
    gesture.push_back({hk::PointerInput::Type::Down, _from, 0});
    Slide(_from, _to);
    gesture.push_back({hk::PointerInput::Type::Up, _to, 0});
}

void AutoPlayer::Slide(hk::Vec2 _from, hk::Vec2 _to) {
    for (int i = 1; i <= kDragMoves; ++i) {
        const float t = static_cast<float>(i) / kDragMoves;
        gesture.push_back({hk::PointerInput::Type::Move, _from + (_to - _from) * t, 0});
    }
}

// Held against the screen's edge, a carried adult pans the world; it is held there until the target is in
// the middle of the screen (or the world will go no further), then carried onto it and let go.
void AutoPlayer::SteerCarry() {
    const hk::Vec2 target = carry->target();
    const bool arrived = InClearMiddle(target) || !CanPanTowards(target.x);
    if (!arrived && --carry->framesLeft > 0) {
        gesture.push_back({hk::PointerInput::Type::Move, carry->edge, 0});
        return;
    }
    const hk::Vec2 to = OnScreen(target) ? target : carry->edge;
    Slide(carry->edge, to);
    gesture.push_back({hk::PointerInput::Type::Up, to, 0});
    carry.reset();
}

// The goal script. Each step touches one thing and says what it did or what it is waiting for.

std::string AutoPlayer::AnswerAgePage() {
    // A box can come up over the first page (a save found damaged as the game started).
    if (MessageBox::Instance().IsShowingDialog()) return AnswerMessageBox();
    const SliderAgePage* page = GetRuntime().FindObjectOfType<SliderAgePage>();
    if (!page || !page->Parent || !page->Parent->ActiveInHierarchy() || !page->AgeSlider)
        return "the age page to show";
    const hk::Slider& slider = *page->AgeSlider;
    if (static_cast<int>(std::lround(slider.Value())) == kChildsAge) {
        if (!TapShown(page->OkayButton.Get())) return "the age page's OK to be pressable";
        return "pressed OK on the age page";
    }
    // The handle's middle runs along its area; once moved, the slider starts at 1.
    const hk::GameObject& handle = slider.handleRect->Object();
    const auto* area = handle.Parent() ? handle.Parent()->GetComponent<hk::RectTransform>() : nullptr;
    if (!area) return "the age slider's handle area";
    const hk::Rect box = area->ScreenPlacement(area->LocalRect()).box;
    const float from = std::max(slider.MinValue(), 1.0f);
    const float t = (static_cast<float>(kChildsAge) - from) / (slider.MaxValue() - from);
    Drag(ScreenOf(handle), {box.x + t * box.w, box.Center().y});
    return "slid the age page's unicorn to " + Number(kChildsAge);
}

std::string AutoPlayer::PressPlay() {
    MenuMain* menu = MenuManager::Instance().mainMenu.Get();
    hk::GameObject* play = menu ? FindNamed(menu->Object(), MenuFactory::kPlayButtonName) : nullptr;
    if (!play || !play->ActiveInHierarchy()) return "the main menu's Play button to show";
    Tap(ScreenOf(*play));
    return "pressed Play; waiting for the world view to open";
}

std::string AutoPlayer::AnswerMessageBox() {
    MessageBox& box = MessageBox::Instance();
    // "No" to an advert offer; "Okay" to anything that only tells.
    for (const hk::Ref<hk::Button>& button : {box.noBtn, box.okayBtn}) {
        if (button && button->Object().ActiveInHierarchy()) {
            Tap(ScreenOf(button->Object()));
            return "answered the message box";
        }
    }
    return "a button on the message box";
}

std::string AutoPlayer::RaiseCreature(int _id) {
    if (MessageBox::Instance().IsShowingDialog()) return AnswerMessageBox();
    if (std::string closed = CloseShop(); !closed.empty()) return closed;
    Creature* creature = FindCreature(_id);
    if (!creature) return "creature " + Number(_id) + " to be in the world";
    if (std::string followed = FollowArrow(*creature, "creature " + Number(_id)); !followed.empty())
        return followed;
    const hk::Vec2 body = BodyOf(creature->Object());
    if (std::string swiped = Bring(body, "creature " + Number(_id)); !swiped.empty()) return swiped;
    if (auto* egg = dynamic_cast<EggCreature*>(creature)) {
        if (!egg->canHatch) return "the egg of creature " + Number(_id) + " to finish counting down";
        // A tap while it hatches would start the hatch over.
        if (egg->timesTapped >= egg->timesToTap) return "the egg of creature " + Number(_id) + " to hatch";
        Tap(body);
        return "tapped the egg of creature " + Number(_id);
    }
    if (auto* baby = dynamic_cast<BabyCreature*>(creature)) {
        switch (baby->stage) {
            case BabyCreature::Stages::Grow:
                Tap(body);
                return "tapped baby " + Number(_id) + " to grow it";
            case BabyCreature::Stages::Napping:
                return "baby " + Number(_id) + " to wake from its nap";
            case BabyCreature::Stages::FeedingOne:
            case BabyCreature::Stages::FeedingTwo:
                return FeedBaby(body, _id);
        }
    }
    return "creature " + Number(_id) + " to grow up";
}

// The bottle is picked up from the world view and let go over the baby's body.
std::string AutoPlayer::FeedBaby(hk::Vec2 _body, int _id) {
    const MenuWorldView* view = MenuManager::Instance().worldViewMenu.Get();
    const Food* food = view ? view->babyFood.Get() : nullptr;
    if (!food || !food->Object().ActiveInHierarchy())
        return "baby food on the world view to drag onto baby " + Number(_id);
    Drag(ScreenOf(food->Object()), _body);
    return "dragged the baby food onto baby " + Number(_id);
}

// A shop left open would cover the world the next goals touch.
std::string AutoPlayer::CloseShop() {
    const MenuCreatureCollectionPopup* shop = MenuManager::Instance().creatureCollectionMenu.Get();
    if (!shop || !shop->backBtn || !shop->backBtn->Object().ActiveInHierarchy()) return {};
    Tap(ScreenOf(shop->backBtn->Object()));
    return "closed the creature shop";
}

// Brings a point of the world into the middle of the screen with a swipe; the world follows the finger, so
// swiping to the left brings what lies to the right into view. Empty once there is nothing to swipe: the
// point is in the middle, or on screen with the world panned as far as it goes.
std::string AutoPlayer::Bring(hk::Vec2 _screen, const std::string& _what) {
    const float centre = hk::kReferenceWidth * 0.5f;
    if (InClearMiddle(_screen)) return {};
    if (!CanPanTowards(_screen.x))
        return OnScreen(_screen) ? std::string() : _what + " beyond the world's end";
    const float way = _screen.x > centre ? -1.0f : 1.0f;
    const float distance = std::min(std::abs(_screen.x - centre), kMaxSwipe);
    const int moves = std::max(1, static_cast<int>(std::ceil(distance / kSwipeMove)));
    const hk::Vec2 from{centre - way * distance * 0.5f, kSwipeHeight};
    gesture.push_back({hk::PointerInput::Type::Down, from, 0});
    for (int i = 1; i <= moves; ++i)
        gesture.push_back({hk::PointerInput::Type::Move,
                           from + hk::Vec2{way * distance * static_cast<float>(i) / moves, 0.0f}, 0});
    for (int i = 0; i < kSwipeRestFrames; ++i) gesture.push_back(gesture.back());
    gesture.push_back({hk::PointerInput::Type::Up, gesture.back().screen, 0});
    return "swiped the world to bring " + _what + " into view";
}

// A new creature off screen has an arrow at the screen's edge pointing at it: a tap there glides the
// world to it.
std::string AutoPlayer::FollowArrow(const Creature& _creature, const std::string& _what) {
    MenuWorldView* view = MenuManager::Instance().worldViewMenu.Get();
    const hk::GameObject* holder =
        view ? view->Object().FindDescendant(OffscreenArrow::kObjectName) : nullptr;
    const OffscreenArrow* arrows = holder ? holder->GetComponent<OffscreenArrow>() : nullptr;
    if (!arrows) return {};
    for (const OffscreenArrow::Arrow& arrow : arrows->arrows)
        if (arrow.target.Get() == &_creature.Object() && TapShown(arrow.button.Get()))
            return "tapped the arrow to " + _what;
    return {};
}

std::string AutoPlayer::UnpackPlayObject(int _objNo) {
    InteractableObject* obj = PlayObject(_objNo);
    if (!obj || !obj->Object().ActiveSelf()) return "play object " + Number(_objNo) + " to be unlocked";
    if (!obj->giftBox || !obj->giftBox->ActiveInHierarchy())
        return "the gift box of play object " + Number(_objNo);
    const hk::Vec2 box = BodyOf(*obj->giftBox);
    if (std::string swiped = Bring(box, "play object " + Number(_objNo)); !swiped.empty()) return swiped;
    Tap(box);
    return "tapped the gift box of play object " + Number(_objNo);
}

std::string AutoPlayer::BuyCreature(int _id) {
    if (MessageBox::Instance().IsShowingDialog()) return AnswerMessageBox();
    const MenuManager& menus = MenuManager::Instance();
    const MenuCreatureCollectionPopup* shop = menus.creatureCollectionMenu.Get();
    if (shop && menus.CurrentMenu() == static_cast<const IMenu*>(shop)) {
        const size_t tile = static_cast<size_t>(_id);
        if (tile >= shop->creaturePurchaseBtns.size()) return "a shop tile for creature " + Number(_id);
        const hk::Ref<MultiImageButton>& button = shop->creaturePurchaseBtns[tile].creaturePurchaseBtn;
        if (!button || !button->Object().ActiveInHierarchy() || !button->Interactable())
            return "shop tile " + Number(_id) + " to be for sale";
        Tap(ScreenOf(button->Object()));
        return "tapped shop tile " + Number(_id);
    }
    const MenuWorldView* view = menus.worldViewMenu.Get();
    if (!view || !view->creatureCollectionBtn || !view->creatureCollectionBtn->Object().ActiveInHierarchy())
        return "the world view's creature-collection button, to buy creature " + Number(_id);
    Tap(ScreenOf(view->creatureCollectionBtn->Object()));
    return "opened the creature shop, to buy creature " + Number(_id);
}

std::string AutoPlayer::Breed(int _pair) {
    BreedingMachine* machine = GameManager::Instance().breedingMachine.Get();
    if (!machine || !machine->Object().ActiveSelf()) return "the breeding machine to be unlocked";
    if (machine->packed) {
        if (!machine->giftBox || !machine->giftBox->ActiveInHierarchy())
            return "the breeding machine's gift box";
        const hk::Vec2 box = BodyOf(*machine->giftBox);
        if (std::string swiped = Bring(box, "the breeding machine"); !swiped.empty()) return swiped;
        Tap(box);
        return "tapped the breeding machine's gift box";
    }
    // The pair's two kinds, carried in one after the other; the machine keeps the first until the second
    // comes.
    const BreedingPairs& pair = machine->breedingPairs.at(static_cast<size_t>(_pair));
    for (int id : {pair.creatureA, pair.creatureB}) {
        Creature* adult = FindCreature(id);
        if (!adult || adult->form != Creature::Form::Adult)
            return "creature " + Number(id) + " to be an adult";
        if (SeatedIn(*machine, *adult)) continue;
        // The tour points at a parent out of sight with an arrow: its tap brings the parent into view.
        if (std::string followed = FollowArrow(*adult, "creature " + Number(id)); !followed.empty())
            return followed;
        return CarryOnto(
            adult->Object(),
            [machine = hk::Ref<BreedingMachine>(machine)] {
                return machine ? DropSpot(*machine) : hk::Vec2{-1.0f, -1.0f};
            },
            "creature " + Number(id) + " to the breeding machine");
    }
    const hk::Button* breed = machine->breedButton.Get();
    if (!breed || !breed->Object().ActiveInHierarchy() || !breed->Interactable())
        return "the breeding machine's breed button to show";
    // Carrying the second adult in by way of the screen's edge may leave the button out of sight, where a
    // tap would miss it.
    const hk::Vec2 button = ScreenOf(breed->Object());
    if (std::string swiped = Bring(button, "the breed button"); !swiped.empty()) return swiped;
    // An adult that roamed in front of the machine takes the tap meant for the button: it is carried off
    // to one side first.
    hk::Runtime& rt = Object().GetRuntime();
    const hk::Graphic* top = rt.Order().TopmostTouchableAt(rt, button);
    if (const auto* blocker = top ? top->Object().GetComponentInParent<AdultCreature>() : nullptr) {
        const hk::Vec2 aside =
            button + hk::Vec2{button.x > hk::kReferenceWidth * 0.5f ? -kBlockerMove : kBlockerMove, 0.0f};
        return CarryOnto(
            blocker->Object(), [aside] { return aside; },
            "creature " + Number(blocker->ID) + " away from the breed button");
    }
    Tap(button);
    return "pressed the breeding machine's breed button";
}

std::string AutoPlayer::CarryOnto(const hk::GameObject& _adult, std::function<hk::Vec2()> _target,
                                  const std::string& _what) {
    const hk::Vec2 from = BodyOf(_adult);
    if (std::string swiped = Bring(from, "the adult to carry"); !swiped.empty()) return swiped;
    const hk::Vec2 target = _target();
    if (!OnScreen(target)) {
        const hk::Vec2 edge{target.x > from.x ? hk::kReferenceWidth - kEdgeInset : kEdgeInset, from.y};
        gesture.push_back({hk::PointerInput::Type::Down, from, 0});
        Slide(from, edge);
        carry = Carry{std::move(_target), edge, kMaxEdgeHoldFrames};
        return "carried " + _what + ", by way of the screen's edge";
    }
    Drag(from, target);
    return "carried " + _what;
}

class AutoPlayer::Finger final : public MinigameFinger {
public:
    explicit Finger(AutoPlayer& _player) : player(_player) {}
    void Tap(hk::Vec2 _screen) override { player.Tap(_screen); }
    bool TapShown(const hk::Button* _button) override { return player.TapShown(_button); }

private:
    AutoPlayer& player;
};

std::string AutoPlayer::WinMiniGame(GameManager::MiniGames _kind, int _level) {
    Finger finger(*this);
    std::string did = MinigameModules::Of(_kind).playToWin(finger, _level);
    if (finger.hurry) hurry = true;
    return did;
}

std::string AutoPlayer::WinMiniGameUndisturbed(GameManager::MiniGames _kind, int _level) {
    if (MessageBox::Instance().IsShowingDialog()) return AnswerMessageBox();
    if (std::string closed = CloseShop(); !closed.empty()) return closed;
    return WinMiniGame(_kind, _level);
}

std::string AutoPlayer::LeaveMiniGame(GameManager::MiniGames _kind) {
    const MinigameModule& module = MinigameModules::Of(_kind);
    if (!module.leave) return "the world view";
    Finger finger(*this);
    return module.leave(finger);
}

bool AutoPlayer::Playing(GameManager::MiniGames _kind) {
    return GameManager::Instance().CurrentMiniGame() == _kind;
}

}  // namespace herd
