#include "game/world/TapFinger.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PicturePainting.h"

namespace herd {

namespace {

using hk::Color;
using hk::Rect;
using hk::Vec2;

constexpr Color kSkinTop = Color::Rgb(255, 226, 196);
constexpr Color kSkinBottom = Color::Rgb(246, 190, 160);
constexpr Color kCuffTop = Color::Rgb(130, 210, 255);
constexpr Color kCuffBottom = Color::Rgb(80, 160, 235);
constexpr Color kNail = Color::Rgb(255, 244, 240);
constexpr float kLine = 6.0f;

// A round-cornered piece drawn over a slightly larger one in the outline colour.
void Outlined(hk::DrawList& _list, Rect _r, float _radius, Color _top, Color _bottom) {
    PicturePainting::OutlinedBox(_list, _r, _radius, kLine, PicturePainting::kInk, _top, _bottom);
}

// The hand points up: the index finger's tip is the top centre of the picture, the fist below it, the
// thumb tucked on the left and a sleeve cuff at the bottom.
void PaintHand(hk::DrawList& _list, Vec2 _size) {
    const float w = _size.x, h = _size.y;
    const float fingerW = w * 0.26f;
    const float fingerX = w * 0.5f - fingerW * 0.5f;
    Outlined(_list, {fingerX, kLine, fingerW, h * 0.5f}, fingerW * 0.5f, kSkinTop, kSkinBottom);
    // The fist: three folded fingers as a rounded block, with creases between them.
    const Rect fist{w * 0.18f, h * 0.38f, w * 0.66f, h * 0.4f};
    Outlined(_list, fist, w * 0.16f, kSkinTop, kSkinBottom);
    // The index finger again over the fist's outline, so it reads as one with the hand.
    _list.AddRoundedRect({}, Rect{fingerX, kLine, fingerW, h * 0.5f}, fingerW * 0.5f, kSkinTop, kSkinTop);
    for (float y : {0.5f, 0.6f})
        _list.AddRoundedRect({}, Rect{fist.x + fist.w * 0.45f, h * y, fist.w * 0.5f, kLine * 0.8f},
                             kLine * 0.4f, PicturePainting::kInk, PicturePainting::kInk);
    Outlined(_list, {w * 0.06f, h * 0.46f, w * 0.3f, h * 0.16f}, h * 0.08f, kSkinTop, kSkinBottom);
    _list.AddEllipse({}, {w * 0.5f, kLine + fingerW * 0.42f}, {fingerW * 0.28f, fingerW * 0.22f}, kNail,
                     kNail);
    Outlined(_list, {w * 0.16f, h * 0.78f, w * 0.7f, h * 0.2f - kLine}, kLine * 2.0f, kCuffTop, kCuffBottom);
}

}  // namespace

void TapFinger::RegisterPicture(hk::PictureLibrary& _library) {
    _library.Register(kPicture, kSize, PaintHand);
}

void TapFinger::Start() { assert(hand && "a tap finger is built with its hand"); }

void TapFinger::Update() {
    if (onTop) hand->SetActive(onTop());
    // Towards the target and back: the hand never drops below its resting place.
    const double phase = GetTime().unscaledTime * bobsPerSecond * 2.0 * std::numbers::pi;
    const float lift = bobHeight * 0.5f * static_cast<float>(1.0 + std::sin(phase));
    hk::RectTransform::On(*hand).SetAnchoredPosition({0.0f, lift});
}

}  // namespace herd
