/*
 * Paints the heart and the creature portraits from shapes and skeletons, and puts each in the
 * picture library under a name. Registration stores a painter with a fixed size; the drawing is
 * done when that painter is called with a draw list and a size. Portraits share one painter, which
 * draws the posed skeleton twice: first into a throwaway list to measure it, then into the real
 * one, scaled and centred.
 */
#include "game/content/BreedingPictures.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Skeleton.h"

namespace herd {

namespace {

constexpr const char* kAdultPortraitPrefix = "AdultPortrait";
constexpr const char* kEggPortraitPrefix = "EggPortrait";
constexpr hk::Vec2 kPortraitSize{240.0f, 240.0f};
constexpr hk::Vec2 kHeartSize{160.0f, 160.0f};
// The figure leaves this share of the picture free round it.
constexpr float kPortraitMargin = 0.06f;
constexpr hk::Color kHeart = hk::Color::Rgb(255, 255, 255);
constexpr hk::Color kHeartShade = hk::Color::Rgb(255, 214, 232);

// The skeleton in its setup pose, fitted into the picture's box without stretching.
void PaintSkeleton(hk::DrawList& _list, hk::Vec2 _size, const WorldLooks::Data& _data,
                   const std::string& _skin) {
    hk::Skeleton skeleton(_data);
    skeleton.SetSkin(_skin);
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransforms();

    // Skeletons have y pointing up and pictures have it pointing down, so the figure is measured
    // already flipped. The final transform must flip in the same way, or the measured middle would
    // not match.
    const hk::Affine flip{1, 0, 0, -1, 0, 0};
    hk::DrawList probe;
    skeleton.Draw(probe, flip);
    // The bounds start inside out, so the first point sets both corners. If nothing is drawn they
    // stay that way, the extent is negative and the check below leaves the picture empty instead
    // of dividing by it.
    hk::Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    hk::Vec2 high{-low.x, -low.y};
    for (const auto& command : probe.Commands())
        for (hk::Vec2 p : probe.Points(command)) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    const hk::Vec2 extent = high - low;
    if (!(extent.x > 0.0f) || !(extent.y > 0.0f)) return;
    // The tighter side decides. A figure 300 by 400 in a 240 by 240 picture gives min(0.8, 0.6) *
    // 0.88 = 0.528, so it is painted about 158 by 211.
    const float scale = std::min(_size.x / extent.x, _size.y / extent.y) * (1.0f - 2.0f * kPortraitMargin);
    const hk::Vec2 middle = (low + high) * 0.5f;
    const hk::Affine fit{
        scale, 0, 0, -scale, _size.x * 0.5f - middle.x * scale, _size.y * 0.5f - middle.y * scale};
    skeleton.Draw(_list, fit);
}

// A plump white heart: two lobes over a point.
void PaintHeart(hk::DrawList& _list, hk::Vec2 _size) {
    // The shapes are given in shares of the picture, and this transform stretches them to its
    // size: at 160 by 160 the tip (0.5, 0.9) lands on (80, 144).
    const hk::Affine box{_size.x, 0, 0, _size.y, 0, 0};
    _list.AddEllipse(box, {0.32f, 0.36f}, {0.2f, 0.2f}, kHeart, kHeartShade);
    _list.AddEllipse(box, {0.68f, 0.36f}, {0.2f, 0.2f}, kHeart, kHeartShade);
    const hk::Vec2 point[] = {box.Apply({0.13f, 0.44f}), box.Apply({0.87f, 0.44f}), box.Apply({0.5f, 0.9f})};
    _list.AddPolygon(point, kHeart, kHeartShade);
}

}  // namespace

std::string BreedingPictures::AdultPortrait(int _kind) {
    return kAdultPortraitPrefix + std::to_string(_kind);
}

std::string BreedingPictures::EggPortrait(int _kind) { return kEggPortraitPrefix + std::to_string(_kind); }

void BreedingPictures::Register(hk::PictureLibrary& _library, const WorldLooks& _looks,
                                const std::vector<CreatureData>& _kinds) {
    _library.Register(kBreedHeart, kHeartSize, PaintHeart);
    for (const CreatureData& kind : _kinds) {
        const std::string skin = CreatureData::SkinName(kind.skinName);
        // The painters hold their own copies of the skeleton data handle and the skin name, so
        // they do not refer back to _looks or _kinds once this method has returned.
        _library.Register(AdultPortrait(kind.ID), kPortraitSize,
                          [adult = _looks.adult, skin](hk::DrawList& _list, hk::Vec2 _size) {
                              PaintSkeleton(_list, _size, adult, skin);
                          });
        _library.Register(EggPortrait(kind.ID), kPortraitSize,
                          [egg = _looks.egg, skin](hk::DrawList& _list, hk::Vec2 _size) {
                              PaintSkeleton(_list, _size, egg, skin);
                          });
    }
}

}  // namespace herd
