/*
 * Checks that asking for a manager the scene lacks ends the program, and that a destroyed manager
 * is not handed out again once another has taken its place.
 */
#include <gtest/gtest.h>

#include "game/world/TutorialManager.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

TEST(SingletonDeathTest, AMissingManagerStopsTheProgramNamingIt) {
    // The runtime is made inside the statement, so it exists only in the child process that dies.
    EXPECT_DEATH(
        {
            hk::test::TestRuntime rt;
            TutorialManager::Instance();
        },
        "An instance of TutorialManager was needed in the scene, but there is none");
}

TEST(Singleton, TheSceneInstanceIsFoundAndAGoneOneIsLookedUpAgain) {
    hk::test::TestRuntime rt;
    auto& inScene = rt.CreateObject("Managers").AddComponent<TutorialManager>();
    EXPECT_EQ(&TutorialManager::Instance(), &inScene);
    rt.Destroy(inScene.Object());
    // Carries out the destruction without running a frame.
    rt.FlushDestroyed();
    EXPECT_EQ(rt.Managers().Find<TutorialManager>(), nullptr);
    auto& replacement = rt.CreateObject("Managers").AddComponent<TutorialManager>();
    EXPECT_EQ(&TutorialManager::Instance(), &replacement);
    EXPECT_TRUE(rt.GetLog().Lines().empty());
}

}  // namespace
}  // namespace herd
