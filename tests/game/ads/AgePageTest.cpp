// The year page on the real main scene, shown as the scene would show it and played by a finger: the step
// buttons, a dragged list snapping to the row under its frame, the lists gliding to what is chosen, and OK.
#include <gtest/gtest.h>

#include <string>

#include "game/ads/AgePage.h"
#include "game/ads/AgePageLayout.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

struct YearPage : test::MainSceneRun {
    void SetUp() override {
        Open();
        page = rt.FindObject(AgePageLayout::kYearPageName)->GetComponent<AgePage>();
        page->ShowPopup();
        rt.RunFrames(2);
    }
    hk::GameObject& Window(const hk::RectTransform* _list) const { return *_list->Object().Parent(); }
    // The row under a list's frame, by its text, as a finger finds it there.
    std::string UnderFrame(const hk::RectTransform* _list) {
        const hk::Vec2 middle = hk::test::ScreenOf(Window(_list));
        for (const auto& row : _list->Object().Children()) {
            const auto* rect = row->GetComponent<hk::RectTransform>();
            if (row->ActiveInHierarchy() && rect->ContainsScreenPoint(middle))
                return row->GetComponentInChildren<hk::Text>()->text;
        }
        return "";
    }
    // A finger drags the list by _rows rows (up the screen for more) and lets go.
    void DragList(const hk::RectTransform* _list, float _units) {
        const hk::Vec2 at = hk::test::ScreenOf(Window(_list));
        finger.Drag(at, at - hk::Vec2{0.0f, _units});
    }
    float Scroll(const hk::RectTransform* _list) const { return _list->AnchoredPosition().y; }

    AgePage* page = nullptr;
};

TEST_F(YearPage, OpensOnTheYearsBeforeTheNoYearRowWithNothingChosenAndOkSaysSo) {
    EXPECT_FLOAT_EQ(Scroll(page->Content.Get()), 8160.0f);
    EXPECT_EQ(UnderFrame(page->Content.Get()), "2002");
    EXPECT_EQ(UnderFrame(page->MonthContent.Get()), "Jan");
    hk::test::HeadlessShot(rt, "year_page.png");

    Tap(page->OkayBttn.Get());
    EXPECT_TRUE(page->errorText->Object().ActiveInHierarchy());
    EXPECT_TRUE(page->AgePageParent->ActiveSelf());
    EXPECT_FALSE(rt.Platform().Store().HasKey(AgePage::kHasSetAgeKey));

    // The no-year row cannot be confirmed; a year can, and only that it was answered is kept.
    finger.Tap(hk::test::ScreenOf(Window(page->Content.Get())) + hk::Vec2{0.0f, 2.0f * AgePage::kRowHeight});
    EXPECT_EQ(page->YearSelected, AgePage::kNoYear);
    rt.RunFrames(1);
    EXPECT_FALSE(page->OkayBttn->Interactable());
    Tap(page->yearDownBttn.Get());
    rt.RunFrames(1);
    Tap(page->OkayBttn.Get());
    EXPECT_FALSE(page->AgePageParent->ActiveSelf());
    EXPECT_EQ(rt.Platform().Store().GetInt(AgePage::kHasSetAgeKey), 1);
    EXPECT_EQ(GameData::PlayerAge(), kParentsAnswer);
}

TEST_F(YearPage, TheStepButtonsMoveTheChoiceAndTheListGlidesToIt) {
    struct Case {
        int from;
        bool up;
        int to;
    };
    for (const Case c : {Case{1900, false, 1900}, Case{1901, false, 1900}, Case{AgePage::kNoYear, true, 2004},
                         Case{AgePage::kNoYear, false, 2003}, Case{2003, true, 2004}, Case{2004, false, 2003},
                         Case{2019, true, 2019}, Case{2018, true, 2019}}) {
        SCOPED_TRACE(std::to_string(c.from) + (c.up ? " up" : " down"));
        page->YearSelected = c.from;
        Tap((c.up ? page->yearUpBttn : page->yearDownBttn).Get());
        EXPECT_EQ(page->YearSelected, c.to);
        rt.RunSeconds(1.0);
        EXPECT_NEAR(Scroll(page->Content.Get()), page->YearPosition(c.to), 1.0f);
        EXPECT_EQ(UnderFrame(page->Content.Get()), std::to_string(c.to));
    }
    struct MonthCase {
        int from;
        bool up;
        int to;
        const char* shown;
    };
    for (const MonthCase c : {MonthCase{1, false, 1, "Jan"}, MonthCase{1, true, 2, "Feb"},
                              MonthCase{12, true, 12, "Dec"}, MonthCase{12, false, 11, "Nov"}}) {
        SCOPED_TRACE(std::to_string(c.from) + (c.up ? " up" : " down"));
        page->MonthSelected = c.from;
        Tap((c.up ? page->monthUpBttn : page->monthDownBttn).Get());
        EXPECT_EQ(page->MonthSelected, c.to);
        rt.RunSeconds(1.0);
        EXPECT_EQ(UnderFrame(page->MonthContent.Get()), std::string(c.shown));
    }
}

// The list lets go where the finger left it and snaps to the nearest row: the no-year row snaps to 2004.
TEST_F(YearPage, ADraggedListSnapsToTheRowUnderItsFrame) {
    struct Case {
        float to;  // where the finger leaves the year list
        int year;
    };
    for (const Case c : {Case{8300.0f, 2004}, Case{8230.0f, 2003}, Case{8400.0f, 2004}, Case{8480.0f, 2005},
                         Case{0.0f, 1900}, Case{-500.0f, 1900}, Case{20000.0f, 2019}}) {
        SCOPED_TRACE(c.to);
        DragList(page->Content.Get(), c.to - Scroll(page->Content.Get()));
        EXPECT_EQ(page->YearSelected, c.year);
        rt.RunSeconds(1.0);
        EXPECT_EQ(UnderFrame(page->Content.Get()), std::to_string(c.year));
    }
    for (const auto& [to, month, shown] :
         {std::tuple{330.0f, 5, "May"}, std::tuple{-200.0f, 1, "Jan"}, std::tuple{5000.0f, 12, "Dec"}}) {
        SCOPED_TRACE(to);
        DragList(page->MonthContent.Get(), to - Scroll(page->MonthContent.Get()));
        EXPECT_EQ(page->MonthSelected, month);
        rt.RunSeconds(1.0);
        EXPECT_EQ(UnderFrame(page->MonthContent.Get()), std::string(shown));
    }
}

struct Variant {
    bool showAge, verticalAlone;
};

struct YearPageVariant : YearPage, ::testing::WithParamInterface<Variant> {
    void SetUp() override {
        Open();
        page = rt.FindObject(AgePageLayout::kYearPageName)->GetComponent<AgePage>();
        page->ShowAge = GetParam().showAge;
        page->isVerticalAlone = GetParam().verticalAlone;
        page->ShowPopup();
        rt.RunFrames(2);
    }
};

// In every layout a list let go on a row chooses what that row shows, and a tap on it chooses the same.
TEST_P(YearPageVariant, TheRowUnderTheFrameIsTheOneChosen) {
    for (int year : {1900, 1990, 2003, 2004, 2019}) {
        SCOPED_TRACE(year);
        DragList(page->Content.Get(), page->YearPosition(year) - Scroll(page->Content.Get()));
        EXPECT_EQ(page->YearSelected, year);
        rt.RunSeconds(1.0);
        EXPECT_EQ(UnderFrame(page->Content.Get()),
                  std::to_string(page->ShowAge ? page->thisYear - year : year));
        page->YearSelected = 0;  // nothing chosen: the list stays where it is
        finger.Tap(hk::test::ScreenOf(Window(page->Content.Get())));
        EXPECT_EQ(page->YearSelected, year);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, YearPageVariant,
                         ::testing::Values(Variant{false, false}, Variant{false, true}, Variant{true, false},
                                           Variant{true, true}));

}  // namespace
}  // namespace herd
