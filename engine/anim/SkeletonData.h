// What a skeleton looks like and how it moves, shared by every animator that shows it: bones with parents,
// slots holding one drawable shape each (drawn in slot order), colour roles that skins fill in, and named
// animations. Loaded from data/skeletons/*.json by SkeletonJson; immutable once loaded.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Math.h"

namespace hk {

struct BoneData {
    std::string name;
    int parent = -1;  // index of a bone listed earlier, or -1 for a root
    Vec2 position;
    float rotation = 0.0f;  // degrees, anticlockwise (y up)
    Vec2 scale{1.0f, 1.0f};
};

// One shape in its bone's space: an ellipse (size = radii), a rounded rectangle (size = width and height,
// with a corner radius) or a convex polygon (points), placed at center and turned by rotation degrees.
struct ShapeData {
    enum class Kind { Ellipse = 0, RoundedRect = 1, Polygon = 2 };
    // The loader refuses polygons with more points, so drawing one needs no allocation.
    static constexpr size_t kMaxPoints = 64;
    Kind kind = Kind::Ellipse;
    Vec2 center;
    float rotation = 0.0f;
    Vec2 size;
    float cornerRadius = 0.0f;
    std::vector<Vec2> points;
};

struct SlotData {
    std::string name;
    int bone = 0;
    ShapeData shape;
    // Either a colour role (an index into the skeleton's roles, filled by the skin) or, when -1, fixedColor.
    int colorRole = -1;
    Color fixedColor;
    // How much darker the bottom of the shape is drawn: a soft shading that keeps flat shapes lively.
    float shade = 0.0f;
    bool visible = true;
    Color tint;  // multiplies the slot's colour; animations key it (fades, blushes)
};

// A named set of colours for the colour roles ("C1" ... "C10" for the creatures).
struct SkinData {
    std::string name;
    std::vector<Color>
        roleColors;  // one per role of the skeleton, the default palette where the skin is silent
};

class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::string> colorRoles;
    std::vector<Color> palette;  // the colour of each role when no skin is set
    std::vector<SkinData> skins;
    std::map<std::string, Animation, std::less<>> animations;
    std::string defaultAnimation;  // played looping when an animator gets this skeleton; may be empty

    int FindBone(std::string_view _name) const;
    int FindSlot(std::string_view _name) const;
    int FindColorRole(std::string_view _name) const;
    const SkinData* FindSkin(std::string_view _name) const;
    const Animation* FindAnimation(std::string_view _name) const;
};

}  // namespace hk
