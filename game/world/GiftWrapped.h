// A thing that starts locked (hidden), is unlocked into a gift box and is unpacked for good by a tap on
// the box: the present sound plays, the thing shows in place of the box, and "<its name>Unpacked" is saved.
// The play objects and the breeding machine are wrapped this way.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace herd {

class GiftWrapped {
public:
    bool packed = true;
    // The gift box (its button unpacks the thing), shown while packed.
    hk::Ref<hk::GameObject> giftBox;

    // The saved key of the unpacked thing: its scene-object name followed by "Unpacked".
    std::string UnpackedKey() const;
    // Shows the gift box in place of the thing.
    void Pack();
    // The gift box was tapped: shows the thing for good.
    void UnPack();
    // Something tried to use the thing while it is wrapped (an adult carried onto it): the box answers as
    // locked, with the sound and the wobble of a tap on something locked.
    void AnswerLocked();

protected:
    virtual ~GiftWrapped() = default;
    // Called from the owner's start: listens to the gift box and shows what the saved key says.
    void StartWrapping();
    // The object whose name keys the save, and the one shown once unpacked.
    virtual const hk::GameObject& WrappedObject() const = 0;
    virtual hk::GameObject* Contents() const = 0;
    // The thing was just unpacked by the player.
    virtual void OnUnpacked() {}

private:
    void ShowUnpacked();

    hk::Subscription giftBoxClicked_;
};

}  // namespace herd
