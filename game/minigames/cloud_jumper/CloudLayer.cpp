/*
 * Fills a row's five slots from the level data and tells the game which row the creature has
 * reached. InitLayer serves both new and reused rows, so it resets a cloud before giving it a new
 * kind.
 */
#include "game/minigames/cloud_jumper/CloudLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/TriggerBox.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"

namespace herd {

Cloud::Type CloudLayer::Clouds::SetType(int _type) {
    switch (_type) {
        case 2:
            return Cloud::Type::Broken;
        case 3:
            return Cloud::Type::Damaged;
        case 4:
            return Cloud::Type::Thin;
        default:
            return Cloud::Type::Solid;
    }
}

void CloudLayer::Clouds::Init(int _cloudType, bool _lastLayer) {
    if (!cloud) return;
    cloud->InitCloud(SetType(_cloudType), _lastLayer);
    // Code 0 has no kind of its own: SetType makes the cloud solid, and it is hidden here.
    EnableCloud(cloud->Object(), _cloudType != 0);
}

void CloudLayer::Clouds::EnableCloud(hk::GameObject& _obj, bool _isActive) {
    // Switching off first gives a slot that was already shown a fresh activation when its row is
    // reused.
    _obj.SetActive(false);
    active = false;
    if (!_isActive) return;
    _obj.SetActive(true);
    active = true;
}

void CloudLayer::InitLayer(const CJLevelData::Layer& _layer, bool _lastLayer) {
    for (int c = 0; c < CJLevelData::kColumns; ++c) {
        Clouds& slot = slots[static_cast<size_t>(c)];
        if (slot.cloud) slot.cloud->ResetCloud();
        slot.Init(_layer.Column(c), _lastLayer);
    }
}

void CloudLayer::ResetLayer() {
    // Slots hidden by code 0 stay hidden, so gaps in the row remain gaps.
    for (Clouds& slot : slots)
        if (slot.active && slot.cloud) slot.cloud->InitCloud(Cloud::Type::Solid, false);
}

void CloudLayer::OnTriggerEnter(hk::TriggerBox& _other) {
    CloudJumper* game = cloudJumperParent.Get();
    if (!game || game->creature.Get() != &_other.Object()) return;
    GetLog().Write(kCollisionLog);
    // Once the creature is no longer alive, a touched row leaves collidedLayer at the one reached
    // before.
    if (game->alive) game->collidedLayer = *this;
}

}  // namespace herd
