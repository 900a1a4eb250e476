// A tutorial finger: a cartoon hand pointing up at what the player should touch, bobbing gently towards
// it. The bob moves the hand inside the finger, so the tutorial can place the finger itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PictureLibrary.h"
#include "engine/core/Ref.h"

namespace herd {

class TapFinger : public hk::Component {
public:
    static constexpr const char* kPicture = "TapFinger";
    static constexpr hk::Vec2 kSize{150.0f, 200.0f};

    // Set on the scene: the hand picture, a child of the finger filling its rectangle.
    hk::Ref<hk::GameObject> hand;
    // A finger meant for a popup's button: its hand shows only while the popup's panel is on screen, so it
    // never points at the world beneath a closed popup.
    hk::Ref<hk::GameObject> popup;
    float bobHeight = 24.0f;     // canvas units
    float bobsPerSecond = 1.2f;  // real time, so the hand keeps moving while the game is paused

    static void RegisterPicture(hk::PictureLibrary& _library);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace herd
