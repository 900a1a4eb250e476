// One posed instance of a skeleton: each bone's current transform and each slot's tint and visibility,
// the skin's colours, and the drawing and hit-testing of its shapes. Animations write the pose; the
// animator resets it to the setup pose before the tracks are applied whenever what they play changed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/DrawList.h"

namespace hk {

class Skeleton {
public:
    struct Bone {
        Vec2 position;
        float rotation = 0.0f;
        Vec2 scale{1.0f, 1.0f};
        Affine world;  // bone space to skeleton space, after UpdateWorldTransforms
    };
    struct Slot {
        Color tint;
        bool visible = true;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> _data);

    const SkeletonData& Data() const { return *data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }

    // Empty: the default palette. Returns false, leaving the skin as it was, for a name the data lacks.
    bool SetSkin(std::string_view _name);
    const std::string& SkinName() const { return skinName_; }

    void SetToSetupPose();
    void UpdateWorldTransforms();

    // The colour a slot is drawn in: its role's colour in the current skin times the slot's tint.
    Color SlotColor(size_t _slot) const;
    // Adds the visible slots' shapes, mapped from skeleton space into screen space by _toScreen, their
    // colours multiplied by _tint.
    void Draw(DrawList& _list, const Affine& _toScreen, Color _tint = {}) const;
    // Whether a screen point falls on a visible shape.
    bool Contains(Vec2 _screen, const Affine& _toScreen) const;
    // How far from the skeleton's origin any shape reaches in the current pose, in skeleton space.
    float Reach() const;

private:
    // What drawing a slot's shape reads every frame, gathered from the data once (the colour again with each
    // skin) so a frame finds it in one place.
    struct SlotLook {
        Affine shapeToBone;  // the shape placed on its bone
        size_t bone = 0;
        float keep = 1.0f;  // the share of the colour the shape's bottom keeps
        Color color;        // in the current skin, before the slot's tint
    };

    void TakeSkinColors();
    Affine ShapeToSkeleton(size_t _slot) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Color> roleColors_;
    std::vector<SlotLook> looks_;
    std::string skinName_;
};

}  // namespace hk
