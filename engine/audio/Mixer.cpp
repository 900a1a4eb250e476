/*
 * Keeps a list of voices and sums the playing ones into an output buffer. Callers hold only an id,
 * which is looked up under the mutex on each call, so the vector may move its elements and an id
 * that is gone is ignored. Mix holds the same mutex while it advances positions, so a voice cannot
 * change or vanish halfway through a buffer.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace hk {

Mixer::VoiceId Mixer::AddVoice() {
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.push_back(Voice{nextId_, {}, false, 0.0});
    return nextId_++;
}

void Mixer::RemoveVoice(VoiceId _id) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(voices_, [_id](const Voice& _v) { return _v.id == _id; });
}

void Mixer::Configure(VoiceId _id, const Settings& _settings) {
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = Find(_id);
    if (!v) return;
    // Clips are compared by pointer, so pushing a new volume, pitch or loop flag with the same
    // clip lets the voice play on from its place.
    if (v->settings.clip != _settings.clip) {
        v->playing = false;
        v->position = 0.0;
    }
    v->settings = _settings;
    v->settings.volume = SafeVolume(_settings.volume);
}

void Mixer::Play(VoiceId _id) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(_id); v && v->settings.clip) {
        v->playing = true;
        v->position = 0.0;
    }
}

void Mixer::Stop(VoiceId _id) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(_id)) {
        v->playing = false;
        v->position = 0.0;
    }
}

bool Mixer::IsPlaying(VoiceId _id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Voice* v = Find(_id);
    return v && v->playing;
}

size_t Mixer::VoiceCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return voices_.size();
}

// Takes no lock itself: the caller must hold mutex_, and the pointer is good only until voices_
// next changes.
Mixer::Voice* Mixer::Find(VoiceId _id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [_id](const Voice& _v) { return _v.id == _id; });
    return it == voices_.end() ? nullptr : &*it;
}

const Mixer::Voice* Mixer::Find(VoiceId _id) const { return const_cast<Mixer*>(this)->Find(_id); }

void Mixer::Mix(float* _out, int _frames, int _channels, int _sampleRate) {
    if (!_out || _frames <= 0 || _channels <= 0) return;
    const size_t count = static_cast<size_t>(_frames) * static_cast<size_t>(_channels);
    // Cleared before the pause check, so a paused mixer still delivers silence and the voices have
    // zeros to add to.
    std::fill(_out, _out + count, 0.0f);
    if (_sampleRate <= 0 || Paused()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Voice& v : voices_)
            if (v.playing) MixVoice(v, _out, _frames, _channels, _sampleRate);
    }
    // Clamped only after all voices are summed: two at 0.8 make 1.6, which becomes 1.
    for (size_t i = 0; i < count; ++i) _out[i] = std::clamp(_out[i], -1.0f, 1.0f);
}

void Mixer::MixVoice(Voice& _voice, float* _out, int _frames, int _channels, int _sampleRate) {
    const AudioClip* clip = _voice.settings.clip.get();
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) {
        _voice.playing = false;
        return;
    }
    const std::vector<float>& s = clip->samples;
    const double length = static_cast<double>(s.size());
    const bool loop = _voice.settings.loop;
    // A pitch at or below zero (or not a number) holds the voice where it is rather than running backwards.
    const double pitch = _voice.settings.pitch > 0.0f ? _voice.settings.pitch : 0.0;
    // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz device moves 0.5 at pitch 1 and
    // 1.0 at pitch 2.
    const double step = static_cast<double>(clip->sampleRate) / _sampleRate * pitch;
    const float volume = _voice.settings.volume;
    double pos = _voice.position;
    for (int f = 0; f < _frames; ++f) {
        if (pos >= length) {
            if (!loop) break;
            // Keeps the fraction, so the loop stays in time: with 100 samples, 100.5 becomes 0.5.
            // It also copes with a step longer than the clip.
            pos = std::fmod(pos, length);
        }
        // Linear interpolation between neighbouring samples; the last one leads back to the first in a loop.
        const size_t i = static_cast<size_t>(pos);
        const double frac = pos - static_cast<double>(i);
        const float next = i + 1 < s.size() ? s[i + 1] : (loop ? s[0] : 0.0f);
        const float value = static_cast<float>(s[i] + (next - s[i]) * frac) * volume;
        float* frame = _out + static_cast<size_t>(f) * static_cast<size_t>(_channels);
        for (int c = 0; c < _channels; ++c) frame[c] += value;
        pos += step;
    }
    _voice.position = pos;
    if (!loop && pos >= length) _voice.playing = false;
}

}  // namespace hk
