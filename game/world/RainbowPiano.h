// The rainbow piano: seven coloured keys laid on the floor. An adult that takes it stands on it; each tap
// on a key makes it hop onto that key, sounds the key's note and lights the key. It stays while the player
// keeps playing and leaves after interactionTime seconds without a key.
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
    // The same as a tap on the key.
    void PressKey(size_t _key);
    void HitKey(size_t _key);
    void PlaySound(size_t _key);

protected:
    void Start() override;

private:
    // The rider standing on the piano now, if one does.
    AdultCreature* Player() const;
    hk::Routine Interact();
    hk::Routine JumpToKey(size_t _key);

    hk::Subscription collide_;
    std::vector<hk::Subscription> keyTaps_;
    hk::RoutineHandle stay_;
    std::vector<hk::RoutineHandle> hops_;
};

}  // namespace herd
