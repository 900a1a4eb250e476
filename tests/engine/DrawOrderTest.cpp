#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/support/UiScene.h"

namespace hk {
namespace {

using Names = std::vector<std::string>;

// Over one point of the screen: "p" on a canvas drawn below the rest, then "a", "b", "c" on the screen
// canvas, "d" hidden, and "e" with a rectangle and a touch handler but nothing drawn.
struct Stack : test::UiScene {
    GameObject& overlay = rt.CreateObject("Overlay");
    Canvas& overlayCanvas = overlay.AddComponent<Canvas>();

    Stack() {
        overlayCanvas.SetSortOrder(-1);
        Shown("p", &overlay);
        for (const char* name : {"a", "b", "c", "d"}) Shown(name, nullptr);
        Find("d").SetActive(false);
        GameObject& e = rt.CreateObject("e", &canvasObject);
        RectTransform::On(e).SetSizeDelta({200, 200});
        Record(e);
    }
    GameObject& Shown(const std::string& _name, GameObject* _parent) {
        GameObject& o = Box(_name, _parent, {0, 0}, {200, 200});
        o.GetComponent<Image>()->picture = _name;
        Record(o);
        return o;
    }
    GameObject& Find(const char* _name) { return *rt.FindObject(_name); }
    Names Drawn() const {
        Names out;
        for (const DrawList::Command& c : rt.GetDrawList().Commands())
            out.emplace_back(rt.GetDrawList().Text(c));
        return out;
    }
    // The live components the kept order would draw, by the names of their objects; each looked for in
    // the scene first, so one that is gone shows as "gone" instead of being read.
    Names Listed() {
        std::vector<const Component*> scene;
        const std::function<void(const GameObject&)> collect = [&](const GameObject& _o) {
            for (auto& c : _o.Components()) scene.push_back(c.get());
            for (auto& child : _o.Children()) collect(*child);
        };
        for (auto& root : rt.Roots()) collect(*root);
        Names out;
        for (const Component* c : rt.Order().Drawing(rt))
            if (std::find(scene.begin(), scene.end(), c) == scene.end())
                out.push_back("gone");
            else if (c->IsActiveAndEnabled())
                out.push_back(c->Object().Name());
        return out;
    }
};

// The order is kept between frames, so each change that decides it must show in the very next picture
// and in the very next touch.
TEST(DrawOrder, EveryChangeToTheTreeShowsInTheNextPictureAndTouch) {
    struct Case {
        const char* what;
        std::function<void(Stack&)> change;
        Names drawn;
        const char* top;
    };
    const Case cases[] = {
        {"as built", [](Stack&) {}, {"p", "a", "b", "c"}, "c"},
        {"moved in front of its siblings",
         [](Stack& _s) { _s.Find("a").SetAsLastSibling(); },
         {"p", "b", "c", "a"},
         "a"},
        {"moved among its siblings",
         [](Stack& _s) { _s.Find("c").SetSiblingIndex(0); },
         {"p", "c", "a", "b"},
         "b"},
        {"deactivated", [](Stack& _s) { _s.Find("c").SetActive(false); }, {"p", "a", "b"}, "b"},
        {"activated", [](Stack& _s) { _s.Find("d").SetActive(true); }, {"p", "a", "b", "c", "d"}, "d"},
        {"moved under a later object",
         [](Stack& _s) { _s.Find("a").SetParent(&_s.Find("c")); },
         {"p", "b", "c", "a"},
         "a"},
        {"its canvas's sort order raised",
         [](Stack& _s) { _s.overlayCanvas.SetSortOrder(1); },
         {"a", "b", "c", "p"},
         "p"},
        {"a canvas with a sort order added",
         [](Stack& _s) { _s.Find("b").AddComponent<Canvas>().SetSortOrder(1); },
         {"p", "a", "c", "b"},
         "b"},
        {"a drawing component added to an object that drew nothing",
         [](Stack& _s) { _s.Find("e").AddComponent<Image>().picture = "e"; },
         {"p", "a", "b", "c", "e"},
         "e"},
        {"a drawing component destroyed",
         [](Stack& _s) {
             _s.rt.Destroy(*_s.Find("c").GetComponent<Image>());
             _s.rt.RunFrames(1);  // gone at the end of the frame
         },
         {"p", "a", "b"},
         "b"},
        {"an object destroyed",
         [](Stack& _s) {
             _s.rt.Destroy(_s.Find("c"));
             _s.rt.RunFrames(1);
         },
         {"p", "a", "b"},
         "b"},
        {"an object created", [](Stack& _s) { _s.Shown("f", nullptr); }, {"p", "a", "b", "c", "f"}, "f"},
        {"a drawing component disabled",
         [](Stack& _s) { _s.Find("c").GetComponent<Image>()->SetEnabled(false); },
         {"p", "a", "b"},
         "b"},
        {"a drawing component enabled again",
         [](Stack& _s) {
             _s.Find("c").GetComponent<Image>()->SetEnabled(false);
             _s.rt.RunFrames(1);
             _s.Find("c").GetComponent<Image>()->SetEnabled(true);
         },
         {"p", "a", "b", "c"},
         "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Stack s;
            s.rt.RunFrames(2);  // the first finds which components draw nothing, the second keeps the order
            c.change(s);
            s.rt.RunFrames(1);
            EXPECT_EQ(s.Drawn(), c.drawn);
            EXPECT_EQ(s.Listed(), c.drawn);
        }
        {
            // A touch comes before the frame draws, so it must find the order changed by itself.
            Stack s;
            s.rt.RunFrames(2);  // the first finds which components draw nothing, the second keeps the order
            c.change(s);
            s.Tap({0, 0});
            const std::string top = c.top;
            EXPECT_EQ(s.log, (Names{top + " down", top + " up", top + " click"}));
        }
    }
}

TEST(DrawOrder, ASteadySceneKeepsItsOrder) {
    Stack s;
    s.rt.RunFrames(2);  // the first finds which components draw nothing
    const size_t rebuilds = s.rt.Order().Rebuilds();
    s.rt.RunFrames(10);
    s.Find("a").SetSiblingIndex(s.Find("a").SiblingIndex());  // already there: nothing changes
    s.Find("e").SetAsLastSibling();
    s.rt.RunFrames(10);
    EXPECT_EQ(s.rt.Order().Rebuilds(), rebuilds);
    EXPECT_EQ(s.Drawn(), (Names{"p", "a", "b", "c"}));
    // Only the pictures are still asked to draw: the canvases, rectangles and touch handlers drew nothing.
    EXPECT_EQ(s.Listed(), (Names{"p", "a", "b", "c"}));
}

}  // namespace
}  // namespace hk
