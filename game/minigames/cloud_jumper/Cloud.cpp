#include "game/minigames/cloud_jumper/Cloud.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/TriggerBox.h"
#include "game/core/GameManager.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"

namespace herd {

namespace {
constexpr int kCoinChances = 25;  // in 100
}  // namespace

CloudJumper* Cloud::Game() const {
    GameManager* game = GetRuntime().Managers().Find<GameManager>();
    return game ? game->cloudJumper.Get() : nullptr;
}

bool Cloud::IsCreature(const hk::TriggerBox& _other) const {
    const CloudJumper* game = Game();
    return game && game->creature.Get() == &_other.Object();
}

void Cloud::InitCloud(Type _type, bool _lastLayer) {
    type = _type;
    for (const auto& look : cloudSprites)
        if (look) look->SetActive(false);
    if (gift) gift->SetActive(_lastLayer);
    // A thin cloud cannot be stood on: a coin on it would only lure the creature into a fall.
    if (_type == Type::Thin)
        HideCoin();
    else
        ShowCoin();
    if (const auto& look = cloudSprites[static_cast<size_t>(_type)]) look->SetActive(true);
}

void Cloud::ResetCloud() {
    GetLog().Write(kResetLog);
    for (const auto* parts : {&damagedParts, &brokenParts}) {
        for (const auto& piece : *parts) {
            if (!piece) continue;
            piece->SetVelocity({});
            piece->SetUseGravity(false);
            piece->Object().SetLocalPosition({});
        }
    }
    collapsed = false;
    _time = 0.0f;
}

void Cloud::ShowCoin() {
    coinActive = GetRandom().Range(0, 100) < kCoinChances;
    if (coin) coin->SetActive(coinActive);
}

void Cloud::HideCoin() {
    coinActive = false;
    if (coin) coin->SetActive(false);
}

void Cloud::ShowGift() {
    if (gift) gift->SetActive(true);
}

void Cloud::StartTimer() {
    StopTimer();
    const CloudJumper* game = Game();
    const float stretch = game ? game->CollapseStretch() : 1.0f;
    timer = StartRoutine(type == Type::Damaged ? Collapse(kDamagedTimer, damagedParts, kDamagedDrops, stretch)
                                               : Collapse(kBrokenTimer, brokenParts, kBrokenDrops, stretch));
}

void Cloud::StopTimer() { timer.Stop(); }

// _stretch lengthens the whole collapse, its pieces' drops with it.
hk::Routine Cloud::Collapse(float _length, const std::array<hk::Ref<hk::Rigidbody>, kPieces>& _parts,
                            const std::array<float, kPieces>& _drops, float _stretch) {
    _time = 0.0f;
    collapsed = false;
    while (_time < _length * _stretch) {
        _time += GetTime().deltaTime;
        // A long frame may drop several pieces at once; a dropped piece stays dropped.
        for (size_t i = 0; i < kPieces; ++i)
            if (_time >= _drops[i] * _stretch && _parts[i]) _parts[i]->SetUseGravity(true);
        co_await hk::Wait::EndOfFrame();
    }
    collapsed = true;
    co_await hk::Wait::EndOfFrame();
}

void Cloud::OnTriggerStay(hk::TriggerBox& _other) {
    CloudJumper* game = Game();
    if (!game || !IsCreature(_other)) return;
    // Flying through during a jump the cloud only says it is under the creature; once the creature rests
    // on it, it latches and a damaged or broken one starts to give way.
    if (!collided) {
        game->collidedCloud = *this;
        if ((type == Type::Damaged || type == Type::Broken) && !game->jumping) StartTimer();
    }
    if (!game->jumping) collided = true;
}

void Cloud::OnTriggerExit(hk::TriggerBox& _other) {
    if (!collided || !IsCreature(_other)) return;
    if (CloudJumper* game = Game()) game->collidedCloud = nullptr;
    StopTimer();
    collided = false;
}

}  // namespace herd
