// The real main scene with adults and the self-driving play objects unpacked, for the objects' tests: an
// adult is stood a little way off an object and a finger carries it onto the object and lets go there.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/TrackEntry.h"
#include "game/minigames/cloud_jumper/MenuCloudJump.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "game/world/PlayObjectKind.h"
#include "tests/support/AdultWorld.h"
#include "tests/support/Finger.h"

namespace herd::test {

class PlayObjectWorld : public AdultWorld {
public:
    // Opens the world with up to eight adults (apart from each other, between the bath and the machine,
    // away from every object), every play object unpacked and Cloud Jumper unlocked.
    void OpenWithObjects(int _adults) {
        GameData::SetCloudJumperUnlocked(true);
        Save save;
        for (int i = 0; i < _adults; ++i)
            save.adults.push_back({-1400.0f + 375.0f * static_cast<float>(i), 0.0f});
        for (const PlayObjectKind& kind : PlayObjectKinds::All()) save.unpacked.push_back(kind.name);
        Open(save);
    }
    float XOf(const InteractableObject& _object) const { return _object.Object().LocalPosition().x; }

    // The ways out of the world and back that a child takes, each away for _seconds.
    enum class Away { Minigame, HomeThenPlay };
    // Cloud Jumper from the world view's game pad, left by its home button.
    void PlayAMinigame(double _seconds) {
        MenuManager& menus = MenuManager::Instance();
        finger.Tap(menus.worldViewMenu->minigamesBtn->Object());
        finger.Tap(menus.miniGameSelectMenu->GameButton(GameManager::MiniGames::CloudJumper)->Object());
        ASSERT_EQ(game->CurrentMiniGame(), GameManager::MiniGames::CloudJumper);
        rt.RunSeconds(_seconds);
        finger.Tap(menus.cloudJumpMenu->homeBtn->Object());
        ASSERT_EQ(game->CurrentMiniGame(), std::nullopt);
    }
    // The world view's home button, then Play on the main menu.
    void HomeThenPlay(double _seconds) {
        MenuManager& menus = MenuManager::Instance();
        finger.Tap(menus.worldViewMenu->mainMenuBtn->Object());
        ASSERT_EQ(menus.CurrentMenu(), static_cast<IMenu*>(menus.mainMenu.Get()));
        rt.RunSeconds(_seconds);
        finger.Tap(menus.mainMenu->playBtn->Object());
        ASSERT_EQ(menus.CurrentMenu(), static_cast<IMenu*>(menus.worldViewMenu.Get()));
    }
    void GoAway(Away _way, double _seconds) {
        if (_way == Away::Minigame)
            PlayAMinigame(_seconds);
        else
            HomeThenPlay(_seconds);
    }
    // A finger takes the world view's apple and lets go of it over the adult's body.
    void DragAppleOnto(const AdultCreature& _adult) {
        const Food* apple = MenuManager::Instance().worldViewMenu->adultFood.Get();
        ASSERT_NE(apple, nullptr);
        ASSERT_TRUE(apple->Object().ActiveInHierarchy());
        finger.Drag(hk::test::ScreenOf(apple->Object()), BodyOf(_adult));
        rt.RunFrames(1);
    }
    // How often the analytics heard that the object was used.
    size_t UsesCounted(const InteractableObject& _object) const {
        size_t uses = 0;
        for (const auto& e : *events)
            for (const auto& p : e.parameters)
                if (e.name == AnalyticsEvents::kInteractableUsed && p.name == _object.Object().Name()) ++uses;
        return uses;
    }
    // Stands the adult, waiting, in the middle of the wider gap beside the object, where it touches
    // nothing, and carries it onto the object's middle.
    void DropOn(AdultCreature& _adult, const InteractableObject& _object, float _height = 60.0f) {
        const float x = XOf(_object);
        PanTo(x);
        // As a player would, it waits until the adult has finished a conversation and can be picked up.
        ASSERT_TRUE(rt.RunUntil([&] { return _adult.state != State::Gossiping; }, 60.0));
        _adult.SetStatus(State::Idle);
        Place(_adult, {Beside(x), 0.0f});
        rt.RunFrames(2);
        Drop(_adult, {x, _height});
    }
    float Beside(float _x) const {
        float left = static_cast<float>(game->xDistanceLeft),
              right = static_cast<float>(game->xDistanceRight);
        std::vector<float> others{Machine().Object().LocalPosition().x};
        for (const auto& o : game->interactableObjects) others.push_back(XOf(*o));
        for (float o : others) {
            if (o < _x) left = std::max(left, o);
            if (o > _x) right = std::min(right, o);
        }
        return _x - left > right - _x ? (_x + left) * 0.5f : (_x + right) * 0.5f;
    }
    // The name of what plays on track 0, or nothing.
    static std::string Playing(hk::SkeletonAnimator* _anims) {
        auto entry = _anims ? _anims->State().Current(0) : nullptr;
        return entry ? entry->AnimationName() : std::string();
    }
    bool Logged(const std::string& _line) {
        for (const std::string& l : rt.GetLog().Lines())
            if (l == _line) return true;
        return false;
    }
    // Back from a visit as the player expects: roaming on the floor line within the world's limits, and
    // touchable.
    void ExpectBackOnTheFloor(const AdultCreature& _adult) const {
        EXPECT_EQ(_adult.Object().Parent(), &Floor());
        EXPECT_FALSE(_adult.interactableObject && _adult.InObjectState());
        const hk::Vec2 at = _adult.Object().LocalPosition();
        EXPECT_GE(at.x, static_cast<float>(game->xDistanceLeft));
        EXPECT_LE(at.x, static_cast<float>(game->xDistanceRight));
        EXPECT_GE(at.y, 0.0f);
        EXPECT_LT(at.y, static_cast<float>(AdultCreature::kTargetMaxY));
        EXPECT_TRUE(_adult.anims->raycastTarget);
        EXPECT_FLOAT_EQ(_adult.Object().LocalRotation(), 0.0f);
    }
};

}  // namespace herd::test
