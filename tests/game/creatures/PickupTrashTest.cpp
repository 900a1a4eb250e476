#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/PickupTemplates.h"
#include "game/core/GameManager.h"
#include "game/creatures/Coin.h"
#include "game/creatures/Trash.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuWorldView.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

using Event = hk::AnalyticsClient::Event;
using hk::Vec2;

// The real main scene played from the main menu, so a coin refreshes the world view's own count.
struct PickupTrash : test::MainSceneRun {
    static constexpr Vec2 kSpot{200.0f, 30.0f};

    void SetUp() override {
        GameData::SetCompleteTutorial(true);
        GameData::SetCoins(startCoins);
        Open();
        Tap(menus->mainMenu->playBtn.Get());
        game = &GameManager::Instance();
        coinsText = menus->worldViewMenu->coinsTxt.Get();
        ASSERT_EQ(coinsText->text, std::to_string(startCoins));
    }

    // Dropped where an adult stood, as a meal leaves it: one of the kinds an adult may leave.
    Trash& Drop(size_t _kind) {
        const std::vector<hk::Template> kinds = PickupTemplates::Trash();
        hk::GameObject& item = rt.Instantiate(kinds[_kind % kinds.size()], game->floor.Get(),
                                              [](hk::GameObject& _o) { _o.SetLocalPosition(kSpot); });
        game->activeTrash.emplace_back(item);
        rt.RunFrames(1);
        return *item.GetComponent<Trash>();
    }
    std::vector<Event> PickupEvents() const {
        std::vector<Event> out;
        for (const auto& e : *events)
            if (e.name == AnalyticsEvents::kRubbishPickedUp || e.name == AnalyticsEvents::kCoinPickedUp)
                out.push_back(e);
        return out;
    }

    std::vector<Coin*> Coins() const { return game->floor->GetComponentsInChildren<Coin>(); }
    std::vector<Trash*> Trashes() const { return game->floor->GetComponentsInChildren<Trash>(); }

    // Fingers going down together at scene points in one frame and lifting together in the next.
    void TapWith(const std::vector<Vec2>& _fingers) {
        std::vector<Vec2> screens;
        for (Vec2 at : _fingers) screens.push_back(hk::SceneToScreen(at));
        hk::test::Finger::TapTogether(rt, screens);
    }
    // The middle of what a lying item shows, and a spot near the top corner of its touch area, where a
    // coin that took the place of a trash item does not reach.
    static Vec2 Middle(const hk::Component& _item) {
        return hk::RectTransform::On(_item.Object()).WorldCenter();
    }
    static Vec2 Beside(const hk::Component& _item) {
        return Middle(_item) +
               Vec2{PickupTemplates::kTouchSize.x * 0.45f, PickupTemplates::kTouchSize.y * 0.47f};
    }

    int startCoins = 7;
    GameManager* game = nullptr;
    hk::Text* coinsText = nullptr;
};

struct PickupTrashOnAFullPurse : PickupTrash {
    PickupTrashOnAFullPurse() { startCoins = std::numeric_limits<int>::max(); }
};

TEST_F(PickupTrash, TappedTrashLeavesOneCoinWorthOneSavedCoin) {
    struct Case {
        const char* what;
        std::function<std::vector<Vec2>(const hk::Component&)> fingers;
    };
    const Case cases[] = {
        {"a tap on the bag", [](const hk::Component& _c) { return std::vector<Vec2>{Middle(_c)}; }},
        {"a tap beside it", [](const hk::Component& _c) { return std::vector<Vec2>{Beside(_c)}; }},
        {"two fingers at once",
         [](const hk::Component& _c) {
             return std::vector<Vec2>{Middle(_c), Beside(_c)};
         }},
    };
    int total = 7;
    size_t kind = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events->clear();
        Trash& trash = Drop(kind++);
        hk::test::HeadlessShot(rt, "trash.png");
        TapWith(c.fingers(trash));
        EXPECT_TRUE(Trashes().empty());
        EXPECT_TRUE(game->activeTrash.empty());
        ASSERT_EQ(Coins().size(), 1u);
        Coin& coin = *Coins().front();
        EXPECT_EQ(coin.Object().Parent(), game->floor.Get());
        EXPECT_EQ(coin.Object().LocalPosition(), kSpot);
        EXPECT_EQ(coin.Object().LocalScale(), Vec2(1.0f, 1.0f));
        EXPECT_EQ(coin.Object().Tag(), Coin::kTag);
        EXPECT_EQ(game->coins, total);  // the trash itself pays nothing

        rt.RunFrames(1);  // the coin starts listening to its button
        hk::test::HeadlessShot(rt, "coin.png");
        TapWith(c.fingers(coin));
        total += 1;
        EXPECT_TRUE(Coins().empty());
        EXPECT_EQ(game->coins, total);
        EXPECT_EQ(rt.Platform().Store().GetInt("Coins"), total);
        EXPECT_EQ(coinsText->text, std::to_string(total));
        EXPECT_EQ(PickupEvents(), (std::vector<Event>{{"Rubbish_Pickedup", {}}, {"Coin_Pickedup", {}}}));
    }
}

TEST_F(PickupTrashOnAFullPurse, ACoinMoreKeepsTheMostCoinsThereCanBeInsteadOfGoingNegative) {
    Trash& trash = Drop(0);
    TapWith({Middle(trash)});
    rt.RunFrames(1);
    ASSERT_EQ(Coins().size(), 1u);
    TapWith({Middle(*Coins().front())});
    EXPECT_EQ(game->coins, std::numeric_limits<int>::max());
    EXPECT_EQ(rt.Platform().Store().GetInt("Coins"), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace herd
