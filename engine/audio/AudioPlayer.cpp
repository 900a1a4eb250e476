/*
 * Keeps one sound's settings on a component and mirrors them into a voice of the shared mixer. The
 * voice is created on first need, and each setter stores its value and then pushes the whole set,
 * so the mixer's copy follows every change.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/core/Runtime.h"

namespace hk {

AudioPlayer::~AudioPlayer() {
    // The runtime tears the scene down before its services, so the mixer is still there.
    if (mixer_) mixer_->RemoveVoice(voice_);
}

Mixer& AudioPlayer::GetMixer() {
    if (!mixer_) {
        mixer_ = &GetRuntime().Platform().Audio();
        voice_ = mixer_->AddVoice();
    }
    return *mixer_;
}

void AudioPlayer::Push() { GetMixer().Configure(voice_, settings_); }

void AudioPlayer::SetClip(ClipPtr _clip) {
    settings_.clip = std::move(_clip);
    Push();
}

void AudioPlayer::SetVolume(float _volume) {
    settings_.volume = Mixer::SafeVolume(_volume);
    Push();
}

void AudioPlayer::SetPitch(float _pitch) {
    settings_.pitch = _pitch;
    Push();
}

void AudioPlayer::SetLoop(bool _loop) {
    settings_.loop = _loop;
    Push();
}

void AudioPlayer::Play() {
    if (!IsActiveAndEnabled()) return;
    GetMixer().Play(voice_);
}

void AudioPlayer::Stop() {
    // Goes to mixer_ directly: a player without a voice has nothing to stop.
    if (mixer_) mixer_->Stop(voice_);
}

bool AudioPlayer::IsPlaying() const { return mixer_ && mixer_->IsPlaying(voice_); }

}  // namespace hk
