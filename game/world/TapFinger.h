// A tutorial finger: a cartoon hand pointing up at what the player should touch, bobbing gently towards
// it. The bob moves the hand inside the finger, so the tutorial can place the finger itself.
#pragma once

#include <functional>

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
    // Whether the screen the finger points into is the one on top: the hand shows only then, so it never
    // points through a popup, a minigame or a message box laid over that screen, nor at the world beneath
    // a closed popup, and it is back as soon as the screen is on top again. Set on the scene; a finger
    // without it always shows.
    std::function<bool()> onTop;
    float bobHeight = 24.0f;     // canvas units
    float bobsPerSecond = 1.2f;  // real time, so the hand keeps moving while the game is paused

    static void RegisterPicture(hk::PictureLibrary& _library);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace herd
