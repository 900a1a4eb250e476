/*
 * Fills in clips and players when the manager wakes, then loads the saved switches and listens for
 * the return to the world when it starts. Short effects share one player and music has another,
 * while each play object's loop gets its own on first use. The effects switch works through
 * sfxAudios, which lists the manager's own effect players, the loops and whatever the creatures
 * add; the music switch touches musicSource alone. Turning either switch changes the volume, the
 * flag here and the saved setting together.
 */
#include "game/services/AudioManager.h"

#include <cassert>

#include "engine/core/Runtime.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/services/GameSounds.h"

namespace herd {

namespace {

void Fill(hk::ClipPtr& _field, const hk::ClipPtr& _made) {
    if (!_field) _field = _made;
}

}  // namespace

void AudioManager::Awake() {
    const GameSounds& sounds = GameSounds::Get();
    Fill(mainTheme, sounds.mainTheme);
    Fill(buttonClick, sounds.buttonClick);
    Fill(jump, sounds.jump);
    Fill(presentClaim, sounds.presentClaim);
    Fill(cloudJumpEnd, sounds.cloudJumpEnd);
    Fill(angry, sounds.angry);
    Fill(locked, sounds.locked);
    Fill(eating, sounds.eating);
    Fill(pickedUp1, sounds.pickedUp1);
    Fill(pickedUp2, sounds.pickedUp2);
    Fill(happy, sounds.happy);
    Fill(hatched, sounds.hatched);
    Fill(sleep, sounds.sleep);
    if (!musicSource) musicSource = MakePlayer(kMusicName, nullptr, true);
    if (!sfxSource) sfxSource = MakePlayer(kSFXName, nullptr, false);
    if (!pianoAudio) pianoAudio = MakePlayer(kPianoName, nullptr, false);
}

AudioManager::Player AudioManager::MakePlayer(const char* _name, const Clip& _clip, bool _loop) {
    auto& player = GetRuntime().CreateObject(_name, &Object()).AddComponent<hk::AudioPlayer>();
    player.SetClip(_clip);
    player.SetLoop(_loop);
    return player;
}

void AudioManager::Start() {
    assert(musicSource && sfxSource && "the manager makes its musicSource and sfxSource when it wakes");
    sfxMuted = GameData::SFXMuted();
    musicMuted = GameData::MusicMuted();
    GatherOwnPlayers();
    // The world's own tune comes back with the world.
    if (GameManager* game = GetRuntime().Managers().Find<GameManager>())
        backInWorld_ = game->returnedToWorld.Add([this](GameManager::MiniGames) {
            // If the theme is already the music player's clip it is left alone, so it does not
            // start over.
            if (musicSource->Clip() != mainTheme) PlayMusic(mainTheme, true);
        });
}

void AudioManager::GatherOwnPlayers() {
    // The body runs once, from Start or from an earlier SetSFXVolume, so the two players are not
    // listed twice. It has to come after Awake, because players made later would not be picked up.
    // The music player is left out since it has its own switch.
    if (gathered_) return;
    gathered_ = true;
    for (const Player& p : {sfxSource, pianoAudio}) sfxAudios.push_back(p);
}

AudioManager::Player AudioManager::Loop(std::string_view _owner, const Clip& _clip) {
    // A loop made earlier is returned as it is, and _clip is then ignored.
    if (Player made = FindLoop(_owner)) return made;
    Player player = MakePlayer((std::string(_owner) + kLoopSuffix).c_str(), _clip, true);
    // The owner's name is stored as a string of its own, so the caller's text need not live on.
    loops_.emplace_back(_owner, player);
    AddSFXAudio(player);
    return player;
}

AudioManager::Player AudioManager::FindLoop(std::string_view _owner) const {
    for (const auto& [owner, player] : loops_)
        if (owner == _owner) return player;
    return nullptr;
}

void AudioManager::AddSFXAudio(Player _source) {
    // Every creature adds its player when it starts: those whose creature has gone are let go here, so the
    // list holds the living, not everyone ever made.
    std::erase_if(sfxAudios, [](const Player& _p) { return !_p; });
    // Reads the saved setting because sfxMuted keeps its default until Start has loaded it.
    if (_source) _source->SetVolume(GameData::SFXMuted() ? 0.0f : 1.0f);
    sfxAudios.push_back(std::move(_source));
}

void AudioManager::SetSFXVolume(float _volume) {
    // The game manager may apply the saved switch before this manager has started (it makes the manager
    // when it finds none): the switch must still reach the manager's own players.
    GatherOwnPlayers();
    for (const Player& p : sfxAudios)
        if (p) p->SetVolume(_volume);
}

void AudioManager::MuteSFX(bool _muted) {
    if (!_muted) return UnMuteSFX();
    const bool clicking = sfxSource->IsPlaying() && sfxSource->Clip() == buttonClick;
    SetSFXVolume(0.0f);
    sfxMuted = true;
    GameData::SetSFXMuted(true);
    // SetSFXVolume has just silenced the shared player too, so it is raised again for the rest of
    // the click.
    if (clicking) {
        sfxSource->SetVolume(1.0f);
        quietAfterClick_ = StartRoutine(QuietAfterClick());
    }
}

hk::Routine AudioManager::QuietAfterClick() {
    // The clip's whole length, counted from the switch, covers whatever was left of the click.
    co_await hk::Wait::RealSeconds(buttonClick ? buttonClick->Seconds() : 0.0);
    if (sfxMuted) sfxSource->SetVolume(0.0f);
}

void AudioManager::UnMuteSFX() {
    // Ends a wait still pending from the last mute. If sounds were muted again before it ran out,
    // it would cut the new click short.
    quietAfterClick_.Stop();
    SetSFXVolume(1.0f);
    sfxMuted = false;
    GameData::SetSFXMuted(false);
}

void AudioManager::MuteMusic(bool _muted) {
    if (!_muted) return UnMuteMusic();
    musicSource->SetVolume(0.0f);
    musicMuted = true;
    GameData::SetMusicMuted(true);
}

void AudioManager::UnMuteMusic() {
    musicSource->SetVolume(1.0f);
    musicMuted = false;
    GameData::SetMusicMuted(false);
}

void AudioManager::PlaySound(const Clip& _clip) {
    if (!_clip) return;
    sfxSource->SetClip(_clip);
    sfxSource->SetPitch(1.0f);
    sfxSource->Play();
}

// The volume is not touched, so a track started while music is muted stays silent until
// UnMuteMusic.
void AudioManager::PlayMusic(const Clip& _clip, bool _loop) {
    if (!_clip) return;
    musicSource->SetClip(_clip);
    musicSource->SetPitch(1.0f);
    musicSource->SetLoop(_loop);
    musicSource->Play();
}

void AudioManager::Play(const Player& _player) {
    if (_player) _player->Play();
}

// StopLoop passes null here when the owner's loop was never made, and nothing happens then.
void AudioManager::Stop(const Player& _player) {
    if (_player) _player->Stop();
}

}  // namespace herd
