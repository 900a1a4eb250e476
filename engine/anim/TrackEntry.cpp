#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace hk {

namespace {
// Times come from game code and data; keep them finite and not negative so the arithmetic stays sound.
float SaneTime(float _seconds) {
    if (std::isnan(_seconds)) return 0.0f;
    return std::clamp(_seconds, 0.0f, std::numeric_limits<float>::max());
}
}  // namespace

void TrackEntry::SetTrackTime(float _seconds) { trackTime_ = SaneTime(_seconds); }

void TrackEntry::SetTrackEnd(float _seconds) { trackEnd_ = SaneTime(_seconds); }

float TrackEntry::AnimationTime() const {
    const float duration = animation_->duration;
    if (loop_ && duration > 0.0f) return std::fmod(trackTime_, duration);
    return std::min(trackTime_, duration);
}

}  // namespace hk
