/*
 * Turns names into indices by searching the lists from the front, so the first match wins and -1
 * means none. Skins and animations come back as pointers into this object, null when absent, and
 * must not outlive it.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

namespace hk {

namespace {
template <class T>
int IndexByName(const std::vector<T>& _items, std::string_view _name) {
    auto it = std::find_if(_items.begin(), _items.end(), [&](const T& _i) { return _i.name == _name; });
    return it == _items.end() ? -1 : static_cast<int>(it - _items.begin());
}
}  // namespace

int SkeletonData::FindBone(std::string_view _name) const { return IndexByName(bones, _name); }

int SkeletonData::FindSlot(std::string_view _name) const { return IndexByName(slots, _name); }

int SkeletonData::FindColorRole(std::string_view _name) const {
    auto it = std::find(colorRoles.begin(), colorRoles.end(), _name);
    return it == colorRoles.end() ? -1 : static_cast<int>(it - colorRoles.begin());
}

const SkinData* SkeletonData::FindSkin(std::string_view _name) const {
    const int i = IndexByName(skins, _name);
    return i < 0 ? nullptr : &skins[static_cast<size_t>(i)];
}

const Animation* SkeletonData::FindAnimation(std::string_view _name) const {
    // The map's std::less<> comparator lets find take the string_view without building a temporary
    // string.
    auto it = animations.find(_name);
    return it == animations.end() ? nullptr : &it->second;
}

}  // namespace hk
