// The sound card: an SDL audio device (48 kHz stereo float, or what the device grants) whose callback
// asks a source for samples on SDL's audio thread. Without a source, or when the device cannot be
// opened, the game simply plays silently.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

namespace hk {

class AudioOutput {
public:
    // Fills _frames frames of interleaved float samples; called on the audio thread.
    using Source = std::function<void(float* _out, int _frames, int _channels, int _sampleRate)>;

    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // False with _error set when no device could be opened; the game goes on without sound.
    bool Open(std::string& _error);
    void SetSource(Source _source);
    void SetPaused(bool _paused);

    bool IsOpen() const { return device_ != 0; }
    int SampleRate() const { return spec_.freq; }
    int Channels() const { return spec_.channels; }

private:
    static void Callback(void* _self, Uint8* _stream, int _bytes);

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    Source source_;  // read on the audio thread, changed only with the device locked
};

}  // namespace hk
