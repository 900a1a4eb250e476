#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"
#include "tests/support/UiScene.h"

namespace hk {
namespace {

// Tapping the sign gives it a new word and takes the note away; the note goes at the end of the frame,
// after the frame's list was drawn with it.
struct Relabel : Component, IPointerClickHandler {
    Text* sign = nullptr;
    GameObject* note = nullptr;
    void OnPointerClick(const PointerEventData&) override {
        sign->text = "a longer word than the room a short text keeps in place";
        GetRuntime().Destroy(*note);
    }
};

TEST(DrawList, TextsStayReadableAfterTheirSourceChangesOrGoes) {
    test::UiScene s;
    GameObject& sign = s.Box("sign", nullptr, {0, 0}, {600, 120});
    auto& signText = sign.AddComponent<Text>();
    signText.text = "PLAY";
    GameObject& note = s.Box("note", nullptr, {0, 300}, {600, 120});
    note.GetComponent<Image>()->SetEnabled(false);
    note.AddComponent<Text>().text = "a note that is going away at the end of this frame";
    auto& relabel = sign.AddComponent<Relabel>();
    relabel.sign = &signText;
    relabel.note = &note;

    s.Tap({0, 0});
    const DrawList& list = s.rt.GetDrawList();
    std::vector<std::string> texts;
    for (const DrawList::Command& c : list.Commands()) {
        if (c.kind != DrawList::Command::Kind::Text) continue;
        texts.emplace_back(list.Text(c));
        EXPECT_EQ(list.Text(c).data()[c.charCount], '\0');
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"a longer word than the room a short text keeps in place",
                                               "a note that is going away at the end of this frame"}));

    // The next frame lists only what is still there.
    s.rt.RunFrames(1);
    size_t textsNow = 0;
    for (const DrawList::Command& c : list.Commands()) textsNow += c.kind == DrawList::Command::Kind::Text;
    EXPECT_EQ(textsNow, 1u);
}

TEST(DrawList, RoundOutlinesHugTheirCurveWithCornersByTheirSizeOnScreen) {
    struct Case {
        Vec2 radii;
        float screenScale;
    };
    // Sizes on screen from a flower's middle to a hill, also reached through a scaled transform.
    const Case cases[] = {{{2, 2}, 1},   {{9, 5}, 1},   {{20, 20}, 1},   {{4, 1}, 10},
                          {{35, 20}, 1}, {{80, 80}, 1}, {{520, 300}, 1}, {{30, 30}, 0.1f}};
    size_t fewest = SIZE_MAX, most = 0;
    for (const Case& c : cases) {
        DrawList list;
        const Affine toScreen = Affine::Make({500, 400}, 30.0f, {c.screenScale, c.screenScale});
        list.AddEllipse(toScreen, {10, -5}, c.radii, {}, {});
        ASSERT_EQ(list.Size(), 1u);
        const auto points = list.Points(list.Commands()[0]);
        fewest = std::min(fewest, points.size());
        most = std::max(most, points.size());
        // Every corner lies on the ellipse, and the middle of every edge close inside it.
        const Affine toLocal = toScreen.Inverse();
        // Within a tenth of a pixel, unless it already has the most corners any outline gets.
        const float longest = std::max(c.radii.x, c.radii.y) * c.screenScale;
        const float sag = points.size() == 28 ? 1.0f - std::cos(3.14159265f / 28) : 0.1f / longest;
        for (size_t i = 0; i < points.size(); ++i) {
            const auto along = [&](Vec2 _screen) {
                const Vec2 p = toLocal.Apply(_screen) - Vec2{10, -5};
                return std::hypot(p.x / c.radii.x, p.y / c.radii.y);
            };
            EXPECT_NEAR(along(points[i]), 1.0f, 1e-4f);
            const Vec2 middle = (points[i] + points[(i + 1) % points.size()]) * 0.5f;
            EXPECT_GT(along(middle), 1.0f - sag - 1e-4f)
                << c.radii.x << "x" << c.radii.y << " at " << c.screenScale;
        }
    }
    EXPECT_LE(fewest, 12u);  // a speck needs few corners
    EXPECT_EQ(most, 28u);    // and a large one no more than it always had
}

// A drawing kept from an earlier frame reads the same after whatever the frame drew before it.
TEST(DrawList, AKeptDrawingAppendedReadsAsItWasDrawn) {
    DrawList kept;
    kept.AddRect({10, 20, 30, 40}, Color::Rgb(255, 0, 0));
    kept.AddText({0, 0, 100, 50}, "kept", 20, {});
    kept.AddEllipse({}, {300, 200}, {50, 25}, Color::Rgb(0, 255, 0), Color::Rgb(0, 0, 255));
    DrawList frame;
    for (int round = 0; round < 2; ++round) {
        frame.AddText({0, 0, 10, 10}, "before", 10, {});
        frame.AddEllipse({}, {5, 5}, {3, 3}, {}, {});
        const size_t start = frame.Size();
        frame.Append(kept);
        ASSERT_EQ(frame.Size(), start + kept.Size());
        for (size_t i = 0; i < kept.Size(); ++i) {
            const auto& want = kept.Commands()[i];
            const auto& got = frame.Commands()[start + i];
            EXPECT_EQ(got.kind, want.kind);
            EXPECT_EQ(got.color, want.color);
            EXPECT_EQ(got.color2, want.color2);
            EXPECT_TRUE(std::ranges::equal(frame.Points(got), kept.Points(want)));
            if (want.kind != DrawList::Command::Kind::Text) continue;
            EXPECT_EQ(frame.Text(got), kept.Text(want));
            EXPECT_EQ(frame.Text(got).data()[got.charCount], '\0');
        }
    }
}

TEST(DrawList, AnOpaqueCoverOfTheWholeCanvasHidesWhatLiesUnderItFromTheFingerprint) {
    // Under the cover a menu's hint moves; whether that changes the digest depends on the cover.
    struct Case {
        const char* cover;
        Affine toScreen;
        Rect rect;
        Color color;
        bool hides;
    };
    const Color opaque = Color::Rgb(120, 200, 255);
    const Case cases[] = {
        {"opaque, the whole canvas", {}, {0, 0, 1920, 1080}, opaque, true},
        {"opaque, larger than the canvas", {}, {-10, -10, 1940, 1100}, opaque, true},
        {"see-through", {}, {0, 0, 1920, 1080}, Color::Rgb(120, 200, 255, 254), false},
        {"a pixel short", {}, {0, 0, 1919, 1080}, opaque, false},
        {"turned", Affine::Make({960, 540}, 1.0f, {2, 2}), {-960, -540, 1920, 1080}, opaque, false},
    };
    for (const Case& c : cases) {
        const auto frame = [&](float _hintY, DrawList& _list) {
            _list.Clear();
            _list.AddRect({100, _hintY, 50, 50}, Color{});
            _list.AddText({100, _hintY, 200, 50}, "Tap", 30, Color{});
            _list.AddRoundedRect(c.toScreen, c.rect, 0.0f, c.color, c.color);
            _list.AddText({800, 500, 300, 80}, "How old?", 40, Color{});
        };
        DrawList a, b;
        frame(800.0f, a);
        frame(810.0f, b);
        EXPECT_EQ(a.Fingerprint() == b.Fingerprint(), c.hides) << c.cover;
        EXPECT_EQ(a.Shown().size(), c.hides ? 2u : 4u) << c.cover;
        // A drawing kept and appended keeps its cover.
        DrawList kept;
        kept.AddRect({0, 0, 10, 10}, Color{});
        kept.Append(a);
        EXPECT_EQ(kept.Shown().size(), c.hides ? 2u : 5u) << c.cover;
    }
}

}  // namespace
}  // namespace hk
