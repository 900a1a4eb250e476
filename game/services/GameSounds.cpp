/*
 * Makes the game's clips by layering tones, noise, note sequences and chords on a Synth and
 * building the result. Times are in seconds from the start of the clip. In a sequence a plain note
 * lasts one step and "C6:6" lasts six. GameSounds::Get runs all the builders together on its first
 * call and keeps the clips in one shared struct. Whoever moves or lengthens a part must check it
 * against the length given to the Synth, above all in the loops, where the parts are laid out to
 * fill that length exactly.
 */
#include "game/services/GameSounds.h"

#include <array>
#include <string>

#include "engine/audio/Synth.h"

namespace herd {

namespace {

using hk::Envelope;
using hk::Pitch;
using hk::Synth;
using hk::Wave;
// Short names for the shared envelopes. Changing their values in the struct also changes the
// minigames' themes.
constexpr Envelope kPluck = GameSounds::kPluck;
constexpr Envelope kBlip = GameSounds::kBlip;
constexpr Envelope kBell = GameSounds::kBell;
constexpr Envelope kSoft = GameSounds::kSoft;
constexpr Envelope kPad = GameSounds::kPad;
constexpr Envelope kSwell = GameSounds::kSwell;

// A very short falling tone, 1600 down to 1100, with a burst of noise at its front. AudioManager
// waits for this clip's length before it silences the effects, so a longer click delays that.
hk::ClipPtr ButtonClick() {
    return Synth("buttonClick", 0.06f)
        .Tone(1600.0f, 0.0f, 0.04f, Wave::Triangle, {0.001f, 0.01f, 0.4f, 0.02f}, 0.6f, 1100.0f)
        .Noise(0.0f, 0.015f, {0.001f, 0.005f, 0.3f, 0.005f}, 0.25f, 0.2f)
        .Build();
}

// A springy rise of an octave.
hk::ClipPtr Jump() {
    // Two waves make the same glide: the quiet square gives it an edge, the louder sine its body.
    return Synth("jump", 0.25f)
        .Tone(Pitch("C5"), 0.0f, 0.22f, Wave::Square, {0.005f, 0.05f, 0.6f, 0.08f}, 0.15f, Pitch("C6"))
        .Tone(Pitch("C5"), 0.0f, 0.22f, Wave::Sine, {0.005f, 0.05f, 0.6f, 0.08f}, 0.4f, Pitch("C6"))
        .Build();
}

// The end-of-level jingle: up the major chord, the last note held over the chord.
hk::ClipPtr LevelEnd() {
    // With steps of 0.12 the C6 starts at 3 * 0.12 = 0.36, just where the chord enters. It is held
    // for 6 * 0.12 = 0.72, to 1.08, and the chord ends at 1.26, inside the 1.3 of the clip.
    return Synth("cloudJumpEnd", 1.3f)
        .Sequence("C5 E5 G5 C6:6", 0.0f, 0.12f, Wave::Triangle, kPluck, 0.5f)
        .Chord({"C4", "E4", "G4"}, 0.36f, 0.9f, Wave::Sine, kSoft, 0.2f)
        .Build();
}

// A soft, friendly "not yet": two round notes stepping down, with a small wooden knock.
hk::ClipPtr Locked() {
    // The A4 takes one step of 0.09 and the E4 two, so the notes end at 0.27 and leave time to
    // fade before 0.36.
    return Synth("locked", 0.36f)
        .Sequence("A4 E4:2", 0.0f, 0.09f, Wave::Triangle, kPluck, 0.3f)
        .Noise(0.0f, 0.03f, {0.001f, 0.01f, 0.2f, 0.01f}, 0.12f, 0.6f, 41)
        .Build();
}

// A low grumble that sinks twice.
hk::ClipPtr Angry() {
    const Envelope growl{0.02f, 0.1f, 0.7f, 0.1f};
    // The second growl starts at 0.32, before the first ends at 0.35, so there is no gap between
    // them. Each sinks by a fourth.
    return Synth("angry", 0.72f)
        .Tone(Pitch("G2"), 0.0f, 0.35f, Wave::Saw, growl, 0.35f, Pitch("D2"))
        .Tone(Pitch("F2"), 0.32f, 0.38f, Wave::Saw, growl, 0.35f, Pitch("C2"))
        .Noise(0.0f, 0.7f, kSoft, 0.15f, 0.9f)
        .Build();
}

// Bells running up two octaves, each left ringing.
hk::ClipPtr PresentClaim() {
    Synth s("presentClaim", 0.9f);
    constexpr std::array<const char*, 6> kNotes{"C6", "E6", "G6", "C7", "E7", "G7"};
    // The notes start 0.06 apart but last 0.45, so all six overlap. The last starts at 0.3 and
    // ends at 0.75.
    for (size_t i = 0; i < kNotes.size(); ++i)
        s.Tone(Pitch(kNotes[i]), i * 0.06f, 0.45f, Wave::Sine, kBell, 0.3f);
    return s.Noise(0.0f, 0.3f, {0.01f, 0.1f, 0.2f, 0.1f}, 0.05f).Build();
}

// Three crunchy bites.
hk::ClipPtr Eating() {
    Synth s("eating", 0.6f);
    const Envelope crunch{0.002f, 0.04f, 0.3f, 0.03f};
    // Bites fall at 0, 0.2 and 0.4, each under 0.1 long, so silence separates them. The noise gets
    // a different last argument each time (7, 8, 9), and a low tone sinking from 180 to 120 gives
    // the bite weight.
    for (int i = 0; i < 3; ++i) {
        s.Noise(i * 0.2f, 0.09f, crunch, 0.45f, 0.5f, static_cast<uint32_t>(i + 7));
        s.Tone(180.0f, i * 0.2f, 0.08f, Wave::Sine, crunch, 0.3f, 120.0f);
    }
    return s.Build();
}

hk::ClipPtr PickedUp1() {
    // One tone gliding up a fifth.
    return Synth("pickedUp1", 0.3f)
        .Tone(Pitch("G4"), 0.0f, 0.25f, Wave::Sine, kPluck, 0.6f, Pitch("D5"))
        .Build();
}

hk::ClipPtr PickedUp2() {
    // The A5 starts at 0.12 and lasts 1.5 steps, 0.18, which brings it exactly to the clip's end
    // at 0.3.
    return Synth("pickedUp2", 0.3f).Sequence("E5 A5:1.5", 0.0f, 0.12f, Wave::Triangle, kPluck, 0.5f).Build();
}

hk::ClipPtr Happy() {
    return Synth("happy", 0.55f).Sequence("G5 C6 E6:3", 0.0f, 0.1f, Wave::Triangle, kPluck, 0.45f).Build();
}

// The shell cracks twice, then a little fanfare.
hk::ClipPtr Hatched() {
    const Envelope crack{0.001f, 0.02f, 0.2f, 0.03f};
    // The cracks are over by 0.16 and the tune starts at 0.2. Its G5 comes three steps later, at
    // 0.2 + 0.36 = 0.56, together with the chord, so changing the step means moving the chord too.
    return Synth("hatched", 1.2f)
        .Noise(0.0f, 0.07f, crack, 0.6f, 0.3f, 3)
        .Noise(0.1f, 0.06f, crack, 0.5f, 0.3f, 5)
        .Sequence("G4 C5 E5 G5:4", 0.2f, 0.12f, Wave::Triangle, kPluck, 0.45f)
        .Chord({"C5", "E5", "G5"}, 0.56f, 0.6f, Wave::Sine, kSoft, 0.15f)
        .Build();
}

// A sinking yawn and a sleepy breath.
hk::ClipPtr Sleep() {
    // The yawn ends at 0.7 and the breath runs from 0.8 to 1.55, which leaves a short pause
    // between them.
    return Synth("sleep", 1.6f)
        .Tone(Pitch("A4"), 0.0f, 0.7f, Wave::Sine, {0.1f, 0.2f, 0.6f, 0.3f}, 0.4f, Pitch("E4"))
        .Noise(0.8f, 0.75f, {0.3f, 0.1f, 0.6f, 0.3f}, 0.2f, 0.95f)
        .Build();
}

// A lullaby over two soft chords.
hk::ClipPtr BedLoop() {
    // The tune has 16 steps of 0.3, which is 4.8, the loop's length. Each chord covers half of it,
    // so tune, chords and length must change together.
    return Synth("bedLoop", 4.8f, true)
        .Sequence("E5:2 C5:2 D5:2 G4:2 E5:2 C5:2 D5:4", 0.0f, 0.3f, Wave::Sine, kSoft, 0.3f)
        .Chord({"C4", "G4"}, 0.0f, 2.4f, Wave::Sine, kPad, 0.1f)
        .Chord({"G3", "D4"}, 2.4f, 2.4f, Wave::Sine, kPad, 0.1f)
        .Build();
}

// Splashing water with bubbles rising through it.
hk::ClipPtr BathLoop() {
    Synth s("bathLoop", 3.0f, true);
    // Two overlapping washes of water, the second wrapping round, keep the level even across the loop.
    s.Noise(0.0f, 3.0f, kSwell, 0.08f, 0.85f, 11).Noise(1.5f, 3.0f, kSwell, 0.08f, 0.85f, 13);
    struct Bubble {
        float at, frequency;
    };
    constexpr std::array<Bubble, 10> kBubbles{{{0.1f, 520},
                                               {0.35f, 700},
                                               {0.6f, 610},
                                               {0.95f, 820},
                                               {1.2f, 560},
                                               {1.55f, 760},
                                               {1.8f, 640},
                                               {2.1f, 900},
                                               {2.4f, 580},
                                               {2.7f, 720}}};
    // Each bubble glides up to 1.8 times its pitch, for example from 520 to 936. The last one ends
    // at 2.78, so none is cut by the loop's end at 3.0.
    for (const Bubble& b : kBubbles)
        s.Tone(b.frequency, b.at, 0.08f, Wave::Sine, {0.005f, 0.03f, 0.4f, 0.03f}, 0.3f, b.frequency * 1.8f);
    return s.Build();
}

// Whoosh forward, whoosh back, with a small creak at each end.
hk::ClipPtr SwingLoop() {
    Synth s("swingLoop", 2.4f, true);
    const Envelope whoosh{0.5f, 0.0f, 1.0f, 0.6f};
    // Each pass fills half of the loop, 1.2 long, and its creak starts 0.55 into it, at 0.55 and
    // 1.75.
    for (int i = 0; i < 2; ++i) {
        s.Noise(i * 1.2f, 1.2f, whoosh, 0.25f, 0.92f, static_cast<uint32_t>(i + 21));
        s.Tone(Pitch("A5"), i * 1.2f + 0.55f, 0.1f, Wave::Triangle, kBlip, 0.05f, Pitch("F5"));
    }
    return s.Build();
}

// Four bars in C major: C, A minor, F, G; a bouncing bass and off-beat chords.
hk::ClipPtr MainTheme() {
    // All three parts count in eighths: 32 of them make four bars of eight and a loop of 8
    // seconds. The melody's lengths add up to 32, and the bass has 16 notes of two eighths each.
    constexpr float kEighth = 0.25f;
    Synth s("mainTheme", 32 * kEighth, true);
    s.Sequence("E5 G5 C6 G5 A5:2 G5:2  E5 G5 A5 G5 E5:2 D5:2  C5 E5 G5 E5 F5:2 A5:2  G5 E5 D5 E5 C5:4", 0.0f,
               kEighth, Wave::Triangle, kPluck, 0.3f);
    s.Sequence("C3 G3 C3 G3  A2 E3 A2 E3  F2 C3 F2 C3  G2 D3 G2 D3", 0.0f, 2 * kEighth, Wave::Sine, kPluck,
               0.35f);
    const std::array<std::vector<std::string_view>, 4> chords{
        {{"C4", "E4", "G4"}, {"A3", "C4", "E4"}, {"F3", "A3", "C4"}, {"G3", "B3", "D4"}}};
    // Beats count from 0 and last two eighths, so 1 and 3 fall between the stronger ones. In the
    // second bar (bar = 1) beat 1 starts at 2.0 + 0.5 = 2.5.
    for (size_t bar = 0; bar < chords.size(); ++bar)
        for (int beat : {1, 3})
            s.Chord(chords[bar], bar * 8 * kEighth + beat * 2 * kEighth, 0.3f, Wave::Sine, kPluck, 0.1f);
    return s.Build();
}

}  // namespace

namespace {

// A soft bell-like key: the note itself with a quiet octave above it.
hk::ClipPtr PianoNote(const char* _note) {
    // The octave is twice the frequency. It lasts 0.4 against the note's 0.7, so it colours the
    // start of the key and leaves the plain note to ring out.
    constexpr Envelope kKey{0.004f, 0.25f, 0.25f, 0.2f};
    return Synth(std::string("piano") + _note, 0.7f)
        .Tone(Pitch(_note), 0.0f, 0.7f, Wave::Triangle, kKey, 0.5f)
        .Tone(Pitch(_note) * 2.0f, 0.0f, 0.4f, Wave::Sine, kBell, 0.12f)
        .Build();
}

// Clip i belongs to name i of kPianoNoteNames. The loop runs over the clips, so both arrays must
// keep the same size.
std::array<hk::ClipPtr, 7> PianoNotes() {
    std::array<hk::ClipPtr, 7> notes;
    for (size_t i = 0; i < notes.size(); ++i) notes[i] = PianoNote(GameSounds::kPianoNoteNames[i]);
    return notes;
}

}  // namespace

// The static is built once even if several threads make the first call, and that first caller
// bears the cost. AudioManager makes the call when it wakes.
const GameSounds& GameSounds::Get() {
    static const GameSounds sounds = [] {
        // These names must stay in the order the struct declares its fields. A clip left out here
        // would still compile and stay empty, and AudioManager's PlaySound skips an empty clip
        // without a word.
        GameSounds made{.buttonClick = ButtonClick(),
                        .jump = Jump(),
                        .presentClaim = PresentClaim(),
                        .cloudJumpEnd = LevelEnd(),
                        .angry = Angry(),
                        .locked = Locked(),
                        .eating = Eating(),
                        .pickedUp1 = PickedUp1(),
                        .pickedUp2 = PickedUp2(),
                        .happy = Happy(),
                        .hatched = Hatched(),
                        .sleep = Sleep(),
                        .bathLoop = BathLoop(),
                        .bedLoop = BedLoop(),
                        .swingLoop = SwingLoop(),
                        .mainTheme = MainTheme(),
                        .pianoNotes = PianoNotes()};
        return made;
    }();
    return sounds;
}

}  // namespace herd
