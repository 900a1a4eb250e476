// A sound source on a scene object: a clip played once or looping, at a volume and pitch, through the
// runtime's mixer. A disabled or inactive player is silent and cannot be started.
#pragma once

#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace hk {

class AudioPlayer : public Component {
public:
    ~AudioPlayer() override;

    const ClipPtr& Clip() const { return settings_.clip; }
    // A different clip stops what is playing.
    void SetClip(ClipPtr _clip);
    float Volume() const { return settings_.volume; }
    void SetVolume(float _volume);
    float Pitch() const { return settings_.pitch; }
    void SetPitch(float _pitch);
    bool Loop() const { return settings_.loop; }
    void SetLoop(bool _loop);

    // Starts the clip from its beginning (nothing happens without a clip or while inactive).
    void Play();
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    Mixer& GetMixer();
    void Push();

    Mixer* mixer_ = nullptr;
    Mixer::VoiceId voice_ = 0;
    Mixer::Settings settings_;
};

}  // namespace hk
