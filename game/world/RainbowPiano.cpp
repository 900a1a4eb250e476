#include "game/world/RainbowPiano.h"

#include <algorithm>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/creatures/AdultCreature.h"
#include "game/services/AudioManager.h"
#include "game/services/GameSounds.h"
#include "game/services/PWHelpers.h"
#include "game/ui/RaycastTarget.h"

namespace herd {

namespace {
// In the order of PianoKeys::Colour, whose value is the index: Red is 3 and gives "red_on".
constexpr std::array<const char*, RainbowPiano::kKeyCount> kLights{
    "blue_on", "purple_on", "pink_on", "red_on", "orange_on", "yellow_on", "green_on"};
constexpr const char* kKeyName = "Key";
}  // namespace

PlayObjectKind RainbowPiano::Kind() {
    PlayObjectKind kind;
    kind.name = "RainbowPiano";
    kind.look = kLook;
    kind.box = {980.0f, 340.0f};
    kind.anchor = {0.0f, 175.0f};
    kind.add = &PlayObjectKind::Add<RainbowPiano>;
    // Its player stays to play on.
    kind.keepsRider = true;
    return kind;
}

const char* RainbowPiano::LightOf(PianoKeys::Colour _colour) {
    // A negative value becomes a huge size_t, so the single upper check turns away both ends.
    const auto i = static_cast<size_t>(_colour);
    return i < kLights.size() ? kLights[i] : nullptr;
}

// The keys lie under the rider's anchor, so their positions are where the rider lands. Left to right they
// run through the rainbow from blue, and up the scale from C.
void RainbowPiano::BuildParts(hk::GameObject& _shown, const PlayObjectLooks& /*_looks*/) {
    hk::Runtime& rt = _shown.GetRuntime();
    pianoKeys.clear();
    for (int i = 0; i < kKeyCount; ++i) {
        hk::GameObject& key = rt.CreateObject(kKeyName + std::to_string(i), creatureAnchorPoint.Get());
        key.SetLocalPosition({(static_cast<float>(i) - 3.0f) * kKeyPitch, kStandSpot.y});
        key.AddComponent<RaycastTarget>();
        hk::RectTransform::On(key).SetSizeDelta(kKeySize);
        PianoKeys entry;
        entry.keyColour = static_cast<PianoKeys::Colour>(i);
        entry.note = static_cast<PianoKeys::Note>(i);
        entry.keyBtn = key.AddComponent<hk::Button>();
        pianoKeys.push_back(entry);
    }
    sound = _shown.AddComponent<hk::AudioPlayer>();
}

void RainbowPiano::Start() {
    // Each handler holds the key's index rather than a pointer into the vector, and PressKey
    // checks it again at the tap.
    for (size_t i = 0; i < pianoKeys.size(); ++i)
        if (hk::Button* key = pianoKeys[i].keyBtn.Get())
            keyTaps_.push_back(key->onClick.Add([this, i] { PressKey(i); }));
    collide_ = onCollide.Add([this] { StartInteraction(); });
    if (sound) AudioManager::Instance().AddSFXAudio(sound);
    // The base class still has to run: it restores the packed state and hooks up the gift box.
    InteractableObject::Start();
}

AdultCreature* RainbowPiano::Player() const {
    AdultCreature* rider = Occupant();
    return rider && rider->playObject.Get() == this ? rider : nullptr;
}

void RainbowPiano::StartInteraction() {
    AdultCreature* rider = Player();
    if (!rider) return;
    rider->Object().SetLocalPosition(kStandSpot);
    rider->SetAnimationState(AdultCreature::AnimationStates::Happy, true, 1.0f);
    stay_ = StartRoutine(Interact());
}

void RainbowPiano::PressKey(size_t _key) {
    if (_key >= pianoKeys.size()) return;
    HitKey(_key);
    if (!Player()) return;
    std::erase_if(hops_, [](const hk::RoutineHandle& _h) { return !_h; });
    hops_.push_back(StartRoutine(JumpToKey(_key)));
}

void RainbowPiano::Update() {
    if (packed) return;
    sinceKey_ += GetTime().deltaTime;
    // A rider's lit key stays lit for the stay; with nobody on the piano it goes out on its own.
    if (lit_ && !Player() && sinceKey_ >= kLitSeconds) {
        SetAnimationState(kSpeakersLights, true, 1.0f);
        lit_ = false;
    }
    if (sinceKey_ >= kInviteSeconds) {
        SetAnimationState(kInvite, false, 1.0f);
        sinceKey_ = 0.0f;
        lit_ = true;
    }
}

// A short hop along a curve whose control point is the difference of the two spots, ending exactly on the
// key whatever the frame rate.
hk::Routine RainbowPiano::JumpToKey(size_t _key) {
    hk::Button* key = pianoKeys[_key].keyBtn.Get();
    // A rider who has left (or walks past, released) is not moved.
    if (!Player() || !key) co_return;
    const hk::Vec2 start = Player()->Object().LocalPosition();
    const hk::Vec2 end = key->Object().LocalPosition();
    const hk::Vec2 control = end - start;
    float t = 0.0f;
    while (t < kHopSeconds) {
        t += GetTime().deltaTime;
        AdultCreature* rider = Player();
        if (!rider) co_return;
        rider->Object().SetLocalPosition(
            Plumwick::PWHelpers::QuadraticLinearInterpolation(start, control, end, t / kHopSeconds));
        co_await hk::Wait::NextFrame();
    }
    if (AdultCreature* rider = Player()) rider->Object().SetLocalPosition(end);
}

void RainbowPiano::HitKey(size_t _key) {
    lastInteraction = 0.0f;
    sinceKey_ = 0.0f;
    PlaySound(_key);
    if (const char* light = LightOf(pianoKeys[_key].keyColour)) {
        SetAnimationState(light, true, 1.0f);
        lit_ = true;
    }
}

void RainbowPiano::PlaySound(size_t _key) {
    // Logged before the mute check, so a key leaves its line even when nothing sounds.
    GetLog().Write(kClickLog);
    if (GameData::SFXMuted() || !sound) return;
    const auto note = static_cast<size_t>(pianoKeys[_key].note);
    const auto& notes = GameSounds::Get().pianoNotes;
    // A note beyond the list falls back to the first clip, so the list needs at least one entry.
    sound->SetClip(note < notes.size() ? notes[note] : notes[0]);
    sound->Play();
}

hk::Routine RainbowPiano::Interact() {
    // With interactionTime 3 and no keys, the count goes to 1, 2 and 3 with a second's wait after
    // each, so the visit ends after 3 seconds. A key landing at 1.5 seconds sets it to 0; the
    // checks at 2, 3 and 4 seconds count up again and the visit ends at 5.
    while (lastInteraction < static_cast<float>(interactionTime)) {
        lastInteraction += 1.0f;
        co_await hk::Wait::Seconds(1.0);
    }
    SetAnimationState(kSpeakersLights, true, 1.0f);
    if (AdultCreature* rider = Player()) rider->EndVisit();
    // Cleared so that the next rider starts with the full time.
    lastInteraction = 0.0f;
}

}  // namespace herd
