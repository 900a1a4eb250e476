#include "game/ui/OffscreenArrow.h"

#include <array>
#include <cassert>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/PicturePainting.h"
#include "game/creatures/Creature.h"
#include "game/services/AudioManager.h"
#include "game/ui/CreatureTilePictures.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/PanelBuilder.h"
#include "game/ui/RaycastTarget.h"

namespace herd {

namespace {

using hk::Color;
using hk::Vec2;
using Side = OffscreenArrow::Side;

constexpr const char* kArrowNames[] = {"LeftArrow", "RightArrow"};
constexpr const char* kFaceName = "Face";
constexpr const char* kArrowPictureName = "Arrow";
constexpr const char* kCreaturePictureName = "Creature";

// The arrows sit a little above the middle of the screen's sides: clear of the corner buttons, the coins
// and the food, and above the creatures walking along the floor.
constexpr float kEdgeGap = 16.0f;
constexpr float kHeight = 60.0f;
// The bubble's centre, from the arrow's middle away from its point, and the creature picture in it.
constexpr float kBubbleOffset = 40.0f;
constexpr Vec2 kCreaturePictureSize{170.0f, 170.0f};

constexpr Color kBubbleTop = Color::Rgb(255, 255, 255);
constexpr Color kBubbleBottom = Color::Rgb(214, 238, 255);

size_t Index(Side _side) { return static_cast<size_t>(_side); }

// A round bubble with a fat golden point beside it, in picture pixels (y down): the bubble holds the
// creature's picture, the point shows the way. _right: the point is on the right.
void PaintArrow(hk::DrawList& _list, Vec2 _s, bool _right) {
    const float w = _s.x, h = _s.y, line = 0.045f * h;
    const auto at = [&](float _fx, float _fy) { return Vec2{(_right ? _fx : 1.0f - _fx) * w, _fy * h}; };
    const Vec2 bubble = at(0.375f, 0.5f);
    const float radius = 0.4f * h;
    const auto shape = [&](Vec2 _offset, float _grow, Color _top, Color _bottom) {
        const std::array<Vec2, 3> point{
            at(0.55f, 0.1f) + Vec2{_right ? -_grow : _grow, -_grow * 1.6f} + _offset,
            at(0.96f, 0.5f) + Vec2{_right ? _grow * 1.6f : -_grow * 1.6f, 0.0f} + _offset,
            at(0.55f, 0.9f) + Vec2{_right ? -_grow : _grow, _grow * 1.6f} + _offset};
        _list.AddPolygon(point, _top, _bottom);
        PicturePainting::Circle(_list, bubble + _offset, radius + _grow, _top, _bottom);
    };
    shape({0.0f, 0.04f * h}, line, PicturePainting::kShadow, PicturePainting::kShadow);
    shape({}, line, PicturePainting::kInk, PicturePainting::kInk);
    shape({}, 0.0f, PicturePainting::kGold, PicturePainting::kGoldDark);
    PicturePainting::Circle(_list, bubble, radius - 1.6f * line, kBubbleTop, kBubbleBottom);
}

float ScreenX(const hk::GameObject& _thing) { return hk::SceneToScreen(_thing.WorldPosition()).x; }

// Its feet well inside the screen, or on screen with the view as near as the world's end lets it come.
bool InSight(const hk::GameObject& _thing, const OffscreenArrow::WorldPan& _pan) {
    const float x = ScreenX(_thing);
    if (x >= OffscreenArrow::kSeenInset && x <= hk::kReferenceWidth - OffscreenArrow::kSeenInset) return true;
    if (x < 0.0f || x > hk::kReferenceWidth) return false;
    return std::abs(_pan.centredOn(_thing.WorldPosition().x) - _pan.viewX()) < 1.0f;
}

// The shop's picture of the creature: its egg while it is one, else the grown creature in its coat.
std::string PictureOf(const Creature& _creature) {
    const char* prefix = _creature.form == Creature::Form::Egg ? CreatureTilePictures::kEggPrefix
                                                               : CreatureTilePictures::kAdultPrefix;
    return prefix + _creature.skinName;
}

// The gift box fills most of the bubble.
float GiftScale(Vec2 _picture, Vec2 _figure) {
    return std::min(_picture.x / _figure.x, _picture.y / _figure.y) * 0.8f;
}

// The world is on screen with only the world view over it: no popup, menu or minigame in front.
bool WorldInView() {
    const MenuManager& menus = MenuManager::Instance();
    return menus.CurrentMenu() == static_cast<const IMenu*>(menus.worldViewMenu.Get()) &&
           !GameManager::Instance().CurrentMiniGame();
}

}  // namespace

void OffscreenArrow::RegisterPictures(hk::PictureLibrary& _pictures) {
    _pictures.Register(kLeftPicture, kSize, [](hk::DrawList& _l, Vec2 _s) { PaintArrow(_l, _s, false); });
    _pictures.Register(kRightPicture, kSize, [](hk::DrawList& _l, Vec2 _s) { PaintArrow(_l, _s, true); });
}

void OffscreenArrow::RegisterGiftPicture(hk::PictureLibrary& _pictures,
                                         std::shared_ptr<const hk::SkeletonData> _giftBox) {
    if (!_giftBox) return;
    _pictures.Register(kGiftPicture, kCreaturePictureSize, [_giftBox](hk::DrawList& _l, Vec2 _s) {
        PicturePainting::SkeletonAtRest(_l, _s, _giftBox, {}, GiftScale);
    });
}

OffscreenArrow& OffscreenArrow::Build(MenuWorldView& _view, WorldPan _pan) {
    RegisterPictures(_view.Object().GetRuntime().Pictures());
    hk::GameObject& holder = PanelBuilder::Fill(*_view.panel, kObjectName);
    OffscreenArrow& component = holder.AddComponent<OffscreenArrow>();
    component.pan = std::move(_pan);
    for (Side side : {Side::Left, Side::Right}) {
        const bool right = side == Side::Right;
        hk::GameObject& o = PanelBuilder::Area(holder, kArrowNames[Index(side)], {}, kSize);
        const float inward = kSize.x * 0.5f + kEdgeGap;
        PanelBuilder::Pin(o, {right ? 1.0f : 0.0f, 0.5f}, {right ? -inward : inward, kHeight});
        o.AddComponent<RaycastTarget>();
        hk::GameObject& face = PanelBuilder::Fill(o, kFaceName);
        hk::Image& arrow =
            PanelBuilder::Picture(face, kArrowPictureName, {}, kSize, right ? kRightPicture : kLeftPicture);
        hk::Image& creature =
            PanelBuilder::Picture(face, kCreaturePictureName, {right ? -kBubbleOffset : kBubbleOffset, 0.0f},
                                  kCreaturePictureSize, "");
        o.AddComponent<MultiImageTargetGraphics>().SetTargetGraphics({&arrow, &creature});
        Arrow& slot = component.arrows[Index(side)];
        slot.button = o.AddComponent<MultiImageButton>();
        slot.face = face;
        slot.creaturePicture = creature;
        o.SetActive(false);
    }
    return component;
}

// Heard from the first time the world is shown; creatures come only later. The arrows are hidden with the
// world, but the creatures that come meanwhile are still noted.
void OffscreenArrow::Start() {
    assert(pan.viewX && pan.centredOn && pan.glideTo && "the arrows need the world's pan");
    GameManager& game = GameManager::Instance();
    subscriptions_.push_back(game.creatureAppeared.Add([this](Creature& _creature) {
        unseen_.push_back({_creature.Object(), PictureOf(_creature)});
    }));
    subscriptions_.push_back(game.playObjectUnlocked.Add([this](hk::GameObject& _object) {
        unseen_.push_back({_object, kGiftPicture});
    }));
    for (Side side : {Side::Left, Side::Right}) {
        const hk::Ref<hk::Button>& button = arrows[Index(side)].button;
        if (button) subscriptions_.push_back(button->onClick.Add([this, side] { GlideToTarget(side); }));
    }
}

void OffscreenArrow::Update() {
    const bool watching = WorldInView();
    LookForParents(watching);
    // Nearly always there is nothing to point at and both arrows are hidden already.
    if (unseen_.empty() && wanted_.empty() && !arrows[Index(Side::Left)].target &&
        !arrows[Index(Side::Right)].target)
        return;
    ForgetSeen(watching);
    for (Side side : {Side::Left, Side::Right}) {
        Aim(side, watching);
        // A hidden arrow's nudge cannot be seen: it is moved only while it shows.
        if (const Arrow& arrow = arrows[Index(side)]; arrow.target && arrow.face)
            hk::RectTransform::On(*arrow.face)
                .SetAnchoredPosition({side == Side::Right ? Nudge() : -Nudge(), 0.0f});
    }
}

float OffscreenArrow::Nudge() const {
    // Towards the edge and back, never inwards of its resting place.
    const double phase = GetTime().unscaledTime * nudgesPerSecond * 2.0 * std::numbers::pi;
    return nudgeDistance * 0.5f * static_cast<float>(1.0 + std::sin(phase));
}

void OffscreenArrow::ForgetSeen(bool _watching) {
    std::erase_if(unseen_,
                  [&](const Sight& _s) { return !_s.thing || (_watching && InSight(*_s.thing, pan)); });
}

// A parent carried by the finger is in sight already.
void OffscreenArrow::LookForParents(bool _watching) {
    wanted_.clear();
    if (!_watching || !parentsToBring) return;
    for (Creature* parent : parentsToBring())
        if (parent->state != Creature::State::Dragged && !InSight(parent->Object(), pan))
            wanted_.push_back({parent->Object(), PictureOf(*parent)});
}

void OffscreenArrow::Aim(Side _side, bool _watching) {
    Arrow& arrow = arrows[Index(_side)];
    if (!arrow.button) return;
    const Sight* nearest = nullptr;
    float nearestBeyond = 0.0f;
    for (const std::vector<Sight>* sights : {&unseen_, &wanted_}) {
        if (!_watching) break;
        for (const Sight& sight : *sights) {
            if (!sight.thing) continue;
            const float x = ScreenX(*sight.thing);
            const bool onThisSide = (x < hk::kReferenceWidth * 0.5f) == (_side == Side::Left);
            if (!onThisSide) continue;
            const float beyond = _side == Side::Left ? -x : x - hk::kReferenceWidth;
            if (!nearest || beyond < nearestBeyond) {
                nearest = &sight;
                nearestBeyond = beyond;
            }
        }
    }
    arrow.target = nearest ? nearest->thing : hk::Ref<hk::GameObject>();
    arrow.button->Object().SetActive(nearest != nullptr);
    if (nearest && arrow.creaturePicture) arrow.creaturePicture->picture = nearest->picture;
}

void OffscreenArrow::GlideToTarget(Side _side) {
    hk::GameObject* target = arrows[Index(_side)].target.Get();
    if (!target) return;
    AudioManager::Instance().PlayButtonClick();
    pan.glideTo(pan.centredOn(target->WorldPosition().x));
}

}  // namespace herd
