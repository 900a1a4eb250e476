/*
 * Holds one changeable pose over shared, constant skeleton data. Bones and slots start from the
 * setup pose; once bones have been changed, UpdateWorldTransforms must run before Draw, Reach or
 * Contains, which read the world transforms it stores. What the pose does not touch is cached per
 * slot in looks_: the shape's place on its bone, the shading and the skin's colour. A skin change
 * therefore goes through roleColors_ and then TakeSkinColors, and leaves the pose alone.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace hk {

namespace {

// Checks on which side of each edge the point lies. It is outside only if the signs differ, so the
// corners may run either way round, and a point on an edge, with a cross product of 0, counts as
// inside.
bool InsideConvex(const std::vector<Vec2>& _points, Vec2 _p) {
    bool anyPositive = false, anyNegative = false;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec2 a = _points[i];
        const Vec2 b = _points[(i + 1) % _points.size()];
        const float cross = (b.x - a.x) * (_p.y - a.y) - (b.y - a.y) * (_p.x - a.x);
        anyPositive |= cross > 0.0f;
        anyNegative |= cross < 0.0f;
    }
    return !(anyPositive && anyNegative);
}

}  // namespace

// The data must not be null. The palette is set before the slot colours are taken from it, and the
// setup pose before the world transforms are built.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> _data) : data_(std::move(_data)) {
    assert(data_);
    bones_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
    roleColors_ = data_->palette;
    looks_.reserve(slots_.size());
    for (const SlotData& slot : data_->slots)
        looks_.push_back({.shapeToBone = Affine::Make(slot.shape.center, slot.shape.rotation, {1.0f, 1.0f}),
                          .bone = static_cast<size_t>(slot.bone),
                          .keep = 1.0f - slot.shade,
                          .color = {}});
    TakeSkinColors();
    SetToSetupPose();
    UpdateWorldTransforms();
}

// An empty name goes back to the palette of the data. An unknown name returns false and keeps the
// present skin.
bool Skeleton::SetSkin(std::string_view _name) {
    if (_name.empty()) {
        roleColors_ = data_->palette;
        skinName_.clear();
        TakeSkinColors();
        return true;
    }
    const SkinData* skin = data_->FindSkin(_name);
    if (!skin) return false;
    roleColors_ = skin->roleColors;
    skinName_ = skin->name;
    TakeSkinColors();
    return true;
}

void Skeleton::TakeSkinColors() {
    for (size_t i = 0; i < looks_.size(); ++i) {
        const SlotData& s = data_->slots[i];
        // A negative role means the slot has its own fixed colour, which no skin changes. Other
        // roles index roleColors_ unchecked, so a skin must supply a colour for each role in use.
        looks_[i].color = s.colorRole < 0 ? s.fixedColor : roleColors_[static_cast<size_t>(s.colorRole)];
    }
}

// Resets local values only; the world transforms stay as they were until UpdateWorldTransforms
// runs.
void Skeleton::SetToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& b = data_->bones[i];
        bones_[i].position = b.position;
        bones_[i].rotation = b.rotation;
        bones_[i].scale = b.scale;
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].tint = data_->slots[i].tint;
        slots_[i].visible = data_->slots[i].visible;
    }
}

void Skeleton::UpdateWorldTransforms() {
    // Parents are listed before their children, so one pass in order is enough.
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        const Affine local = Affine::Make(b.position, b.rotation, b.scale);
        const int parent = data_->bones[i].parent;
        // The right-hand transform applies first: the bone's own, then its parent's, which already
        // includes all ancestors.
        b.world = parent < 0 ? local : bones_[static_cast<size_t>(parent)].world * local;
    }
}

Color Skeleton::SlotColor(size_t _slot) const { return looks_[_slot].color * slots_[_slot].tint; }

Affine Skeleton::ShapeToSkeleton(size_t _slot) const {
    return bones_[looks_[_slot].bone].world * looks_[_slot].shapeToBone;
}

// Slots are drawn in list order, so later ones cover earlier ones.
void Skeleton::Draw(DrawList& _list, const Affine& _toScreen, Color _tint) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].visible) continue;
        const Color top = SlotColor(i) * _tint;
        if (top.a <= 0.0f) continue;
        const float keep = looks_[i].keep;
        // The lower colour of the shading. A shade of 0.2 gives keep = 0.8, so red, green and blue
        // fall to 80 percent while alpha stays.
        const Color bottom{top.r * keep, top.g * keep, top.b * keep, top.a};
        const Affine m = _toScreen * ShapeToSkeleton(i);
        const ShapeData& shape = data_->slots[i].shape;
        switch (shape.kind) {
            case ShapeData::Kind::Ellipse:
                _list.AddEllipse(m, {}, shape.size, top, bottom);
                break;
            case ShapeData::Kind::RoundedRect:
                _list.AddRoundedRect(m,
                                     {-shape.size.x * 0.5f, -shape.size.y * 0.5f, shape.size.x, shape.size.y},
                                     shape.cornerRadius, top, bottom);
                break;
            case ShapeData::Kind::Polygon: {
                // Polygon corners are transformed here, whereas the other shapes hand the matrix
                // to the list. The fixed array avoids an allocation per draw, and the min keeps
                // the copy within it.
                std::array<Vec2, ShapeData::kMaxPoints> points;
                const size_t n = std::min(shape.points.size(), ShapeData::kMaxPoints);
                for (size_t p = 0; p < n; ++p) points[p] = m.Apply(shape.points[p]);
                _list.AddPolygon(std::span<const Vec2>(points.data(), n), top, bottom);
                break;
            }
        }
    }
}

// Estimates how far the slots extend from the skeleton's origin in its current pose, hidden ones
// included. Each slot counts the distance to its centre plus its extent times the larger scale.
float Skeleton::Reach() const {
    float reach = 0.0f;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const ShapeData& shape = data_->slots[i].shape;
        float extent = 0.0f;
        switch (shape.kind) {
            case ShapeData::Kind::Ellipse:
                // An ellipse's size holds its radii, while a rectangle's is its full width and
                // height, hence the half diagonal below: 6 by 8 gives 5. At scale 2 and a distance
                // of 10, that rectangle reaches 20.
                extent = std::max(std::abs(shape.size.x), std::abs(shape.size.y));
                break;
            case ShapeData::Kind::RoundedRect:
                extent = (shape.size * 0.5f).Length();
                break;
            case ShapeData::Kind::Polygon:
                for (Vec2 p : shape.points) extent = std::max(extent, p.Length());
                break;
        }
        const Affine m = ShapeToSkeleton(i);
        const Vec2 scale = m.Scale();
        reach = std::max(reach, Vec2{m.tx, m.ty}.Length() + extent * std::max(scale.x, scale.y));
    }
    return reach;
}

// Brings the point into each shape's own space instead of transforming the shapes. Slots that are
// hidden or fully transparent cannot be hit.
bool Skeleton::Contains(Vec2 _screen, const Affine& _toScreen) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].visible || SlotColor(i).a <= 0.0f) continue;
        const ShapeData& shape = data_->slots[i].shape;
        const Affine m = _toScreen * ShapeToSkeleton(i);
        // A determinant of 0 has no inverse, so this must come before Inverse.
        if (m.a * m.d - m.b * m.c == 0.0f) continue;  // squashed flat: nothing to touch
        const Vec2 p = m.Inverse().Apply(_screen);
        switch (shape.kind) {
            case ShapeData::Kind::Ellipse: {
                const float x = p.x / shape.size.x, y = p.y / shape.size.y;
                if (x * x + y * y <= 1.0f) return true;
                break;
            }
            case ShapeData::Kind::RoundedRect:
                // Tests the full rectangle: the corner radius is ignored, so a point just outside
                // a rounded corner still counts.
                if (std::abs(p.x) <= shape.size.x * 0.5f && std::abs(p.y) <= shape.size.y * 0.5f) return true;
                break;
            case ShapeData::Kind::Polygon:
                if (InsideConvex(shape.points, p)) return true;
                break;
        }
    }
    return false;
}

}  // namespace hk
