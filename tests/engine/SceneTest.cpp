/*
 * Drives a small scene through TestRuntime and checks what its objects go through: component
 * callbacks, deferred destruction, activation, parenting, world transforms and tags, with a
 * separate check of scripted random draws. Lifecycle components write their callbacks into a log
 * that the test owns, and the tests compare that log with an exact sequence. Scene changes are
 * made directly, then RunFrames lets starts, updates and pending destruction happen. A log has to
 * be declared before its runtime, because components can still write to it while the runtime is
 * torn down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "tests/support/TestRuntime.h"

namespace hk {
namespace {

// Stays silent while log is null, so callbacks that run inside AddComponent go unrecorded unless a
// template builder sets the log before the component wakes. valueAtAwake starts at -1, which tells
// an Awake that never ran from one that saw the default preset of 0.
struct Lifecycle : Component {
    std::vector<std::string>* log = nullptr;
    std::string label;
    int presetValue = 0;
    int valueAtAwake = -1;
    std::function<void(Lifecycle&)> onUpdate;

    void Note(const std::string& _what) {
        if (log) log->push_back(label + " " + _what);
    }
    void Awake() override {
        // Copying the preset here fixes what was visible at wake time; a preset applied later
        // would leave 0 in the copy.
        valueAtAwake = presetValue;
        Note("awake");
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        // Noted before the hook runs, so whatever the hook logs comes after this component's own
        // update line.
        Note("update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

TEST(Scene, LifecycleRunsInOrderAndObjectsMadeDuringAFrameStartOnTheNext) {
    std::vector<std::string> log;  // outlives the runtime, which disables everything as it goes
    test::TestRuntime rt;
    auto& a = rt.CreateObject("a").AddComponent<Lifecycle>();
    a.log = &log;  // set after Awake/OnEnable ran: watch from here
    a.label = "a";
    a.onUpdate = [&](Lifecycle& _self) {
        // Without this guard another b would be made in each later frame.
        if (_self.GetTime().frameCount != 1) return;
        auto& b = rt.CreateObject("b").AddComponent<Lifecycle>();
        b.log = &log;
        b.label = "b";
        b.Note("made");
    };
    rt.RunFrames(2);
    rt.Destroy(a.Object());
    EXPECT_TRUE(a.Alive());  // destruction waits for the end of the frame
    rt.RunFrames(1);
    // The first frame gives "a start", "a update", "b made"; the second starts b before either
    // update. In the third, a is already marked for destruction but still updates, and its disable
    // and destroy come after b's update.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a update", "b made", "b start", "a update",
                                             "b update", "a update", "b update", "a disable", "a destroy"}));
}

// Components without an Update of their own drop out of the frame's updates; the others keep being
// updated every frame in creation order, however many come and go around them.
TEST(Scene, FrameUpdatesReachEveryComponentWithAnUpdateInCreationOrder) {
    struct Quiet : Component {};
    std::vector<std::string> log;
    test::TestRuntime rt;
    std::vector<Quiet*> quiet;
    // Puts a quiet object ahead of each labelled one, so components that drop out of the updates
    // lie between those that stay. The quiet ones land in creation order: quiet[0] precedes a,
    // quiet[2] precedes c.
    const auto make = [&](const std::string& _label) {
        quiet.push_back(&rt.CreateObject("quiet").AddComponent<Quiet>());
        GameObject& o = rt.CreateObject(_label);
        auto& c = o.AddComponent<Lifecycle>();
        c.log = &log;
        c.label = _label;
        return &o;
    };
    const auto frame = [&] {
        log.clear();
        rt.RunFrames(1);
        // Only update lines are compared; starts, disables and destroys of objects coming and
        // going would otherwise get in the way.
        std::erase_if(log, [](const std::string& _l) { return !_l.ends_with(" update"); });
        return log;
    };
    make("a");
    GameObject* b = make("b");
    make("c");
    EXPECT_EQ(frame(), (std::vector<std::string>{"a update", "b update", "c update"}));
    // Quiet ones that dropped out going, an updated one going, and more of both coming.
    rt.Destroy(quiet[0]->Object());
    rt.Destroy(*b);
    make("d");
    // The result is dropped on purpose: b still updates in this frame and is gone only at its end.
    frame();
    rt.Destroy(quiet[2]->Object());
    make("e");
    frame();
    // Survivors keep their relative order and newcomers join at the end, so removing b gives a, c,
    // d, e.
    EXPECT_EQ(frame(), (std::vector<std::string>{"a update", "c update", "d update", "e update"}));
}

TEST(Scene, TemplatePresetsAreInPlaceBeforeTheComponentsComeAlive) {
    std::vector<std::string> log;  // outlives the runtime, which disables everything as it goes
    test::TestRuntime rt;
    // The builder attaches the log itself, which is why awake and enable can be seen here.
    Template t{"Egg", [&](GameObject& _o) {
                   auto& c = _o.AddComponent<Lifecycle>();
                   c.log = &log;
                   c.label = "egg";
                   _o.SetTag("EggCreature");
               }};
    auto& parent = rt.CreateObject("floor");
    // The last argument runs once the builder has added the components, or GetComponent would find
    // nothing, and before Awake, so valueAtAwake reads 7 and not 0.
    auto& egg = rt.Instantiate(t, &parent, [](GameObject& _o) {
        _o.GetComponent<Lifecycle>()->presetValue = 7;
        _o.SetLocalPosition({3, 4});
    });
    EXPECT_EQ(egg.GetComponent<Lifecycle>()->valueAtAwake, 7);
    EXPECT_EQ(egg.Parent(), &parent);
    // Instantiate wakes and enables at once; start has to wait for the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"egg awake", "egg enable"}));
    rt.RunFrames(1);
    EXPECT_EQ(log.back(), "egg update");
}

TEST(Scene, WeakReferencesReadAbsentOnceDestroyedAndChildrenGoWithTheirParent) {
    test::TestRuntime rt;
    auto& parent = rt.CreateObject("parent");
    auto& child = rt.CreateObject("child", &parent);
    auto& comp = child.AddComponent<Lifecycle>();
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Lifecycle> compRef(comp);
    rt.Destroy(parent);
    // Only marked so far: the reference keeps reading the child until the frame ends.
    EXPECT_TRUE(childRef);
    rt.RunFrames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(rt.FindObject("child"), nullptr);
}

TEST(Scene, DeactivatingAParentDisablesEverythingBelowAndFindSkipsIt) {
    std::vector<std::string> log;  // outlives the runtime, which disables everything as it goes
    test::TestRuntime rt;
    auto& root = rt.CreateObject("root");
    auto& inner = rt.CreateObject("inner", &root);
    auto& c = inner.AddComponent<Lifecycle>();
    c.log = &log;
    c.label = "c";
    EXPECT_EQ(rt.FindObjectOfType<Lifecycle>(), &c);
    root.SetActive(false);
    // inner was never switched off itself; it is inactive because of its parent.
    EXPECT_FALSE(inner.ActiveInHierarchy());
    EXPECT_EQ(rt.FindObjectOfType<Lifecycle>(), nullptr);
    rt.RunFrames(1);
    // The frame run while inactive adds neither start nor update, so the start is still owed when
    // the root comes back.
    EXPECT_EQ(log, (std::vector<std::string>{"c disable"}));
    root.SetActive(true);
    rt.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c disable", "c enable", "c start", "c update"}));
}

TEST(Scene, ReparentingKeepsTheWorldPositionAndLastSiblingDrawsInFront) {
    test::TestRuntime rt;
    auto& a = rt.CreateObject("a");
    a.SetLocalPosition({100, 50});
    a.SetLocalScale({2, 2});
    auto& b = rt.CreateObject("b");
    b.SetLocalPosition({10, 10});
    b.SetParent(&a);
    EXPECT_NEAR(b.WorldPosition().x, 10, 1e-4);
    EXPECT_NEAR(b.WorldPosition().y, 10, 1e-4);
    // The parent sits at (100, 50) with scale 2, so keeping world (10, 10) takes local x = (10 -
    // 100) / 2 = -45 and y = (10 - 50) / 2 = -20.
    EXPECT_NEAR(b.LocalPosition().x, -45, 1e-4);
    auto& c = rt.CreateObject("c", &a);
    EXPECT_EQ(c.SiblingIndex(), 1u);
    // b had index 0 and c index 1; moving b to the end shifts c down to 0.
    b.SetAsLastSibling();
    EXPECT_EQ(b.SiblingIndex(), 1u);
    EXPECT_EQ(a.Child(0), &c);
    // Passing false keeps the local position instead of the world one, so (-45, -20) stays as it
    // was under a.
    b.SetParent(nullptr, false);
    EXPECT_EQ(b.LocalPosition(), (Vec2{-45, -20}));
}

// The world transform worked out afresh from every local transform up the chain.
Affine ChainedWorld(const GameObject& _o) {
    // The parent's matrix goes on the left, so the local transform applies first. Nothing here
    // asks for WorldMatrix, which makes the result an independent reference for it.
    return _o.Parent() ? ChainedWorld(*_o.Parent()) * _o.LocalMatrix() : _o.LocalMatrix();
}

TEST(Scene, WorldTransformsFollowEveryChangeAboveThem) {
    test::TestRuntime rt;
    auto& root = rt.CreateObject("root");
    auto& middle = rt.CreateObject("middle", &root);
    auto& leaf = rt.CreateObject("leaf", &middle);
    auto& other = rt.CreateObject("other");
    leaf.SetLocalPosition({5, 7});
    other.SetLocalPosition({-300, 40});
    // Built away from the scene and read there, then attached under a moved parent.
    Template prototype{"made", [](GameObject& _o) {
                           _o.SetLocalPosition({1, 2});
                           (void)_o.TransformPoint({});
                       }};
    GameObject* made = nullptr;
    // The order matters, as each change builds on the state left by those before it. The same
    // reparenting is tried with the local transform kept (false) and with the world position kept,
    // and made is null until the seventh change creates it.
    const std::vector<std::function<void()>> changes = {
        [&] {
            root.SetLocalPosition({100, -20});
        },
        [&] { middle.SetLocalRotation(30.0f); },
        [&] {
            root.SetLocalScale({2.0f, 0.5f});
        },
        [&] { middle.SetParent(&other, false); },
        [&] { middle.SetParent(&root); },
        [&] {
            leaf.SetWorldPosition({3, 4});
        },
        [&] { made = &rt.Instantiate(prototype, &leaf); },
        [&] { made->SetParent(&other, false); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        // Reading first gives a stored world matrix the chance to exist before the change; if the
        // change then failed to refresh it, the comparison below would meet the stale value.
        for (const GameObject* o : {&root, &middle, &leaf}) (void)o->WorldMatrix();  // read before the change
        if (made) (void)made->WorldMatrix();
        changes[i]();
        // Objects outside the changed branch are compared too, so a change that disturbs them is
        // caught as well.
        for (const GameObject* o : std::vector<const GameObject*>{&root, &middle, &leaf, &other, made}) {
            if (!o) continue;
            const Affine want = ChainedWorld(*o);
            const Affine got = o->WorldMatrix();
            for (auto [g, w] : {std::pair{got.a, want.a},
                                {got.b, want.b},
                                {got.c, want.c},
                                {got.d, want.d},
                                {got.tx, want.tx},
                                {got.ty, want.ty}})
                ASSERT_NEAR(g, w, 1e-3f) << "change " << i << ", " << o->Name();
        }
    }
}

TEST(Scene, TagsCompareAsNumbersExactlyAsTheirNames) {
    test::TestRuntime rt;
    auto& o = rt.CreateObject("o");
    EXPECT_TRUE(o.CompareTag("Untagged"));
    // Near misses on purpose: one extra letter, a different case, and an empty tag.
    const std::vector<std::string> names = {"AdultCreature", "AdultCreatures", "adultCreature", "Food", ""};
    for (const std::string& tag : names) {
        o.SetTag(tag);
        for (const std::string& name : names) {
            // Both ways of asking, by number and by name, must agree with plain string equality
            // for each pair.
            EXPECT_EQ(o.CompareTag(TagId::Of(name)), tag == name) << tag << " / " << name;
            EXPECT_EQ(o.CompareTag(name), tag == name) << tag << " / " << name;
        }
    }
    o.SetTag("Food");
    EXPECT_TRUE(o.CompareTag("Food"));
    EXPECT_FALSE(o.CompareTag("AdultCreature"));
    EXPECT_EQ(o.TagNumber(), TagId("Food"));
}

TEST(Random, ScriptedDrawsComeFirstAndStayInRange) {
    Random r(1);
    // The script is used up in order: 5 fits the range and comes back as it is, while 99 lies
    // outside [0, 10) and comes back as 9, the largest value allowed.
    r.ScriptInts({5, 99});
    EXPECT_EQ(r.Range(0, 10), 5);
    EXPECT_EQ(r.Range(0, 10), 9);
    // The script is spent by now, so these draws come from the generator; the lower bound is
    // included and the upper one is not.
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Range(-1000, 1000);
        ASSERT_GE(v, -1000);
        ASSERT_LT(v, 1000);
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(r.Range(3, 3), 3);
}

}  // namespace
}  // namespace hk
