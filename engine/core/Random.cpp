/*
 * Integer draws take queued values first, then the engine; float draws go to the engine even while
 * values are queued.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace hk {

int Random::Range(int _min, int _maxExclusive) {
    // An empty range leaves both the queue and the engine untouched.
    if (_maxExclusive <= _min) return _min;
    if (!ints_.empty()) {
        const int v = ints_.front();
        ints_.pop_front();
        return std::clamp(v, _min, _maxExclusive - 1);
    }
    std::uniform_int_distribution<int> d(_min, _maxExclusive - 1);
    return d(engine_);
}

float Random::Range(float _min, float _max) {
    if (_max <= _min) return _min;
    std::uniform_real_distribution<float> d(_min, _max);
    return d(engine_);
}

}  // namespace hk
