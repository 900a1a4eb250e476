/*
 * Registers a painter for each skin of the egg and adult skeletons, under a name made of a prefix
 * and the skin's name. EggPicture and AdultPicture build the same names from a creature's skin, so
 * prefixes and skin names must agree on both sides for a tile to find its picture. Painting poses
 * a fresh skeleton, measures it in a trial drawing and then draws it fitted.
 */
#include "game/ui/CreatureTilePictures.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Skeleton.h"

namespace herd {

namespace {

// The creature keeps this much of the picture free round it.
constexpr float kMargin = 0.08f;

// The skeleton at rest in a skin, drawn to fill the picture with the creature centred in it.
void PaintAtRest(hk::DrawList& _list, hk::Vec2 _size, const std::shared_ptr<const hk::SkeletonData>& _data,
                 const std::string& _skin) {
    hk::Skeleton skeleton(_data);
    skeleton.SetSkin(_skin);
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransforms();

    // Drawn once upside right (skeletons are y up) to find how far the shapes reach.
    const hk::Affine flip{1, 0, 0, -1, 0, 0};
    hk::DrawList trial;
    skeleton.Draw(trial, flip);
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;
    for (const auto& command : trial.Commands())
        for (const hk::Vec2 p : trial.Points(command)) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    // A drawing with no points leaves the limits inverted, and one without width or height would
    // divide by zero below.
    if (!(right > left) || !(bottom > top)) return;

    const float room = 1.0f - 2.0f * kMargin;
    // The smaller ratio keeps the proportions. In a 280 square, a shape 400 by 200 gets 235.2 /
    // 400 = 0.588.
    const float scale = std::min(_size.x * room / (right - left), _size.y * room / (bottom - top));
    const hk::Vec2 centre{(left + right) * 0.5f, (top + bottom) * 0.5f};
    const hk::Affine fit{
        scale, 0, 0, scale, _size.x * 0.5f - centre.x * scale, _size.y * 0.5f - centre.y * scale};
    skeleton.Draw(_list, fit * flip);
}

void RegisterSkins(hk::PictureLibrary& _pictures, const char* _prefix,
                   const std::shared_ptr<const hk::SkeletonData>& _data) {
    if (!_data) return;
    for (const hk::SkinData& skin : _data->skins)
        _pictures.Register(_prefix + skin.name, CreatureTilePictures::kSize,
                           [_data, name = skin.name](hk::DrawList& _list, hk::Vec2 _size) {
                               PaintAtRest(_list, _size, _data, name);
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
