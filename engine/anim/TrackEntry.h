// One animation playing (or queued) on a track of an AnimationState. Entries are shared: one that was
// dropped from its track stays readable by whoever still holds it.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"

namespace hk {

class TrackEntry {
public:
    TrackEntry(std::shared_ptr<const Animation> _animation, int _track, bool _loop)
        : animation_(std::move(_animation)), track_(_track), loop_(_loop) {}

    const Animation& GetAnimation() const { return *animation_; }
    const std::string& AnimationName() const { return animation_->name; }
    int TrackIndex() const { return track_; }

    bool Loop() const { return loop_; }
    // Clearing the loop of an entry that has played past its first cycle takes it to its end at once.
    void SetLoop(bool _loop) { loop_ = _loop; }

    // Seconds since the entry started, scaled by the animator's time scale.
    float TrackTime() const { return trackTime_; }
    // Moves the entry in time. The next update raises complete for every cycle end passed since the update
    // before, so moving a non-looping entry to its end completes it.
    void SetTrackTime(float _seconds);
    // The track time at which the entry leaves its track (end and dispose); by default never.
    float TrackEnd() const { return trackEnd_; }
    void SetTrackEnd(float _seconds);

    // Where in the animation the entry is: the track time wrapped into the cycle when looping, held at the
    // end once reached otherwise.
    float AnimationTime() const;
    float AnimationEnd() const { return animation_->duration; }
    // A time of zero or more wrapped into a cycle of a duration above zero: std::fmod's exact result.
    static float Wrap(float _time, float _duration);
    // The cycle ends from the start up to a time of zero or more: floor(time / duration), without the
    // library call while the count fits a whole number.
    static double CyclesPassed(float _time, float _duration);

private:
    friend class AnimationState;

    std::shared_ptr<const Animation> animation_;
    int track_;
    bool loop_;
    float trackTime_ = 0.0f;
    float trackEnd_ = std::numeric_limits<float>::max();
    // What the last update saw, to find the cycle ends passed since.
    float trackLast_ = 0.0f;
    float animationLast_ = -1.0f;
    // Queued after this one (AddAnimation): starts when this entry's track time reaches its delay.
    std::shared_ptr<TrackEntry> next_;
    float delay_ = 0.0f;
};

}  // namespace hk
