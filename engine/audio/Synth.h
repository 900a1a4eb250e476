// Builds clips in code: tones at true pitches (equal temperament, A4 = 440 Hz) shaped by an envelope,
// gliding tones, noise bursts, chords and melodies written as note names. A looping clip wraps the tails
// of its last notes round to its start, so it repeats without a click.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace hk {

enum class Wave { Sine = 0, Triangle = 1, Square = 2, Saw = 3 };

// Attack, decay and release in seconds; sustain as a share of the peak.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// The frequency of a note name: a letter, an optional '#' or 'b', an octave ("A4", "C#5", "Bb3").
// Zero for anything else.
float Pitch(std::string_view _note);

class Synth {
public:
    static constexpr int kSampleRate = 22050;

    Synth(std::string _name, float _seconds, bool _loop = false, int _sampleRate = kSampleRate);

    // One note from _start for _length seconds (its release included), sliding to _endFrequency when given.
    Synth& Tone(float _frequency, float _start, float _length, Wave _wave, Envelope _envelope, float _volume,
                float _endFrequency = 0.0f);
    // A burst of noise; _smoothing from 0 (hiss) toward 1 (a soft rumble).
    Synth& Noise(float _start, float _length, Envelope _envelope, float _volume, float _smoothing = 0.0f,
                 uint32_t _seed = 1);
    Synth& Chord(const std::vector<std::string_view>& _notes, float _start, float _length, Wave _wave,
                 Envelope _envelope, float _volume);
    // A melody of space-separated notes, each one beat long or "C5:2" for two beats; "-" rests a beat
    // ("-:2" two). Returns where it ended through _end when asked.
    Synth& Sequence(std::string_view _melody, float _start, float _beat, Wave _wave, Envelope _envelope,
                    float _volume, float* _end = nullptr);

    // The finished clip; if the parts add up louder than full scale it is turned down to fit.
    ClipPtr Build();

private:
    void Add(size_t _index, float _value);

    std::string name_;
    int sampleRate_;
    bool loop_;
    std::vector<float> samples_;
};

}  // namespace hk
