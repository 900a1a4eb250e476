/*
 * Gives each kind's portraits a name and registers a painter under that name. WithPortraits and
 * Register meet only through these names: a pair's portrait can be found if Register was given a
 * kind with the same ID. Both build the names with AdultPortrait and EggPortrait, so a changed
 * prefix reaches both sides together.
 */
#include "game/content/BreedingPictures.h"

#include <algorithm>

#include "game/core/PicturePainting.h"

namespace herd {

namespace {

constexpr const char* kAdultPortraitPrefix = "AdultPortrait";
constexpr const char* kEggPortraitPrefix = "EggPortrait";
constexpr hk::Vec2 kPortraitSize{240.0f, 240.0f};
constexpr hk::Vec2 kHeartSize{160.0f, 160.0f};
// The figure leaves this share of the picture free round it.
constexpr float kPortraitMargin = 0.06f;
// The tighter axis sets the scale, so the figure keeps its proportions. A figure of 300 by 400 in
// a picture of 240 by 240 gives min(0.8, 0.6) * 0.88 = 0.528: it is 211.2 high, with 14.4 free
// above and below.
float PortraitScale(hk::Vec2 _picture, hk::Vec2 _figure) {
    return std::min(_picture.x / _figure.x, _picture.y / _figure.y) * (1.0f - 2.0f * kPortraitMargin);
}
constexpr hk::Color kHeart = hk::Color::Rgb(255, 255, 255);
constexpr hk::Color kHeartShade = hk::Color::Rgb(255, 214, 232);

// A plump white heart: two lobes over a point.
void PaintHeart(hk::DrawList& _list, hk::Vec2 _size) {
    // Maps the unit square onto the picture, so the shapes below are given in shares of its size:
    // at 160 by 160 the tip lands at (80, 144).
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

std::vector<BreedingPairs> BreedingPictures::WithPortraits(std::vector<BreedingPairs> _pairs) {
    for (BreedingPairs& pair : _pairs) {
        pair.creatureASprite = AdultPortrait(pair.creatureA);
        pair.creatureBSprite = AdultPortrait(pair.creatureB);
        pair.eggSprite = EggPortrait(pair.eggType);
    }
    return _pairs;
}

void BreedingPictures::Register(hk::PictureLibrary& _library, const WorldLooks& _looks,
                                const std::vector<CreatureData>& _kinds) {
    _library.Register(kBreedHeart, kHeartSize, PaintHeart);
    for (const CreatureData& kind : _kinds) {
        const std::string skin = CreatureData::SkinName(kind.skinName);
        // The painter holds its own copies of the skeleton handle and the skin name, so it does
        // not lean on _looks or this loop's variables once Register has returned.
        _library.Register(AdultPortrait(kind.ID), kPortraitSize,
                          [adult = _looks.adult, skin](hk::DrawList& _list, hk::Vec2 _size) {
                              PicturePainting::SkeletonAtRest(_list, _size, adult, skin, PortraitScale);
                          });
        _library.Register(EggPortrait(kind.ID), kPortraitSize,
                          [egg = _looks.egg, skin](hk::DrawList& _list, hk::Vec2 _size) {
                              PicturePainting::SkeletonAtRest(_list, _size, egg, skin, PortraitScale);
                          });
    }
}

}  // namespace herd
