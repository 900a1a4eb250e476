/*
 * Sums notes and noise into one sample buffer and hands it over as a clip. Tone and Noise write
 * through Add, so overlapping parts mix, while Chord and Sequence turn note names into Tone calls.
 * Each of these returns the synth for chaining. Build comes last: it moves the samples out, and
 * parts added afterwards land nowhere.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace hk {

namespace {

// Climbs to 1 over the attack, falls in a straight line to the sustain level, then holds it. With
// attack 0.005, decay 0.05 and sustain 0.7, the level at 0.03 s is 1 - 0.3 * 0.025 / 0.05 = 0.85.
// A zero attack skips the first branch and its division.
float AttackDecaySustain(const Envelope& _e, float _attack, float _t) {
    if (_t < _attack) return _t / _attack;
    if (_e.decay > 0.0f && _t < _attack + _e.decay)
        return 1.0f - (1.0f - _e.sustain) * (_t - _attack) / _e.decay;
    return _e.sustain;
}

float EnvelopeAt(const Envelope& _e, float _t, float _length) {
    // A note shorter than its attack and release together gets both squeezed to fit.
    float attack = std::max(_e.attack, 0.0f), release = std::max(_e.release, 0.0f);
    // An attack of 0.1 and a release of 0.3 in a 0.2 s note are halved to 0.05 and 0.15.
    if (attack + release > _length) {
        const float squeeze = _length / (attack + release);
        attack *= squeeze;
        release *= squeeze;
    }
    const float releaseStart = _length - release;
    // The release fades from the level reached when it begins, so a note cut off during its decay
    // does not jump.
    if (release > 0.0f && _t >= releaseStart)
        return AttackDecaySustain(_e, attack, releaseStart) * std::max(0.0f, _length - _t) / release;
    return AttackDecaySustain(_e, attack, _t);
}

float WaveAt(Wave _wave, double _phase) {
    const double p = _phase - std::floor(_phase);  // 0..1
    switch (_wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
        case Wave::Triangle:
            return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Wave::Square:
            return p < 0.5 ? 1.0f : -1.0f;
        case Wave::Saw:
            return static_cast<float>(2.0 * p - 1.0);
    }
    return 0.0f;
}

}  // namespace

float Pitch(std::string_view _note) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (_note.size() < 2 || _note[0] < 'A' || _note[0] > 'G') return 0.0f;
    int semitone = kSemitone[_note[0] - 'A'];
    size_t i = 1;
    if (_note[i] == '#' || _note[i] == 'b') semitone += _note[i++] == '#' ? 1 : -1;
    // Exactly one digit must remain after the optional accidental, so "C#" and "C10" both give 0.
    // The length is tested first, which keeps _note[i] within the name.
    if (i + 1 != _note.size() || _note[i] < '0' || _note[i] > '9') return 0.0f;
    // C4 is (4 + 1) * 12 + 0 = 60 and A4 is 69, the 440 Hz reference below.
    const int midi = (_note[i] - '0' + 1) * 12 + semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

Synth::Synth(std::string _name, float _seconds, bool _loop, int _sampleRate)
    : name_(std::move(_name)),
      sampleRate_(_sampleRate),
      loop_(_loop),
      samples_(static_cast<size_t>(std::max(0.0f, _seconds) * static_cast<float>(_sampleRate) + 0.5f), 0.0f) {
}

void Synth::Add(size_t _index, float _value) {
    // In a 100-sample loop, index 105 lands on 5; without looping it is dropped.
    if (loop_ && !samples_.empty()) _index %= samples_.size();
    if (_index < samples_.size()) samples_[_index] += _value;
}

Synth& Synth::Tone(float _frequency, float _start, float _length, Wave _wave, Envelope _envelope,
                   float _volume, float _endFrequency) {
    if (_frequency <= 0.0f || _length <= 0.0f) return *this;
    const float end = _endFrequency > 0.0f ? _endFrequency : _frequency;
    const size_t first = static_cast<size_t>(std::max(0.0f, _start) * sampleRate_);
    const size_t count = static_cast<size_t>(_length * sampleRate_);
    double phase = 0.0;
    for (size_t n = 0; n < count; ++n) {
        const float t = static_cast<float>(n) / sampleRate_;
        const float frequency = _frequency + (end - _frequency) * (t / _length);
        Add(first + n, WaveAt(_wave, phase) * EnvelopeAt(_envelope, t, _length) * _volume);
        // The phase is summed sample by sample because the frequency can change along the way;
        // this keeps the wave continuous through a glide.
        phase += frequency / sampleRate_;
    }
    return *this;
}

Synth& Synth::Noise(float _start, float _length, Envelope _envelope, float _volume, float _smoothing,
                    uint32_t _seed) {
    if (_length <= 0.0f) return *this;
    // Held below 1 so that the gain's divisor cannot reach zero. At 0.5 the gain is sqrt(1.5 /
    // 0.5), about 1.73.
    const float keep = std::clamp(_smoothing, 0.0f, 0.99f);
    // The low pass takes loudness out with the hiss; this puts it back.
    const float gain = std::sqrt((1.0f + keep) / (1.0f - keep));
    const size_t first = static_cast<size_t>(std::max(0.0f, _start) * sampleRate_);
    const size_t count = static_cast<size_t>(_length * sampleRate_);
    // A zero state would stay zero through the shifts and xors below, so seed 0 is replaced by 1.
    uint32_t state = _seed ? _seed : 1;
    float filtered = 0.0f;
    for (size_t n = 0; n < count; ++n) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
        filtered = filtered * keep + white * (1.0f - keep);
        const float t = static_cast<float>(n) / sampleRate_;
        Add(first + n, filtered * gain * EnvelopeAt(_envelope, t, _length) * _volume);
    }
    return *this;
}

Synth& Synth::Chord(const std::vector<std::string_view>& _notes, float _start, float _length, Wave _wave,
                    Envelope _envelope, float _volume) {
    for (std::string_view note : _notes) {
        // Where asserts are compiled out, a bad name yields 0 Hz and Tone adds nothing.
        assert(Pitch(note) > 0.0f && "a chord note is not a note name");
        Tone(Pitch(note), _start, _length, _wave, _envelope, _volume);
    }
    return *this;
}

// Walks the tokens with a running time. From 0 with a beat of 0.5 s, "C5:2 - E5" plays C5 for 1 s,
// rests until 1.5 s, plays E5 and ends at 2 s.
Synth& Synth::Sequence(std::string_view _melody, float _start, float _beat, Wave _wave, Envelope _envelope,
                       float _volume, float* _end) {
    float at = _start;
    size_t i = 0;
    while (i < _melody.size()) {
        if (_melody[i] == ' ') {
            ++i;
            continue;
        }
        size_t stop = _melody.find(' ', i);
        if (stop == std::string_view::npos) stop = _melody.size();
        std::string_view token = _melody.substr(i, stop - i);
        i = stop;
        float beats = 1.0f;
        if (const size_t colon = token.find(':'); colon != std::string_view::npos) {
            // Copied into a string because strtof needs a terminator. A count that is negative or
            // unreadable becomes 0 beats, which adds no sound and no time.
            beats = std::max(0.0f, std::strtof(std::string(token.substr(colon + 1)).c_str(), nullptr));
            token = token.substr(0, colon);
        }
        if (token != "-") {
            assert(Pitch(token) > 0.0f && "a melody note is not a note name");
            Tone(Pitch(token), at, beats * _beat, _wave, _envelope, _volume);
        }
        at += beats * _beat;
    }
    if (_end) *_end = at;
    return *this;
}

ClipPtr Synth::Build() {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    // Only scales down: a peak of 2 halves every sample, while a quiet mix keeps its level.
    if (peak > 1.0f)
        for (float& s : samples_) s /= peak;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name_;
    clip->sampleRate = sampleRate_;
    clip->samples = std::move(samples_);
    samples_.clear();
    return clip;
}

}  // namespace hk
