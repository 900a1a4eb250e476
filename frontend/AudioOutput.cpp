#include "frontend/AudioOutput.h"

#include <cstring>

namespace hk {

namespace {
constexpr int kSampleRate = 48000;
constexpr int kChannels = 2;
// About 20 ms at 48 kHz: short enough that a tap's click follows the tap.
constexpr int kBufferFrames = 1024;
}  // namespace

AudioOutput::~AudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
}

bool AudioOutput::Open(std::string& _error) {
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &AudioOutput::Callback;
    wanted.userdata = this;
    // The mixer can make any rate and channel count, so take what the device likes best; the sample
    // format stays float so the callback need not convert.
    device_ = SDL_OpenAudioDevice(
        nullptr, 0, &wanted, &spec_,
        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) {
        _error = std::string("no sound: ") + SDL_GetError();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::SetSource(Source _source) {
    if (device_) SDL_LockAudioDevice(device_);
    source_ = std::move(_source);
    if (device_) SDL_UnlockAudioDevice(device_);
}

void AudioOutput::SetPaused(bool _paused) {
    if (device_) SDL_PauseAudioDevice(device_, _paused ? 1 : 0);
}

void AudioOutput::Callback(void* _self, Uint8* _stream, int _bytes) {
    auto& self = *static_cast<AudioOutput*>(_self);
    std::memset(_stream, 0, static_cast<size_t>(_bytes));
    const int channels = self.spec_.channels > 0 ? self.spec_.channels : 1;
    if (self.source_)
        self.source_(reinterpret_cast<float*>(_stream), _bytes / static_cast<int>(sizeof(float) * channels),
                     channels, self.spec_.freq);
}

}  // namespace hk
