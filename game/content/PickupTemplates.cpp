#include "game/content/PickupTemplates.h"

#include "engine/core/Runtime.h"
#include "engine/physics/TriggerBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/Coin.h"
#include "game/creatures/CreaturePictures.h"
#include "game/creatures/PickupPictures.h"
#include "game/creatures/Trash.h"

namespace herd {

namespace {

using hk::GameObject;
using hk::Vec2;

constexpr Vec2 kTrashSize{130.0f, 130.0f};
constexpr Vec2 kCoinSize{110.0f, 110.0f};

struct Look {
    const char* picture;
    Vec2 size;
};
// An adult leaves one of these after a meal, each as likely.
constexpr Look kTrashLooks[] = {{PickupPictures::kTrashBag, kTrashSize},
                                {CreaturePictures::kAppleCore, {72.0f, 104.0f}},
                                {CreaturePictures::kBananaPeel, {112.0f, 80.0f}}};

// Standing on the floor at the object's position: the picture, its trigger volume over it, and a larger
// invisible touch area round it whose touches go up to the object's own button.
template <class Pickup>
Pickup& BuildLying(GameObject& _o, const char* _tag, Look _look) {
    _o.SetTag(_tag);
    hk::Image& picture = _o.AddComponent<hk::Image>();
    picture.picture = _look.picture;
    hk::RectTransform& rect = hk::RectTransform::On(_o);
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta(_look.size);
    _o.AddComponent<hk::TriggerBox>(_look.size, Vec2{0.0f, _look.size.y * 0.5f});
    _o.AddComponent<hk::Button>().targetGraphic = picture;
    Pickup& pickup = _o.AddComponent<Pickup>();

    GameObject& touch = _o.GetRuntime().CreateObject(PickupTemplates::kTouchAreaName, &_o);
    hk::RectTransform& touchRect = hk::RectTransform::On(touch);
    touchRect.SetSizeDelta(PickupTemplates::kTouchSize);
    touchRect.SetAnchoredPosition({});
    touch.AddComponent<hk::Image>().color = hk::Color{1.0f, 1.0f, 1.0f, 0.0f};
    return pickup;
}

}  // namespace

std::vector<hk::Template> PickupTemplates::Trash() {
    std::vector<hk::Template> looks;
    for (const Look& look : kTrashLooks)
        looks.push_back({kTrashName, [look](GameObject& _o) {
                             herd::Trash& trash = BuildLying<herd::Trash>(_o, herd::Trash::kTag, look);
                             trash.coin = Coin();
                         }});
    return looks;
}

hk::Template PickupTemplates::Coin() {
    return {kCoinName, [](GameObject& _o) {
                BuildLying<herd::Coin>(_o, herd::Coin::kTag, {PickupPictures::kCoin, kCoinSize});
            }};
}

}  // namespace herd
