/*
 * Checks the sample values the mixer writes and how voices and audio players drive it. A voice is
 * added, given a clip and settings, and then played; each block pulled from the mixer moves the
 * playing voices on, so successive blocks within a test continue where the last one stopped. The
 * player tests reach the mixer through a test runtime, whose frames also carry out the destruction
 * of objects. The last of them mixes on a second thread while the main thread keeps changing the
 * players.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/Mixer.h"
#include "tests/support/TestRuntime.h"

namespace hk {
namespace {

// Ten samples rising by 0.1 at ten samples a second: easy to read back out of a mix.
ClipPtr Ramp() {
    // Each call makes a new clip object, which the mixer takes for a different clip even though
    // the samples are the same.
    auto clip = std::make_shared<AudioClip>();
    clip->name = "ramp";
    clip->sampleRate = 10;
    // Sample i is i / 10 and sounds at i / 10 seconds, so at full volume and normal pitch a mixed
    // value tells the playback time: 0.3 means 0.3 s in.
    for (int i = 0; i < 10; ++i) clip->samples.push_back(0.1f * static_cast<float>(i));
    return clip;
}

// The block holds one float per channel for each frame, so 12 stereo frames are 24 floats. The
// filler of 7 lies outside full scale and would stand out wherever Mix left a sample unwritten.
std::vector<float> MixFrames(Mixer& _mixer, int _frames, int _channels, int _rate) {
    std::vector<float> out(static_cast<size_t>(_frames * _channels), 7.0f);  // junk that must be replaced
    _mixer.Mix(out.data(), _frames, _channels, _rate);
    return out;
}

// The first channel of each frame.
std::vector<float> Left(const std::vector<float>& _out, int _channels) {
    std::vector<float> left;
    for (size_t i = 0; i < _out.size(); i += static_cast<size_t>(_channels)) left.push_back(_out[i]);
    return left;
}

// A size mismatch only leaves this helper, not the calling test, but it keeps the loop from
// reading past the shorter list.
void ExpectNear(const std::vector<float>& _actual, const std::vector<float>& _expected) {
    ASSERT_EQ(_actual.size(), _expected.size());
    for (size_t i = 0; i < _actual.size(); ++i) EXPECT_NEAR(_actual[i], _expected[i], 1e-5) << "frame " << i;
}

// The voice's settings, the device's sample rate and the number of frames to pull, then the values
// expected on one channel and whether the voice still plays afterwards.
struct MixCase {
    const char* what;
    float volume, pitch;
    bool loop;
    int deviceRate;
    int frames;
    std::vector<float> expected;
    bool playingAfter;
};

// Each output frame moves a voice by pitch * clip rate / device rate samples. An octave up that is
// 2, giving 0, .2, .4; on a 20 Hz device it is 0.5, so values halfway between samples appear.
// Looping at pitch 2 goes from sample 8 to 10, which wraps to 0. Volume 3 acts as 1, and a
// negative pitch stays on the first sample without ending the voice.
TEST(Mixer, MixesAClipAtItsVolumeAndPitchAndStopsAtTheEndUnlessLooping) {
    const std::vector<MixCase> cases{
        {"as made", 1.0f, 1.0f, false, 10, 12, {0, .1f, .2f, .3f, .4f, .5f, .6f, .7f, .8f, .9f, 0, 0}, false},
        {"half volume",
         0.5f,
         1.0f,
         false,
         10,
         11,
         {0, .05f, .1f, .15f, .2f, .25f, .3f, .35f, .4f, .45f, 0},
         false},
        {"octave up", 1.0f, 2.0f, false, 10, 6, {0, .2f, .4f, .6f, .8f, 0}, false},
        {"device twice as fast", 1.0f, 1.0f, false, 20, 5, {0, .05f, .1f, .15f, .2f}, true},
        {"looping", 1.0f, 2.0f, true, 10, 8, {0, .2f, .4f, .6f, .8f, 0, .2f, .4f}, true},
        {"volume above full", 3.0f, 1.0f, false, 10, 3, {0, .1f, .2f}, true},
        {"pitch below zero holds", 1.0f, -1.0f, false, 10, 3, {0, 0, 0}, true},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer mixer;
        const Mixer::VoiceId v = mixer.AddVoice();
        mixer.Configure(v, {Ramp(), c.volume, c.pitch, c.loop});
        mixer.Play(v);
        const std::vector<float> out = MixFrames(mixer, c.frames, 2, c.deviceRate);
        ExpectNear(Left(out, 2), c.expected);
        // The clip has one channel, so both sides of each stereo frame must carry the same value.
        for (size_t i = 0; i < out.size(); i += 2) EXPECT_EQ(out[i], out[i + 1]) << "both channels alike";
        EXPECT_EQ(mixer.IsPlaying(v), c.playingAfter);
    }
}

TEST(Mixer, VoicesAddUpAndStopPauseAndANewClipSilenceOrHoldThem) {
    Mixer mixer;
    const Mixer::VoiceId a = mixer.AddVoice(), b = mixer.AddVoice();
    mixer.Configure(a, {Ramp(), 1.0f, 1.0f, true});
    mixer.Configure(b, {Ramp(), 0.5f, 1.0f, true});
    mixer.Play(a);
    mixer.Play(b);
    // Sample i gives 0.1 * i from the first voice and half that from the second, so i = 2 gives .2
    // + .1 = .3.
    ExpectNear(MixFrames(mixer, 3, 1, 10), {0, .15f, .3f});

    mixer.SetPaused(true);  // in the background: silence, and nothing moves on
    ExpectNear(MixFrames(mixer, 2, 1, 10), {0, 0});
    mixer.SetPaused(false);
    // Both voices still stand at sample 3, where the pause caught them: .3 + .15.
    ExpectNear(MixFrames(mixer, 1, 1, 10), {.45f});

    mixer.Stop(b);
    // Only the first voice is left, now at sample 4.
    ExpectNear(MixFrames(mixer, 1, 1, 10), {.4f});
    mixer.Configure(a, {Ramp(), 1.0f, 1.0f, true});  // another clip object: stops and rewinds
    EXPECT_FALSE(mixer.IsPlaying(a));
    ExpectNear(MixFrames(mixer, 2, 1, 10), {0, 0});
    mixer.Play(a);
    ExpectNear(MixFrames(mixer, 2, 1, 10), {0, .1f});
}

// Three voices share one clip, so the sums are 2.7 and -2.7 before they are limited to 1 and -1.
TEST(Mixer, LoudSumsAreClippedToFullScale) {
    Mixer mixer;
    auto loud = std::make_shared<AudioClip>(AudioClip{"loud", 10, {0.9f, -0.9f}});
    for (int i = 0; i < 3; ++i) {
        const Mixer::VoiceId v = mixer.AddVoice();
        mixer.Configure(v, {loud, 1.0f, 1.0f, true});
        mixer.Play(v);
    }
    ExpectNear(MixFrames(mixer, 2, 1, 10), {1.0f, -1.0f});
}

TEST(AudioPlayer, PlaysOnlyWhileActiveAndLetsGoOfItsVoiceWhenDestroyed) {
    test::TestRuntime rt;
    Mixer& mixer = rt.Platform().Audio();
    auto& object = rt.CreateObject("speaker");
    auto& player = object.AddComponent<AudioPlayer>();
    player.SetClip(Ramp());
    player.SetVolume(-2.0f);
    EXPECT_EQ(player.Volume(), 0.0f);
    player.SetVolume(1.0f);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(mixer.VoiceCount(), 1u);

    object.SetActive(false);  // a hidden creature goes quiet and cannot be started
    EXPECT_FALSE(player.IsPlaying());
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    object.SetActive(true);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());

    rt.Destroy(object);
    // Destroy takes effect when a frame runs, so the voice is counted only after one.
    rt.RunFrames(1);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

// The audio thread mixes without pause while the main thread makes, plays, changes and destroys players.
TEST(Mixer, MixingOnTheAudioThreadIsSafeWhileTheMainThreadChangesPlayers) {
    test::TestRuntime rt;
    Mixer& mixer = rt.Platform().Audio();
    // Atomics carry everything the threads share in this test; the range result is only noted on
    // the audio thread and checked on the main one after the join.
    std::atomic<bool> done{false};
    std::atomic<bool> outOfRange{false};
    std::atomic<int> buffers{0};
    std::thread audio([&] {
        std::vector<float> out(256 * 2);
        while (!done.load()) {
            mixer.Mix(out.data(), 256, 2, 44100);
            // Written as a negated range test so that NaN, which fails every comparison, counts as
            // out of range too.
            for (float s : out)
                if (!(s >= -1.0f && s <= 1.0f)) outOfRange = true;
            buffers.fetch_add(1);
        }
    });

    // A tenth of a second at a constant 0.5. Eight voices at volume 0.9 would add up to 3.6, so
    // the limiting is exercised as well.
    auto clip = std::make_shared<AudioClip>(AudioClip{"tone", 22050, std::vector<float>(2205, 0.5f)});
    std::vector<GameObject*> speakers;
    for (int step = 0; step < 400; ++step) {
        if (speakers.size() < 8) {
            auto& o = rt.CreateObject("speaker");
            auto& p = o.AddComponent<AudioPlayer>();
            p.SetClip(clip);
            p.SetLoop(step % 2 == 0);
            p.Play();
            speakers.push_back(&o);
        }
        // The differing step intervals mix the changes in many orders; on step 15, for instance,
        // each player is stopped and at once started again.
        for (GameObject* o : speakers) {
            auto* p = o->GetComponent<AudioPlayer>();
            p->SetVolume(static_cast<float>(step % 10) / 10.0f);
            p->SetPitch(0.5f + static_cast<float>(step % 4) * 0.5f);
            if (step % 3 == 0) p->Stop();
            if (step % 5 == 0) p->Play();
            (void)p->IsPlaying();
        }
        if (step % 7 == 0) {
            rt.Destroy(*speakers.front());
            // The pointer is dropped before the frame below destroys the object, so the next step
            // cannot touch it.
            speakers.erase(speakers.begin());
        }
        mixer.SetPaused(step % 50 == 49);
        rt.RunFrames(1);
    }
    for (GameObject* o : speakers) rt.Destroy(*o);
    rt.RunFrames(1);
    // Let the audio thread get through at least one buffer after the last change.
    const int seen = buffers.load();
    while (buffers.load() < seen + 2) std::this_thread::yield();
    done = true;
    audio.join();

    EXPECT_FALSE(outOfRange.load());
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    // The last step, 399, left the mixer paused. Unpausing makes sure the silence below comes from
    // having no voices and not from the pause.
    mixer.SetPaused(false);
    std::vector<float> out(64, 1.0f);
    mixer.Mix(out.data(), 32, 2, 44100);
    for (float s : out) EXPECT_EQ(s, 0.0f);
}

}  // namespace
}  // namespace hk
