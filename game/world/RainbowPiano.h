// The rainbow piano: seven coloured keys laid on the floor. A tap on a key sounds its note and lights it,
// a column of its colour rising from it, whether or not anyone stands on the piano; an adult that takes it
// stands on it and hops onto each key tapped. It stays while the player keeps playing and leaves after
// interactionTime seconds without a key. Left untouched for a while, the keys light in a wave from blue to
// green, inviting a tap.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/world/InteractableObject.h"
#include "game/world/PlayObjectKind.h"

namespace hk {
class AudioPlayer;
class Button;
}  // namespace hk

namespace herd {

class RainbowPiano : public InteractableObject {
public:
    struct PianoKeys {
        enum class Colour { Blue = 0, Purple = 1, Pink = 2, Red = 3, Orange = 4, Yellow = 5, Green = 6 };
        enum class Note { C = 0, D = 1, E = 2, F = 3, G = 4, A = 5, B = 6 };
        Colour keyColour = Colour::Blue;
        Note note = Note::C;
        // The key's tap area; its local position is where the rider lands.
        hk::Ref<hk::Button> keyBtn;
    };

    static constexpr const char* kLook = "rainbow_piano";
    static constexpr const char* kSpeakersLights = "speakers_lights";
    static constexpr const char* kClickLog = "OnClick";
    static constexpr const char* kInvite = "keys_wave";
    // Seconds without a key before the keys light in a wave, and again after each wave; how long a key
    // tapped with nobody on the piano stays lit.
    static constexpr float kInviteSeconds = 4.0f;
    static constexpr float kLitSeconds = 1.5f;
    static constexpr int kKeyCount = 7;
    // Where the rider stands on arrival, under the anchor, and how long a hop onto a key takes.
    static constexpr hk::Vec2 kStandSpot{0.0f, -135.0f};
    static constexpr float kHopSeconds = 0.3f;
    // The keys' spacing and size, in the anchor's units.
    static constexpr float kKeyPitch = 112.0f;
    static constexpr hk::Vec2 kKeySize{104.0f, 150.0f};
    static PlayObjectKind Kind();
    // The animation that lights a colour; null for a value that is no colour.
    static const char* LightOf(PianoKeys::Colour _colour);

    std::vector<PianoKeys> pianoKeys;
    hk::Ref<hk::AudioPlayer> sound;
    // Seconds since the last key while a rider is on the piano.
    float lastInteraction = 0.0f;

    bool DrivesVisit() const override { return true; }
    void BuildParts(hk::GameObject& _shown, const PlayObjectLooks& _looks) override;
    void StartInteraction();
    // The same as a tap on the key: it sounds and lights at once, and a rider hops onto it.
    void PressKey(size_t _key);
    void HitKey(size_t _key);
    void PlaySound(size_t _key);

protected:
    void Start() override;
    void Update() override;

private:
    // The rider standing on the piano now, if one does.
    AdultCreature* Player() const;
    hk::Routine Interact();
    hk::Routine JumpToKey(size_t _key);

    hk::Subscription collide_;
    std::vector<hk::Subscription> keyTaps_;
    hk::RoutineHandle stay_;
    std::vector<hk::RoutineHandle> hops_;
    // Seconds since the last key or the last wave, and whether a key or the wave is lit.
    float sinceKey_ = 0.0f;
    bool lit_ = false;
};

}  // namespace herd
