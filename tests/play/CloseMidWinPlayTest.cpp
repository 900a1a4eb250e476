// A child closes the game at any moment of a win: whatever reached the file holds the whole win or none of
// it. The disk fills up after the nth write of the win's last moment, and what the file then holds (all a
// killed game leaves) is compared with the progress before the win and with the game's own after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/store/MemoryStore.h"
#include "game/core/GameData.h"
#include "tests/support/CloudJumperRun.h"
#include "tests/support/DanceBattleRun.h"

namespace herd {
namespace {

using Value = hk::PreferenceStore::Value;

// What the file holds under each of _keys (0 for a key it does not hold).
std::vector<Value> Held(hk::PreferenceStore& _store, const std::vector<std::string>& _keys) {
    const auto saved = static_cast<hk::MemoryStore&>(_store).Saved();
    std::vector<Value> out;
    for (const std::string& key : _keys) {
        const auto it =
            std::find_if(saved.begin(), saved.end(), [&](const auto& _e) { return _e.key == key; });
        out.push_back(it == saved.end() ? Value(0LL) : it->value);
    }
    return out;
}
// What the game reads under each of _keys, landed or still waiting.
std::vector<Value> Played(hk::PreferenceStore& _store, const std::vector<std::string>& _keys) {
    std::vector<Value> out;
    for (const std::string& key : _keys) out.push_back(Value(static_cast<long long>(_store.GetInt(key))));
    return out;
}

// The writes that land before the disk is full.
constexpr int kLandingWrites[] = {0, 1, 2, 3};

struct CloudJumperWinClosed : test::CloudJumperRun, ::testing::WithParamInterface<int> {};

TEST_P(CloudJumperWinClosed, TheFileHoldsTheWholeFirstWinOrNoneOfIt) {
    OpenCloudJumper({}, /*_tourDone=*/false);
    hk::PreferenceStore& store = rt.Platform().Store();
    const std::string reward =
        GameData::InteractableObjectUnlockedKey(game->interactableObjects.at(2)->Object().Name());
    const std::vector<std::string> keys = {GameData::kCoinsKey, GameData::kCloudJumperLevelKey,
                                           GameData::kCloudJumperHighScoreKey, reward,
                                           GameData::kCompleteTutorialKey};
    Climb(cj->CurrentLevel().layerAmount - 1);
    const std::vector<Value> before = Held(store, keys);
    static_cast<hk::MemoryStore&>(store).FailAfter(GetParam());
    Climb(1);
    ASSERT_TRUE(end->IsPanelShowing());
    const std::vector<Value> won = Played(store, keys);
    ASSERT_NE(won, before);
    EXPECT_EQ(GameData::CloudJumperLevel(), 1) << "the game plays on with the win";
    const std::vector<Value> held = Held(store, keys);
    EXPECT_TRUE(held == before || held == won) << "a part of the win reached the file";
    if (GetParam() == 0) {
        EXPECT_EQ(held, before);
    }
}

INSTANTIATE_TEST_SUITE_P(AfterWrites, CloudJumperWinClosed, ::testing::ValuesIn(kLandingWrites));

struct DanceBattleWinClosed : test::DanceBattleRun, ::testing::WithParamInterface<int> {};

TEST_P(DanceBattleWinClosed, TheFileHoldsTheWholeWinOrNoneOfIt) {
    StartLevel(0);
    hk::PreferenceStore& store = rt.Platform().Store();
    const std::vector<std::string> keys = {GameData::kCoinsKey, GameData::kDanceBattleLevelsCompleteKey,
                                           GameData::DanceBattleLevelStarsKey(0)};
    const int last = static_cast<int>(Steps().size()) - 1;
    for (int i = 0; i < last; ++i) Answer(Step(i));
    const std::vector<Value> before = Held(store, keys);
    static_cast<hk::MemoryStore&>(store).FailAfter(GetParam());
    Answer(Step(last));
    ASSERT_TRUE(result->IsPanelShowing());
    const std::vector<Value> won = Played(store, keys);
    ASSERT_NE(won, before);
    const std::vector<Value> held = Held(store, keys);
    EXPECT_TRUE(held == before || held == won) << "a part of the win reached the file";
    if (GetParam() == 0) {
        EXPECT_EQ(held, before);
    }
}

INSTANTIATE_TEST_SUITE_P(AfterWrites, DanceBattleWinClosed, ::testing::ValuesIn(kLandingWrites));

}  // namespace
}  // namespace herd
