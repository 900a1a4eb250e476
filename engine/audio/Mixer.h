// Mixes every playing audio player into the sound device's buffer. The main thread changes voices (through
// AudioPlayer); the front end's audio thread calls Mix. Both sides take one mutex, held only while a
// voice changes or one buffer is mixed. Without a sound device (tests, headless) Mix is never called and
// the mixer only keeps the players' state.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace hk {

class Mixer {
public:
    using VoiceId = uint32_t;
    struct Settings {
        ClipPtr clip;
        float volume = 1.0f;
        float pitch = 1.0f;  // 2 plays an octave up in half the time
        bool loop = false;
    };

    // Volumes run from silent (0) to the clip as made (1); anything else, not-a-number too, is brought
    // inside.
    static float SafeVolume(float _volume) { return _volume > 0.0f ? std::min(_volume, 1.0f) : 0.0f; }

    VoiceId AddVoice();
    void RemoveVoice(VoiceId _id);
    // A new clip stops the voice and rewinds it; the other settings apply from the next buffer on.
    void Configure(VoiceId _id, const Settings& _settings);
    void Play(VoiceId _id);  // from the beginning
    void Stop(VoiceId _id);
    // False again once a clip that does not loop has been mixed to its end.
    bool IsPlaying(VoiceId _id) const;
    size_t VoiceCount() const;

    // The app went to the background: the device gets silence and every voice keeps its place.
    void SetPaused(bool _paused) { paused_.store(_paused, std::memory_order_relaxed); }
    bool Paused() const { return paused_.load(std::memory_order_relaxed); }

    // Audio thread. Fills _frames interleaved frames of _channels samples each (-1..1) at _sampleRate,
    // replacing what _out held; mono clips go to every channel alike.
    void Mix(float* _out, int _frames, int _channels, int _sampleRate);

private:
    struct Voice {
        VoiceId id = 0;
        Settings settings;
        bool playing = false;
        double position = 0.0;  // in the clip's samples
    };
    Voice* Find(VoiceId _id);
    const Voice* Find(VoiceId _id) const;
    static void MixVoice(Voice& _voice, float* _out, int _frames, int _channels, int _sampleRate);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    std::atomic<bool> paused_{false};
};

}  // namespace hk
