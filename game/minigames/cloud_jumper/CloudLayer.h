// One shown row of Cloud Jumper: five cloud slots side by side, filled from a row of the level data. Ten
// of them exist during a run; the game moves those that drop below the screen up and fills them again.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/minigames/cloud_jumper/CJLevelData.h"
#include "game/minigames/cloud_jumper/Cloud.h"

namespace herd {

class CloudJumper;

class CloudLayer : public hk::Component {
public:
    static constexpr const char* kCollisionLog = "COLLISION";

    struct Clouds {
        hk::Ref<Cloud> cloud;  // set on the template
        bool active = false;

        // Code to kind: 2 broken, 3 damaged, 4 thin, anything else solid.
        static Cloud::Type SetType(int _type);
        // Code 0 leaves the slot hidden.
        void Init(int _cloudType, bool _lastLayer);
        void EnableCloud(hk::GameObject& _obj, bool _isActive);
    };

    // Columns 0 to 4: left, leftMiddle, middle, rightMiddle, right; 0 and the last are the outer lanes.
    std::array<Clouds, CJLevelData::kColumns> slots;
    static constexpr size_t kOuterRight = CJLevelData::kColumns - 1;
    hk::Ref<CloudJumper> cloudJumperParent;
    int id = 0;

    void InitLayer(const CJLevelData::Layer& _layer, bool _lastLayer);
    // Every shown cloud becomes solid: the ground under a creature brought back after a fall.
    void ResetLayer();

protected:
    void OnTriggerEnter(hk::TriggerBox& _other) override;
};

}  // namespace herd
