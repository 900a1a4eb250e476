#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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
    if (loop_ && duration > 0.0f) return Wrap(trackTime_, duration);
    return std::min(trackTime_, duration);
}

float TrackEntry::Wrap(float _time, float _duration) {
    if (_time < _duration) return _time;
    // Whole cycles are taken off in double, where it is exact: the time and the cycle's length are whole
    // multiples of the duration's last bit, so below 2^28 cycles the quotient never rounds across a whole
    // number, the cycles times the duration's 24 bits fit in 53, and so does what is left. The result is
    // exactly std::fmod's at a fraction of the library call's cost; only a loop played that many times over
    // falls back to it.
    constexpr double kExactCycles = 1 << 28;
    const double cycles = CyclesPassed(_time, _duration);
    if (cycles >= kExactCycles) return std::fmod(_time, _duration);
    return static_cast<float>(static_cast<double>(_time) - cycles * _duration);
}

double TrackEntry::CyclesPassed(float _time, float _duration) {
    const double cycles = static_cast<double>(_time) / _duration;
    return cycles >= 0.0 && cycles < 0x1p62 ? static_cast<double>(static_cast<int64_t>(cycles))
                                            : std::floor(cycles);
}

}  // namespace hk
