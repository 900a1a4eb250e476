// Shows the way to new things the player has not seen yet: an egg bred or bought while the view is
// elsewhere, a baby or an adult that hatched or grew off screen, a play object unlocked somewhere off
// screen. A big arrow at that edge of the screen carries the thing's picture in a bubble and nudges
// towards it; a tap glides the world there, and the arrow goes once the thing is on screen. What the game
// opens with is not new. The parents the tour asks the player to bring to the breeding machine are pointed
// at whenever they are out of sight, until they are seated.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PictureLibrary.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace herd {

class Creature;
class MenuWorldView;

class OffscreenArrow : public hk::Component {
public:
    enum class Side { Left = 0, Right = 1 };

    static constexpr const char* kObjectName = "OffscreenArrows";
    static constexpr const char* kLeftPicture = "OffscreenArrowLeft";
    static constexpr const char* kRightPicture = "OffscreenArrowRight";
    // The picture of a newly unlocked play object, still in its gift box.
    static constexpr const char* kGiftPicture = "OffscreenArrowGift";
    // Big enough for a small finger anywhere on it.
    static constexpr hk::Vec2 kSize{320.0f, 240.0f};
    // A new thing counts as seen once its feet are this far inside the screen, clear of the arrow (or on
    // screen with the world panned as far as it goes that way).
    static constexpr float kSeenInset = 200.0f;

    struct Arrow {
        hk::Ref<hk::Button> button;
        // The arrow's picture and the thing's, moved together by the nudge.
        hk::Ref<hk::GameObject> face;
        hk::Ref<hk::Image> creaturePicture;
        // What it points at while it shows: the creature's or the play object's scene object.
        hk::Ref<hk::GameObject> target;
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
    // The adults the tour asks the player to bring to the breeding machine now, handed over by the scene
    // builder from the tutorial; without it the arrows point only at new things.
    std::function<std::vector<Creature*>()> parentsToBring;
    float nudgeDistance = 22.0f;   // canvas units towards the edge
    float nudgesPerSecond = 1.5f;  // real time

    // Lays the two arrows over the world view's panel, hidden until there is something to point at; a tap
    // on one pans the world with _pan.
    static OffscreenArrow& Build(MenuWorldView& _view, WorldPan _pan);
    static void RegisterPictures(hk::PictureLibrary& _pictures);
    // The gift box's picture, painted from its skeleton at rest.
    static void RegisterGiftPicture(hk::PictureLibrary& _pictures,
                                    std::shared_ptr<const hk::SkeletonData> _giftBox);

protected:
    void Start() override;
    void Update() override;

private:
    // Something to point at, with the picture its arrow carries.
    struct Sight {
        hk::Ref<hk::GameObject> thing;
        std::string picture;
    };
    // The new things not yet seen, in the order they came.
    std::vector<Sight> unseen_;
    // The parents the tour wants brought, out of sight now.
    std::vector<Sight> wanted_;
    std::vector<hk::Subscription> subscriptions_;

    // Forgets the new things now seen (or gone: a creature grown into its next form, which is new in turn).
    void ForgetSeen(bool _watching);
    void LookForParents(bool _watching);
    // Points the arrow on _side at the nearest unseen thing beyond that edge, or hides it.
    void Aim(Side _side, bool _watching);
    void GlideToTarget(Side _side);
    // How far towards its edge a showing arrow is now, in canvas units.
    float Nudge() const;
};

}  // namespace herd
