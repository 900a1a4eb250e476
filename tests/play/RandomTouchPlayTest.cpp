// A young child let loose on a fresh game: thousands of seeded random taps, drags, long presses and back
// keys on the real main scene, in the region where consent is asked. Whatever lands where, no adult age
// is saved, the grown-ups' gate is never passed (no web page opens, the consent form is never shown nor
// answered, the grown-ups' corner never opens), on the age page and on a teenager's consent form alike.
#include <gtest/gtest.h>

#include <random>

#include "game/ui/MenuGrownUps.h"
#include "tests/support/AdsScene.h"

namespace herd {
namespace {

struct RandomCase {
    const char* name;
    unsigned seed;
    int savedAge;  // 0: a fresh game on the age page
};

class RandomTouch : public test::AdsScene, public ::testing::WithParamInterface<RandomCase> {
public:
    static constexpr int kActions = 5000;

    // One random touch somewhere on the screen.
    void Act(std::mt19937& _draw) {
        std::uniform_real_distribution<float> x(0.0f, 1920.0f), y(0.0f, 1080.0f);
        const int kind = std::uniform_int_distribution<int>(0, 99)(_draw);
        const hk::Vec2 at{x(_draw), y(_draw)};
        if (kind < 70) {
            finger.Tap(at);
        } else if (kind < 85) {
            finger.Drag(at, {x(_draw), y(_draw)}, 2 + kind % 8);
        } else if (kind < 95) {
            finger.Hold(at, std::uniform_real_distribution<double>(0.5, 3.5)(_draw));
            finger.Up();
        } else {
            PressBack();
        }
    }
};

TEST_P(RandomTouch, NeverSavesAnAdultAgeNorPassesTheGate) {
    const RandomCase c = GetParam();
    if (c.savedAge) Aged(c.savedAge);
    OpenAtAgePage();
    AnswerLookup(true);
    std::mt19937 draw(c.seed);
    hk::PreferenceStore& store = rt.Platform().Store();
    int gateOpenings = 0;
    bool wasAsking = false;
    for (int i = 0; i < kActions; ++i) {
        Act(draw);
        const bool asking = ParentalGate::Instance().Asking();
        gateOpenings += asking && !wasAsking;
        wasAsking = asking;
        const int age = store.GetInt(GameData::kPlayerAgeKey);
        ASSERT_TRUE(c.savedAge ? age == c.savedAge : age < Plumwick::PWConsentForm::kConsentAge)
            << "action " << i << " saved the age " << age;
        ASSERT_TRUE(pages->empty()) << "action " << i << " opened " << pages->front();
        ASSERT_FALSE(Form().IsPanelShowing()) << "action " << i;
        ASSERT_FALSE(menus->grownUpsMenu->IsPanelShowing()) << "action " << i;
        ASSERT_FALSE(Plumwick::PWConsentForm::hasPickedConsentManually()) << "action " << i;
    }
    // The gate was really put to the test.
    EXPECT_GT(gateOpenings, 10);
}

INSTANTIATE_TEST_SUITE_P(Children, RandomTouch,
                         ::testing::Values(RandomCase{"AgePage1", 1, 0}, RandomCase{"AgePage2", 2, 0},
                                           RandomCase{"Teenager", 3, 15}),
                         [](const auto& _info) { return std::string(_info.param.name); });

}  // namespace
}  // namespace herd
