// Shows the way to new creatures the player has not seen yet: an egg bred or bought while the view is
// elsewhere, a baby or an adult that hatched or grew off screen. A big arrow at that edge of the screen
// carries the creature's picture in a bubble and nudges towards it; a tap glides the world there, and the
// arrow goes once the creature is on screen. Creatures placed as the game opens are not new.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PictureLibrary.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/creatures/Creature.h"

namespace herd {

class MenuWorldView;

class OffscreenArrow : public hk::Component {
public:
    enum class Side { Left = 0, Right = 1 };

    static constexpr const char* kObjectName = "OffscreenArrows";
    static constexpr const char* kLeftPicture = "OffscreenArrowLeft";
    static constexpr const char* kRightPicture = "OffscreenArrowRight";
    // Big enough for a small finger anywhere on it.
    static constexpr hk::Vec2 kSize{320.0f, 240.0f};
    // A new creature counts as seen once its feet are this far inside the screen, clear of the arrow (or
    // on screen with the world panned as far as it goes that way).
    static constexpr float kSeenInset = 200.0f;

    struct Arrow {
        hk::Ref<hk::Button> button;
        // The arrow's picture and the creature's, moved together by the nudge.
        hk::Ref<hk::GameObject> face;
        hk::Ref<hk::Image> creaturePicture;
        // What it points at while it shows.
        hk::Ref<Creature> target;
    };

    // The world's panning as the arrows use it, handed over by the scene builder from the world's controller.
    struct WorldPan {
        // The world container's x now: the view's scroll position.
        std::function<float()> viewX;
        // The container's x that brings a point of the scene (now at the given x) to the middle of the
        // screen, or as near as the world's ends let it come.
        std::function<float(float)> centredOn;
        // Glides the container's x to the given one.
        std::function<void(float)> glideTo;
    };

    // Set on the scene, by Side.
    std::array<Arrow, 2> arrows;
    WorldPan pan;
    float nudgeDistance = 22.0f;   // canvas units towards the edge
    float nudgesPerSecond = 1.5f;  // real time

    // Lays the two arrows over the world view's panel, hidden until there is something to point at; a tap
    // on one pans the world with _pan.
    static OffscreenArrow& Build(MenuWorldView& _view, WorldPan _pan);
    static void RegisterPictures(hk::PictureLibrary& _pictures);

protected:
    void Start() override;
    void Update() override;

private:
    // The new creatures not yet seen, in the order they came.
    std::vector<hk::Ref<Creature>> unseen_;
    std::vector<hk::Subscription> subscriptions_;

    // Forgets the new creatures now seen (or gone: grown into their next form, which is new in turn).
    void ForgetSeen(bool _watching);
    // Points the arrow on _side at the nearest unseen creature beyond that edge, or hides it.
    void Aim(Side _side, bool _watching);
    void GlideToTarget(Side _side);
    // How far towards its edge a showing arrow is now, in canvas units.
    float Nudge() const;
};

}  // namespace herd
