// One cloud of a Cloud Jumper row: hidden, or shown as solid, damaged, broken or thin, perhaps carrying a
// coin, and on a finite level's last row the gift. A damaged or broken cloud that the creature comes to
// rest on starts to collapse: its three pieces drop one after another and when its time runs out it
// counts as collapsed, and the creature falls.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace herd {

class CloudJumper;

class Cloud : public hk::Component {
public:
    enum class Type { Solid = 0, Damaged = 1, Broken = 2, Thin = 3 };
    static constexpr size_t kPieces = 3;
    static constexpr const char* kResetLog = "Reset";

    // Set on the template.
    std::array<hk::Ref<hk::GameObject>, 4> cloudSprites;  // by Type
    std::array<hk::Ref<hk::Rigidbody>, kPieces> damagedParts;
    std::array<hk::Ref<hk::Rigidbody>, kPieces> brokenParts;
    hk::Ref<hk::GameObject> coin;
    hk::Ref<hk::GameObject> gift;

    bool coinActive = false;
    Type type = Type::Solid;
    bool collided = false;
    bool collapsed = false;
    float _time = 0.0f;

    void InitCloud(Type _type, bool _lastLayer);
    void ResetCloud();
    // One chance in four of a coin.
    void ShowCoin();
    void HideCoin();
    void ShowGift();
    void StartTimer();
    void StopTimer();
    bool Timing() const { return timer.Running(); }

    // How long each kind takes to collapse under the creature, and when its pieces drop (three times as
    // long on a gentle run).
    static constexpr float kDamagedTimer = 1.0f;
    static constexpr std::array<float, kPieces> kDamagedDrops{0.33f, 0.66f, 0.99f};
    static constexpr float kBrokenTimer = 0.5f;
    static constexpr std::array<float, kPieces> kBrokenDrops{0.16f, 0.33f, 0.5f};

protected:
    // Only the jumping creature's box counts: the row's own box overlaps every cloud in it.
    void OnTriggerStay(hk::TriggerBox& _other) override;
    void OnTriggerExit(hk::TriggerBox& _other) override;

private:
    hk::Routine Collapse(float _length, const std::array<hk::Ref<hk::Rigidbody>, kPieces>& _parts,
                         const std::array<float, kPieces>& _drops, float _stretch);
    CloudJumper* Game() const;
    bool IsCreature(const hk::TriggerBox& _other) const;

    hk::RoutineHandle timer;
};

}  // namespace herd
