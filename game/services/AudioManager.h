// Owns the game's music player, the shared sound-effect player and the play objects' loops, holds
// every clip the game names, and keeps the two mute switches in step with the saved settings. Muting only
// turns volumes down: what plays goes on playing silently and is heard again when unmuted.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/core/Singleton.h"

namespace herd {

class AudioManager : public Singleton<AudioManager> {
public:
    using Clip = hk::ClipPtr;
    using Player = hk::Ref<hk::AudioPlayer>;

    // Names of the players the manager makes for itself when the scene gives it none.
    static constexpr const char* kMusicName = "Music";
    static constexpr const char* kSFXName = "SFX";
    static constexpr const char* kPianoName = "PianoAudio";
    // A loop's player is named after its owner: "BathAudio".
    static constexpr const char* kLoopSuffix = "Audio";

    Player musicSource, sfxSource, pianoAudio;
    // Every player the sound-effect switch covers; creatures append their own.
    std::vector<Player> sfxAudios;

    Clip mainTheme;  // a minigame plays its own theme
    Clip buttonClick, jump, presentClaim, cloudJumpEnd, angry;
    // The soft answer of a tap on something still locked.
    Clip locked;
    Clip eating, pickedUp1, pickedUp2, happy, hatched, sleep;  // played on the creatures' own players

    // The switch states, loaded when the manager starts.
    bool sfxMuted = false;
    bool musicMuted = false;

    // The player starts at the volume the saved switch gives, so it obeys the switch from its first sound.
    void AddSFXAudio(Player _source);
    void MuteSFX(bool _muted);
    void UnMuteSFX();
    void MuteMusic(bool _muted);
    void UnMuteMusic();

    // One sound at a time: a new one replaces whatever the effect player was playing.
    void PlaySound(const Clip& _clip);
    void PlayMusic(const Clip& _clip, bool _loop = false);

    void PlayButtonClick() { PlaySound(buttonClick); }
    void PlayPresentClaimed() { PlaySound(presentClaim); }
    void PlayJump() { PlaySound(jump); }
    void PlayCloudJumpEnd() { PlaySound(cloudJumpEnd); }
    void PlayAngry() { PlaySound(angry); }
    void PlayLocked() { PlaySound(locked); }

    // The looping player of _owner (a kind of play object), made the first time with _clip; the
    // sound-effect switch covers it.
    Player Loop(std::string_view _owner, const Clip& _clip);
    // Null until the owner's loop was first played.
    Player FindLoop(std::string_view _owner) const;
    void PlayLoop(std::string_view _owner, const Clip& _clip) { Play(Loop(_owner, _clip)); }
    void StopLoop(std::string_view _owner) { Stop(FindLoop(_owner)); }

protected:
    // Fills in whatever the scene left unset: the clips, and players as children of this object.
    void Awake() override;
    void Start() override;

private:
    void SetSFXVolume(float _volume);
    // The click of the switch that turned sounds off is heard to its end before its player goes quiet.
    hk::Routine QuietAfterClick();
    void GatherOwnPlayers();
    static void Play(const Player& _player);
    static void Stop(const Player& _player);
    Player MakePlayer(const char* _name, const Clip& _clip, bool _loop);

    bool gathered_ = false;
    std::vector<std::pair<std::string, Player>> loops_;
    hk::RoutineHandle quietAfterClick_;
    hk::Subscription backInWorld_;
};

}  // namespace herd
