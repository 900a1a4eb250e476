/*
 * Drives the audio manager inside a headless test runtime and checks what it leaves in three
 * places: the volumes of its players, its mute flags and the integers saved in the platform store.
 * Most tests add the manager to an object, run one frame so that it starts, then call it and read
 * the players or mix a few frames of output. Tests that need a value saved before the start, or a
 * manager that has not started, build their own runtime instead of using the fixture. The sound
 * tests look at the clips' samples directly, without a manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/minigames/MinigameModule.h"
#include "game/services/AudioManager.h"
#include "game/services/GameSounds.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

// A flat clip of 100 samples at rate 100 lasts one second, and every sample has the same value, so
// a mixed frame tells which clip is heard whatever the position in it.
std::shared_ptr<hk::AudioClip> Constant(const char* _name, float _value = 0.5f) {
    return std::make_shared<hk::AudioClip>(hk::AudioClip{_name, 100, std::vector<float>(100, _value)});
}

// The runtime is made with the fixture but the manager is not: audio stays null until Begin, so a
// test calls that before anything else here.
struct AudioFixture : ::testing::Test {
    void Begin() {
        audio = &rt.CreateObject("AudioManager").AddComponent<AudioManager>();
        // The manager reads the saved switches and gathers its effect players as it starts, which
        // takes a frame after being added.
        rt.RunFrames(1);
    }
    std::vector<float> SfxVolumes() const {
        std::vector<float> volumes;
        for (const auto& p : audio->sfxAudios) volumes.push_back(p->Volume());
        return volumes;
    }
    // The fallback of -1 tells a switch that was never saved from one saved as off, which is 0.
    int Saved(const char* _key) { return rt.Platform().Store().GetInt(_key, -1); }
    // What the sound device would get for the next few frames.
    std::vector<float> Mix(int _frames = 4) {
        std::vector<float> out(static_cast<size_t>(_frames));
        // One channel at rate 100 matches the clips from Constant, so at pitch 1 one mixed frame
        // uses up one sample. Mixing also moves playback on, which the tests use to pass time.
        rt.Platform().Audio().Mix(out.data(), _frames, 1, 100);
        return out;
    }

    hk::test::TestRuntime rt;
    AudioManager* audio = nullptr;
};

TEST(AudioManager, StartReadsTheSavedSwitchesAndGathersTheEffectPlayersWithoutTouchingVolumes) {
    struct Case {
        std::optional<int> sfx, music;
        bool sfxMuted, musicMuted;
    };
    // Only a saved value of exactly 1 mutes: nothing saved, 0 and 2 all leave the switch off. The
    // mixed cases show that the two keys are read separately.
    for (const Case& c : {Case{std::nullopt, std::nullopt, false, false}, Case{1, 0, true, false},
                          Case{0, 1, false, true}, Case{2, 2, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.sfx.value_or(-1) << " " << c.music.value_or(-1));
        // A new runtime for each case keeps values saved by one case out of the next.
        hk::test::TestRuntime run;
        if (c.sfx) run.Platform().Store().SetInt("SFXMuted", *c.sfx);
        if (c.music) run.Platform().Store().SetInt("MusicMuted", *c.music);
        AudioManager& manager = run.CreateObject("AudioManager").AddComponent<AudioManager>();
        run.RunFrames(1);
        EXPECT_EQ(manager.sfxMuted, c.sfxMuted);
        EXPECT_EQ(manager.musicMuted, c.musicMuted);
        // The comparison covers order as well as content: the effect source comes first, then the
        // piano.
        EXPECT_EQ(manager.sfxAudios,
                  (std::vector<AudioManager::Player>{manager.sfxSource, manager.pianoAudio}));
        // Volumes stay at 1 even in the case where sfxMuted is true. Starting only reads the
        // flags; silencing the players takes a call to MuteSFX or MuteMusic.
        for (const auto& p : manager.sfxAudios) EXPECT_EQ(p->Volume(), 1.0f);
        EXPECT_EQ(manager.musicSource->Volume(), 1.0f);
    }
}

TEST_F(AudioFixture, MuteSwitchesSetVolumesFlagsAndSavedValues) {
    Begin();
    struct Step {
        const char* what;
        std::function<void(AudioManager&)> call;
        float sfxVolume, musicVolume;
        int savedSfx, savedMusic;
    };
    // The steps run in order on one manager, so each row also expects what earlier rows left.
    // After the first, music is still at volume 1 with -1 saved, because MuteSFX writes only its
    // own key; after the second, both are muted.
    const std::vector<Step> steps{
        {"MuteSFX(true)", [](AudioManager& _a) { _a.MuteSFX(true); }, 0.0f, 1.0f, 1, -1},
        {"MuteMusic(true)", [](AudioManager& _a) { _a.MuteMusic(true); }, 0.0f, 0.0f, 1, 1},
        {"MuteSFX(false)", [](AudioManager& _a) { _a.MuteSFX(false); }, 1.0f, 0.0f, 0, 1},
        {"MuteSFX(true) again", [](AudioManager& _a) { _a.MuteSFX(true); }, 0.0f, 0.0f, 1, 1},
        {"UnMuteSFX()", [](AudioManager& _a) { _a.UnMuteSFX(); }, 1.0f, 0.0f, 0, 1},
        {"MuteMusic(false)", [](AudioManager& _a) { _a.MuteMusic(false); }, 1.0f, 1.0f, 0, 0},
        {"MuteMusic(true) again", [](AudioManager& _a) { _a.MuteMusic(true); }, 1.0f, 0.0f, 0, 1},
        {"UnMuteMusic()", [](AudioManager& _a) { _a.UnMuteMusic(); }, 1.0f, 1.0f, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.call(*audio);
        // Comparing with a vector of two also checks that switching neither adds nor drops an
        // effect player.
        EXPECT_EQ(SfxVolumes(), std::vector<float>(2, s.sfxVolume));
        EXPECT_EQ(audio->musicSource->Volume(), s.musicVolume);
        EXPECT_EQ(Saved("SFXMuted"), s.savedSfx);
        EXPECT_EQ(Saved("MusicMuted"), s.savedMusic);
        // A key never saved reads as -1, which counts as not muted, so the flag is expected to be
        // false.
        EXPECT_EQ(audio->sfxMuted, s.savedSfx == 1);
        EXPECT_EQ(audio->musicMuted, s.savedMusic == 1);
    }
}

// The game manager applies the saved switch as it starts, which may be before this manager has.
TEST(AudioManager, TheSwitchUsedBeforeTheManagerStartsStillCoversItsOwnPlayers) {
    hk::test::TestRuntime rt;
    rt.Platform().Store().SetInt("SFXMuted", 1);
    AudioManager& audio = rt.CreateObject("AudioManager").AddComponent<AudioManager>();
    // No frame has run yet, so the manager has not started. The start that follows must neither
    // lose the manager's own players from the list nor put their volume back to 1.
    audio.MuteSFX(true);
    rt.RunFrames(1);
    ASSERT_EQ(audio.sfxAudios.size(), 2u);
    for (const auto& p : audio.sfxAudios) EXPECT_EQ(p->Volume(), 0.0f);
    EXPECT_TRUE(audio.sfxMuted);
}

TEST_F(AudioFixture, MutedMusicKeepsPlayingSilentlyAndIsHeardAgainMidTrack) {
    Begin();
    audio->PlayMusic(Constant("theme"), true);
    EXPECT_EQ(Mix(2), (std::vector<float>{0.5f, 0.5f}));
    audio->MuteMusic(true);
    // Muting sets the volume to 0 and leaves the player running. Stopping it instead would need
    // someone to start the track again on unmuting.
    EXPECT_TRUE(audio->musicSource->IsPlaying());
    EXPECT_EQ(Mix(2), (std::vector<float>{0.0f, 0.0f}));
    audio->UnMuteMusic();
    EXPECT_EQ(Mix(2), (std::vector<float>{0.5f, 0.5f}));
    EXPECT_TRUE(audio->musicSource->Loop());
}

TEST_F(AudioFixture, APlayerAddedAfterMutingIsQuietFromTheStartAndFollowsTheSwitch) {
    Begin();
    audio->MuteSFX(true);
    auto& creature = rt.CreateObject("Unicorn 3 - Adult").AddComponent<hk::AudioPlayer>();
    // This volume is not remembered: adding the player while muted overwrites 0.8 with 0, and
    // unmuting later sets 1.0.
    creature.SetVolume(0.8f);
    audio->AddSFXAudio(creature);
    EXPECT_EQ(creature.Volume(), 0.0f);
    audio->MuteSFX(true);
    EXPECT_EQ(creature.Volume(), 0.0f);
    audio->UnMuteSFX();
    EXPECT_EQ(creature.Volume(), 1.0f);
}

TEST_F(AudioFixture, OneEffectAtATimeFromItsStartAndAnAbsentClipChangesNothing) {
    Begin();
    auto first = Constant("first", 0.25f), second = Constant("second", 0.75f);
    audio->PlaySound(first);
    // Moves ten samples into the first clip, so that the absent clip is asked for while an effect
    // is under way.
    Mix(10);
    audio->PlaySound(nullptr);
    EXPECT_EQ(audio->sfxSource->Clip(), first);
    EXPECT_TRUE(audio->sfxSource->IsPlaying());
    EXPECT_EQ(Mix(1), std::vector<float>{0.25f});

    // A pitch left on the shared source by an earlier effect must not carry over: PlaySound puts
    // it back to 1.
    audio->sfxSource->SetPitch(3.0f);
    audio->PlaySound(second);
    EXPECT_EQ(audio->sfxSource->Clip(), second);
    EXPECT_EQ(audio->sfxSource->Pitch(), 1.0f);
    // The output is 0.75 alone, not 0.25 + 0.75 = 1.0, so the second effect has replaced the first
    // and is not mixed with it.
    EXPECT_EQ(Mix(1), std::vector<float>{0.75f});

    // The same clip again starts over: 100 samples, so 99 more frames would end it if it had not.
    Mix(98);
    // By now 1 + 98 = 99 samples are used. Restarting leaves the clip at 98 of 100 after the next
    // mix; carrying on would need 197 and it would have ended.
    audio->PlaySound(second);
    Mix(98);
    EXPECT_TRUE(audio->sfxSource->IsPlaying());
}

TEST_F(AudioFixture, NamedSoundsMusicAndLoopsGoToTheirPlayers) {
    Begin();
    struct Named {
        const char* what;
        std::function<void(AudioManager&)> play;
        hk::ClipPtr clip;
    };
    // The expected clips are read from the manager's fields as the table is built, so it has to
    // come after Begin.
    const std::vector<Named> named{
        {"click", [](AudioManager& _a) { _a.PlayButtonClick(); }, audio->buttonClick},
        {"present", [](AudioManager& _a) { _a.PlayPresentClaimed(); }, audio->presentClaim},
        {"jump", [](AudioManager& _a) { _a.PlayJump(); }, audio->jump},
        {"end", [](AudioManager& _a) { _a.PlayCloudJumpEnd(); }, audio->cloudJumpEnd},
        {"angry", [](AudioManager& _a) { _a.PlayAngry(); }, audio->angry}};
    for (const Named& n : named) {
        SCOPED_TRACE(n.what);
        n.play(*audio);
        EXPECT_EQ(audio->sfxSource->Clip(), n.clip);
        EXPECT_TRUE(audio->sfxSource->IsPlaying());
    }

    audio->PlayMusic(audio->mainTheme);
    EXPECT_FALSE(audio->musicSource->Loop());  // the default plays once
    // Held in a local so that the clip played and the clip compared are the same one.
    const hk::ClipPtr theme = MinigameModules::All().front()->theme();
    audio->PlayMusic(theme, true);
    EXPECT_EQ(audio->musicSource->Clip(), theme);
    EXPECT_TRUE(audio->musicSource->Loop());

    // A loop's player is made once per owner, named after it, and covered by the sound switch.
    const GameSounds& sounds = GameSounds::Get();
    audio->StopLoop("Bath");  // nothing to stop yet
    for (const auto& [owner, clip] : {std::pair{"Bath", sounds.bathLoop}, std::pair{"Bed", sounds.bedLoop}}) {
        SCOPED_TRACE(owner);
        audio->PlayLoop(owner, clip);
        const AudioManager::Player player = audio->FindLoop(owner);
        ASSERT_TRUE(player);
        EXPECT_EQ(player->Object().Name(), std::string(owner) + "Audio");
        EXPECT_TRUE(player->IsPlaying());
        EXPECT_TRUE(player->Loop());
        EXPECT_EQ(player->Clip(), clip);
        // The owner's name alone picks the player: asking with a different clip still gives back
        // the one already made.
        EXPECT_EQ(audio->Loop(owner, sounds.swingLoop), player);
        // Being in this list is what makes MuteSFX reach the loop's player.
        EXPECT_NE(std::find(audio->sfxAudios.begin(), audio->sfxAudios.end(), player),
                  audio->sfxAudios.end());
        audio->StopLoop(owner);
        EXPECT_FALSE(player->IsPlaying());
    }
}

TEST(GameSounds, EveryClipIsMadeAudibleWithinFullScaleAndTheLoopsAreShort) {
    const GameSounds& s = GameSounds::Get();
    struct Entry {
        // A reference, not a copy, so the clip pointer it refers to must outlive the table.
        const hk::ClipPtr& clip;
        double maxSeconds;
    };
    std::vector<Entry> clips{{s.buttonClick, 0.2},  {s.jump, 0.5},      {s.presentClaim, 1.5},
                             {s.cloudJumpEnd, 2.0}, {s.angry, 1.0},     {s.eating, 1.0},
                             {s.pickedUp1, 0.5},    {s.pickedUp2, 0.5}, {s.happy, 1.0},
                             {s.hatched, 2.0},      {s.sleep, 2.0},     {s.bathLoop, 6.0},
                             {s.bedLoop, 6.0},      {s.swingLoop, 6.0}, {s.mainTheme, 12.0}};
    std::vector<hk::ClipPtr> themes;  // each minigame's own, kept alive for the table
    // The themes are all gathered before the table refers to them. Adding to this vector
    // afterwards could move its elements and leave those references dangling.
    for (const MinigameModule* module : MinigameModules::All()) themes.push_back(module->theme());
    for (const hk::ClipPtr& theme : themes) clips.push_back({theme, 12.0});
    for (const Entry& e : clips) {
        ASSERT_TRUE(e.clip);
        SCOPED_TRACE(e.clip->name);
        EXPECT_GT(e.clip->Seconds(), 0.0);
        EXPECT_LE(e.clip->Seconds(), e.maxSeconds);
        float peak = 0.0f;
        for (float v : e.clip->samples) peak = std::max(peak, std::fabs(v));
        // The peak must be above 0.1 so that a silent or nearly silent clip fails, and at most 1.0
        // so that playing it at full volume does not clip.
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
    }
}

// A loop that jumps where its end meets its start clicks every time round.
TEST(GameSounds, LoopsAndThemesJoinUpWithoutAJump) {
    const GameSounds& s = GameSounds::Get();
    std::vector<hk::ClipPtr> loops{s.bathLoop, s.bedLoop, s.swingLoop, s.mainTheme};
    for (const MinigameModule* module : MinigameModules::All()) loops.push_back(module->theme());
    for (const hk::ClipPtr& clip : loops) {
        SCOPED_TRACE(clip->name);
        const std::vector<float>& v = clip->samples;
        float largestStep = 0.0f;
        for (size_t i = 1; i < v.size(); ++i) largestStep = std::max(largestStep, std::fabs(v[i] - v[i - 1]));
        // The step from the last sample back to the first may be no larger than the largest step
        // inside the clip. Samples 0, 0.2, 0.4 would fail: the inner steps are 0.2 but the join is
        // 0.4.
        EXPECT_LE(std::fabs(v.front() - v.back()), largestStep);
    }
}

TEST(AudioManager, AManagerAddedBareMakesItsPlayersAndFindsItsClips) {
    hk::test::TestRuntime rt;
    AudioManager& made = rt.CreateObject("AudioManager").AddComponent<AudioManager>();
    // No frame is run before this call, so the players and clips must be there without waiting for
    // the manager to start.
    made.PlayButtonClick();
    EXPECT_TRUE(made.sfxSource->IsPlaying());
    EXPECT_EQ(made.pianoAudio->Object().Parent(), &made.Object());
    EXPECT_EQ(made.hatched, GameSounds::Get().hatched);
}

TEST_F(AudioFixture, EffectPlayersOfObjectsThatWentAreLetGo) {
    Begin();
    const size_t own = audio->sfxAudios.size();
    for (int round = 0; round < 20; ++round) {
        std::vector<hk::GameObject*> herd;
        for (int i = 0; i < 10; ++i) {
            hk::GameObject& o = rt.CreateObject("adult");
            audio->AddSFXAudio(o.AddComponent<hk::AudioPlayer>());
            herd.push_back(&o);
        }
        for (hk::GameObject* o : herd) rt.Destroy(*o);
        // Lets a frame pass after the ten objects are destroyed, so they are gone before the next
        // round adds more.
        rt.RunFrames(1);
    }
    hk::GameObject& last = rt.CreateObject("adult");
    audio->AddSFXAudio(last.AddComponent<hk::AudioPlayer>());
    // Over the rounds 200 players came and went, and only the living one remains on top of the
    // manager's own. The count is taken after another add, so the test does not say how soon
    // before that the others are dropped.
    EXPECT_EQ(audio->sfxAudios.size(), own + 1);
    // Muting walks the whole list, so it also shows that the remaining entries can still be used
    // and that the newest player is reached.
    audio->MuteSFX(true);
    EXPECT_EQ(last.GetComponent<hk::AudioPlayer>()->Volume(), 0.0f);
}

}  // namespace
}  // namespace herd
