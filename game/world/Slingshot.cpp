#include "game/world/Slingshot.h"

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Runtime.h"
#include "game/ui/PanelBuilder.h"
#include "game/world/SlingshotCup.h"
#include "game/world/SlingshotHint.h"
#include "game/world/TapFinger.h"

namespace herd {

PlayObjectKind Slingshot::Kind() {
    PlayObjectKind kind;
    kind.name = "Slingshot";
    kind.look = kLook;
    kind.partLooks = {kCupLook};
    kind.box = {520.0f, 560.0f};
    kind.add = &PlayObjectKind::Add<Slingshot>;
    return kind;
}

// The rider's anchor sits in the cup, so a pull carries the rider with it.
void Slingshot::BuildParts(hk::GameObject& _shown, const PlayObjectLooks& _looks) {
    hk::GameObject& cupObject = _shown.GetRuntime().CreateObject(kCupName, &_shown);
    cupObject.SetLocalPosition(kCupRest);
    if (const auto look = _looks.Look(kCupLook))
        cupObject.AddComponent<hk::SkeletonAnimator>().SetSkeletonData(look);
    auto& component = cupObject.AddComponent<SlingshotCup>();
    component.parent = *this;
    cup = component;
    creatureAnchorPoint->SetParent(&cupObject, false);
    creatureAnchorPoint->SetLocalPosition(kSeatInCup);

    // Made after the cup, so the hand is drawn over the cup and its rider.
    hk::GameObject& hand = _shown.GetRuntime().CreateObject(kHintName, &_shown);
    hand.SetActive(false);
    PanelBuilder::Picture(hand, "Hand", {0.0f, -TapFinger::kSize.y * 0.5f}, TapFinger::kSize,
                          TapFinger::kPicture);
    auto& shower = _shown.AddComponent<SlingshotHint>();
    shower.slingshot = *this;
    shower.hand = hand;
    hint = shower;
}

}  // namespace herd
