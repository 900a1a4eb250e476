// The one source of randomness. Tests can script the next whole-number draws; scripted values are returned as
// given (clamped into the requested range) before the generator is used again.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace hk {

class Random {
public:
    explicit Random(uint64_t _seed = 12345) : engine_(_seed) {}

    void Seed(uint64_t _seed) { engine_.seed(_seed); }
    // Whole number in [min, maxExclusive); min when the range is empty.
    int Range(int _min, int _maxExclusive);
    // Float in [min, max].
    float Range(float _min, float _max);
    float Value() { return Range(0.0f, 1.0f); }

    void ScriptInts(std::initializer_list<int> _values) { ints_.insert(ints_.end(), _values); }
    bool HasScriptedDraws() const { return !ints_.empty(); }

private:
    std::mt19937_64 engine_;
    std::deque<int> ints_;
};

}  // namespace hk
