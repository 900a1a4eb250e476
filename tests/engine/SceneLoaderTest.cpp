/*
 * Checks how scenes are registered, loaded at once or in the background, and swapped. The fixture
 * registers scenes whose builders return one step per root object, and each root carries a marker
 * that logs when it wakes, starts and is destroyed. Tests advance the runtime frame by frame and
 * compare that log, the operation's progress and the names of the roots.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestRuntime.h"

namespace hk {
namespace {

struct Marker : Component {
    std::vector<std::string>* log = nullptr;
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* _what) {
        if (log) log->push_back(Object().Name() + " " + _what);
    }
};

struct Scenes : ::testing::Test {
    // A scene of _roots root objects, one built per step, each with a marker.
    void RegisterScene(const std::string& _name, std::vector<std::string> _roots) {
        // The root names are captured by value because the builder is called later, when the scene
        // is loaded.
        rt.Scenes().Register(_name, [this, _roots] {
            std::vector<SceneLoader::Step> steps;
            for (const std::string& root : _roots)
                steps.push_back([this, root](GameObject& _holder) {
                    // The steps run after the loop has finished, so each holds its own copy of
                    // root. Building under the holder keeps the object hidden until the scene is
                    // let in.
                    auto& o = rt.CreateObject(root, &_holder);
                    // Set after AddComponent and still in time for "awake", since a component
                    // under the hidden holder does not wake yet.
                    o.AddComponent<Marker>().log = &log;
                });
            return steps;
        });
    }
    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (const auto& r : rt.Roots()) names.push_back(r->Name());
        return names;
    }

    std::vector<std::string> log;  // outlives the runtime, whose teardown still writes to it
    test::TestRuntime rt;
};

TEST_F(Scenes, ABackgroundLoadBuildsHiddenStepByStepAndWaitsToBeLetIn) {
    RegisterScene("loading", {"bar"});
    RegisterScene("main", {"world", "menus", "managers"});
    ASSERT_TRUE(rt.Scenes().Load("loading"));
    EXPECT_EQ(rt.Scenes().ActiveScene(), "loading");
    rt.RunFrames(1);

    auto op = rt.Scenes().LoadAsync("main");
    ASSERT_TRUE(op);
    op->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int frame = 0; frame < 5; ++frame) {
        // Read before the frame runs, so the first entry is 0. Each of the three steps then adds a
        // third of 0.9, and progress rests at 0.9 while activation is held back.
        progress.push_back(op->Progress());
        rt.RunFrames(1);
    }
    EXPECT_THAT(progress, testing::Pointwise(testing::FloatNear(1e-6f), {0.0f, 0.3f, 0.6f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(log, (std::vector<std::string>{"bar awake", "bar start"}));  // nothing of main is alive yet
    EXPECT_TRUE(rt.FindObject("bar")->ActiveInHierarchy());

    op->SetAllowSceneActivation(true);
    rt.RunFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(rt.Scenes().ActiveScene(), "main");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"world", "menus", "managers"}));
    rt.RunFrames(1);
    // The old scene is destroyed before the new one wakes, and all the new roots wake before one
    // of them starts.
    EXPECT_EQ(log,
              (std::vector<std::string>{"bar awake", "bar start", "bar destroy", "world awake", "menus awake",
                                        "managers awake", "world start", "menus start", "managers start"}));
}

TEST_F(Scenes, UnknownScenesAreRefusedAndALaterLoadReplacesAHalfBuiltOne) {
    RegisterScene("a", {"a1", "a2", "a3"});
    RegisterScene("b", {"b1"});
    EXPECT_FALSE(rt.Scenes().Load("nowhere"));
    EXPECT_EQ(rt.Scenes().LoadAsync("nowhere"), nullptr);
    auto first = rt.Scenes().LoadAsync("a");
    // Builds a1 only, leaving two of the three steps of scene a undone when the next load arrives.
    rt.RunFrames(1);
    auto second = rt.Scenes().LoadAsync("b");
    rt.RunFrames(3);
    EXPECT_TRUE(second->IsDone());
    // A replaced load never reports itself done, so code polling the operation must not count on
    // that.
    EXPECT_FALSE(first->IsDone());
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"b1"}));
    EXPECT_EQ(rt.FindObject("a1"), nullptr);
}

}  // namespace
}  // namespace hk
