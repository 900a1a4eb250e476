/*
 * Registers one drawing per skin and builds the names that ask for them; the two meet only in the
 * text, so a skeleton's skin names must match what CreatureData::SkinName returns.
 */
#include "game/ui/CreatureTilePictures.h"

#include <algorithm>

#include "engine/anim/SkeletonData.h"
#include "game/core/PicturePainting.h"

namespace herd {

namespace {

// The creature keeps this much of the picture free round it.
constexpr float kMargin = 0.08f;
// The tighter side decides, so the whole figure fits: a 280 by 280 picture leaves 235.2 each way,
// and a figure 400 by 600 gets 0.392. Neither side of the figure may be zero.
float TileScale(hk::Vec2 _picture, hk::Vec2 _figure) {
    const float room = 1.0f - 2.0f * kMargin;
    return std::min(_picture.x * room / _figure.x, _picture.y * room / _figure.y);
}

void RegisterSkins(hk::PictureLibrary& _pictures, const char* _prefix,
                   const std::shared_ptr<const hk::SkeletonData>& _data) {
    if (!_data) return;
    // Each drawing holds the shared skeleton data and its own copy of the skin name, so it can run
    // after this call returns.
    for (const hk::SkinData& skin : _data->skins)
        _pictures.Register(_prefix + skin.name, CreatureTilePictures::kSize,
                           [_data, name = skin.name](hk::DrawList& _list, hk::Vec2 _size) {
                               PicturePainting::SkeletonAtRest(_list, _size, _data, name, TileScale);
                           });
}

}  // namespace

void CreatureTilePictures::Register(hk::PictureLibrary& _pictures,
                                    std::shared_ptr<const hk::SkeletonData> _egg,
                                    std::shared_ptr<const hk::SkeletonData> _adult) {
    RegisterSkins(_pictures, kEggPrefix, _egg);
    RegisterSkins(_pictures, kAdultPrefix, _adult);
}

std::string CreatureTilePictures::EggPicture(CreatureData::SkinNames _skin) {
    return kEggPrefix + CreatureData::SkinName(_skin);
}

std::string CreatureTilePictures::AdultPicture(CreatureData::SkinNames _skin) {
    return kAdultPrefix + CreatureData::SkinName(_skin);
}

}  // namespace herd
