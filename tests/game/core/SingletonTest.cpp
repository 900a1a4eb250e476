#include <gtest/gtest.h>

#include "game/world/TutorialManager.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

constexpr const char* kTutorialWarning =
    "An instance of TutorialManager was needed in the scene, but there is none, so one was created";

TEST(Singleton, AMissingManagerIsMadeOnceWithOneWarning) {
    hk::test::TestRuntime rt;
    TutorialManager& first = TutorialManager::Instance();
    TutorialManager& second = TutorialManager::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(rt.GetLog().Count(kTutorialWarning), 1);
    EXPECT_EQ(first.Object().Name(), "TutorialManager");
    EXPECT_EQ(rt.FindObjectsOfType<TutorialManager>().size(), 1u);
}

TEST(Singleton, TheSceneInstanceIsFoundAndAGoneOneIsLookedUpAgain) {
    hk::test::TestRuntime rt;
    auto& inScene = rt.CreateObject("Managers").AddComponent<TutorialManager>();
    EXPECT_EQ(&TutorialManager::Instance(), &inScene);
    rt.Destroy(inScene.Object());
    rt.FlushDestroyed();
    auto& replacement = rt.CreateObject("Managers").AddComponent<TutorialManager>();
    EXPECT_EQ(&TutorialManager::Instance(), &replacement);
    EXPECT_TRUE(rt.GetLog().Lines().empty());
}

}  // namespace
}  // namespace herd
