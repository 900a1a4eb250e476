// Shows a skeleton on its scene object and plays its animations. Each frame it advances its tracks by the
// frame's scaled time times its own time scale; when drawing it poses the bones and draws the slots into
// the draw list through the object's world transform, tinted by the graphic's colour. As a graphic its
// shapes are what a touch hits: with raycastTarget off, the object cannot be touched.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace hk {

class SkeletonAnimator : public Graphic {
public:
    // Animations move and stretch the shapes beyond where they rest, but never this many times as far
    // from the skeleton's origin: what lies further off screen is not posed or drawn.
    static constexpr float kReachMargin = 2.0f;

    // Starts showing the skeleton (in the skin asked for so far) and plays its default animation looping on
    // track 0. Entries of an earlier skeleton are dropped.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> _data);
    const SkeletonData* Data() const { return data_.get(); }
    // Null until skeleton data is set.
    Skeleton* GetSkeleton() { return skeleton_.get(); }
    AnimationState& State() { return state_; }

    // Applies to every track: a later change alters the speed of what is already playing.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float _scale) { timeScale_ = _scale; }

    // An unknown skin is reported in the log and leaves the skin as it was.
    bool SetSkin(std::string_view _name);
    const std::string& SkinName() const { return skinName_; }

    // Whether a visible shape of the skeleton, posed as it is drawn, lies under the screen point.
    bool HitTest(Vec2 _screen) const override;

    // Puts the bones where the tracks say, as they will be drawn. The pose follows from the tracks alone,
    // so posing changes nothing anyone can see but the bones.
    void Pose() const;
    void Draw(DrawList& _list) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Affine ToScreen() const;
    // The screen circle no shape leaves, and whether it touches the screen: a herd spread over the world
    // is mostly out of sight, and what cannot be seen or touched is not posed.
    struct Bounds {
        Vec2 center;
        float radius = 0.0f;
    };
    Bounds ScreenBounds(const Affine& _toScreen) const;
    bool OnScreen(const Bounds& _bounds) const;

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    AnimationState state_;
    float timeScale_ = 1.0f;
    std::string skinName_;
    float reach_ = 0.0f;  // skeleton space
    // What the tracks played when the skeleton was last posed.
    mutable std::vector<const Animation*> posedAnimations_;
};

}  // namespace hk
