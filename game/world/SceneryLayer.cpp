/*
 * Draws scenery from piece numbers alone: a number, scrambled by Mix and grouped by Place, settles
 * a piece's colours and sizes, so no piece is stored and each comes out the same when redrawn.
 * Draw moves the band through Update, and DrawPieces refills kept_ only when the placement has
 * changed. DrawPieces turns the screen's sides into a range of numbers, which DrawPiece hands to
 * Hill, Tree or Flower. Those get a point already on the screen, where a smaller y is higher.
 */
#include "game/world/SceneryLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Units.h"
#include "game/core/PicturePainting.h"

namespace herd {

namespace {

using hk::Color;
using hk::Vec2;

// How far apart the pieces of each band stand, in world units.
constexpr float kSpacing[] = {1100.0f, 800.0f, 420.0f};
// Pieces this far past a screen side are still drawn, so none pops in at the edge: about their half width.
constexpr float kReach[] = {800.0f, 420.0f, 120.0f};
// A stretch of this many pieces shares its colours and its kind of tree, so places differ.
constexpr int kPiecesPerPlace = 4;

constexpr Color kHillTops[] = {Color::Rgb(150, 215, 130), Color::Rgb(140, 200, 170),
                               Color::Rgb(190, 210, 120)};
constexpr Color kHillFoot = Color::Rgb(170, 225, 170);
constexpr Color kCloudTop = Color::Rgb(255, 255, 255);
constexpr Color kCloudBottom = Color::Rgb(228, 240, 252);
constexpr Color kTrunk = Color::Rgb(150, 100, 62);
constexpr Color kCrowns[] = {Color::Rgb(86, 180, 84), Color::Rgb(60, 160, 110), Color::Rgb(120, 186, 70)};
constexpr Color kCrownShade = Color::Rgb(52, 136, 64);
constexpr Color kApple = Color::Rgb(236, 80, 70);
constexpr Color kFence = Color::Rgb(244, 226, 196);
constexpr Color kFenceShade = Color::Rgb(212, 184, 150);
constexpr Color kPetals[] = {Color::Rgb(255, 120, 160), Color::Rgb(255, 220, 80), Color::Rgb(190, 140, 255),
                             Color::Rgb(255, 255, 255)};
constexpr Color kFlowerMiddle = Color::Rgb(255, 190, 60);

// The same spread of small numbers for a piece every frame.
uint32_t Mix(int _index) {
    uint32_t h = static_cast<uint32_t>(_index) * 2654435761u;
    h ^= h >> 15;
    return h * 2246822519u;
}
float Share(uint32_t _bits, int _shift) { return static_cast<float>((_bits >> _shift) & 255u) / 255.0f; }
// The second remainder lifts negative numbers into 0 to 11: -1 becomes 11 and so place 2, while
// pieces 0 to 3 are place 0. The result, 0 to 2, indexes kHillTops and kCrowns directly, so both
// need three entries.
int Place(int _index) { return ((_index % 12 + 12) % 12) / kPiecesPerPlace; }

void Hill(hk::DrawList& _list, int _index, Vec2 _at, float _scale) {
    const uint32_t bits = Mix(_index);
    const float radius = (520.0f + 260.0f * Share(bits, 0)) * _scale;
    const float height = (130.0f + 130.0f * Share(bits, 8)) * _scale;
    // The centre lies a radius below the wanted top, so only a cap of the given height rises above
    // _at.y and the rest hangs below it.
    PicturePainting::Circle(_list, {_at.x, _at.y - height + radius}, radius, kHillTops[Place(_index)],
                            kHillFoot);
    if ((bits >> 16) % 3 == 0) {
        const float width = (220.0f + 120.0f * Share(bits, 20)) * _scale;
        PicturePainting::Cloud(
            _list, {_at.x + 300.0f * _scale, _at.y - (440.0f + 160.0f * Share(bits, 24)) * _scale}, width,
            kCloudTop, kCloudBottom);
    }
}

void Tree(hk::DrawList& _list, int _index, Vec2 _at, float _scale) {
    const int place = Place(_index);
    const uint32_t bits = Mix(_index);
    // The middle place of each three has a fence instead of every other tree.
    if (place == 1 && _index % 2 != 0) {
        // Half a spacing to each side makes the rails end midway to the trees that stand at the
        // even numbers.
        const float half = kSpacing[1] * 0.5f * _scale;
        for (float y : {46.0f, 92.0f})
            PicturePainting::Stroke(_list, {_at.x - half, _at.y - y * _scale},
                                    {_at.x + half, _at.y - y * _scale}, 16.0f * _scale, kFence, kFenceShade);
        for (float x = -half + 40.0f * _scale; x < half; x += 110.0f * _scale)
            PicturePainting::Stroke(_list, {_at.x + x, _at.y}, {_at.x + x, _at.y - 120.0f * _scale},
                                    22.0f * _scale, kFence, kFenceShade);
        return;
    }
    const float size = (0.85f + 0.3f * Share(bits, 0)) * _scale;
    const Color crown = kCrowns[place];
    PicturePainting::Stroke(_list, _at, {_at.x, _at.y - 170.0f * size}, 44.0f * size, kTrunk, kTrunk);
    PicturePainting::Circle(_list, {_at.x - 70.0f * size, _at.y - 190.0f * size}, 80.0f * size, crown,
                            kCrownShade);
    PicturePainting::Circle(_list, {_at.x + 70.0f * size, _at.y - 190.0f * size}, 80.0f * size, crown,
                            kCrownShade);
    PicturePainting::Circle(_list, {_at.x, _at.y - 260.0f * size}, 105.0f * size, crown, kCrownShade);
    if (place == 2)
        PicturePainting::Circle(_list, {_at.x + 40.0f * size, _at.y - 250.0f * size}, 18.0f * size, kApple,
                                kApple);
}

void Flower(hk::DrawList& _list, int _index, Vec2 _at, float _scale) {
    const uint32_t bits = Mix(_index);
    const Color petal = kPetals[(Place(_index) + (bits >> 4)) % 4];
    const Vec2 centre{_at.x + 80.0f * Share(bits, 8) * _scale, _at.y + 30.0f * Share(bits, 16) * _scale};
    // A round head of petals round a golden middle: two shapes, as flowers come by the dozen.
    PicturePainting::Circle(_list, centre, 20.0f * _scale, petal, petal);
    PicturePainting::Circle(_list, centre, 9.0f * _scale, kFlowerMiddle, kFlowerMiddle);
}

}  // namespace

void SceneryLayer::Update() {
    if (!world) return;
    // The band already moves with the container, so this takes back the part it should not follow:
    // with follow 0.25 and the world at -400 the band goes to 300, a net shift of -100.
    Object().SetLocalPosition({-world->LocalPosition().x * (1.0f - follow), Object().LocalPosition().y});
}

void SceneryLayer::Draw(hk::DrawList& _list) {
    // Places the band again just before drawing, so a pan made since its last Update does not
    // leave it a frame behind the world.
    Update();
    const Placement placement{hk::ScreenFromScene() * Object().WorldMatrix(), kind, left, right};
    // An empty keptFor_ equals no placement, so the first call draws. The kept pieces are in
    // screen units, so any change of the transform makes them stale.
    if (placement != keptFor_) {
        kept_.Clear();
        DrawPieces(kept_, placement.toScreen);
        keptFor_ = placement;
    }
    _list.Append(kept_);
}

void SceneryLayer::DrawPieces(hk::DrawList& _list, const hk::Affine& _toScreen) const {
    const float scale = _toScreen.Scale().x;
    // The scale divides below, and a zero or negative one would give no usable range.
    if (scale <= 0.0f) return;
    const float spacing = kSpacing[static_cast<int>(kind)];
    // Reach is scaled to screen units because it widens the screen's sides before they are turned
    // back into band units: for trees at scale 0.5 with tx 0, 210 on screen becomes -420 in the
    // band.
    const float reach = kReach[static_cast<int>(kind)] * scale;
    // The band's own x at the screen's sides.
    const float from = std::max(left, (-reach - _toScreen.tx) / scale);
    const float to = std::min(right, (hk::kReferenceWidth + reach - _toScreen.tx) / scale);
    // Rounding up finds the first piece at or past the left limit. Numbers count from the band's
    // own zero, not from the screen, so a piece keeps its number and its looks while the band
    // pans.
    for (int i = static_cast<int>(std::ceil(from / spacing)); static_cast<float>(i) * spacing <= to; ++i)
        DrawPiece(_list, i, _toScreen.Apply({static_cast<float>(i) * spacing, 0.0f}), scale);
}

void SceneryLayer::DrawPiece(hk::DrawList& _list, int _index, Vec2 _at, float _scale) const {
    switch (kind) {
        case Kind::Hills:
            return Hill(_list, _index, _at, _scale);
        case Kind::Trees:
            return Tree(_list, _index, _at, _scale);
        case Kind::Flowers:
            return Flower(_list, _index, _at, _scale);
    }
}

}  // namespace herd
