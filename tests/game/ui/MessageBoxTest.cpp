#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuFactory.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MessageBox.h"
#include "tests/support/Finger.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

using Answers = std::vector<MsgBoxResponse>;

// The game's menus and message box as the main scene has them.
struct MessageBoxScene : ::testing::Test {
    void SetUp() override {
        audio = &rt.CreateObject("AudioManager").AddComponent<AudioManager>();
        menus = &MenuFactory::Build(rt, nullptr);
        box = &MessageBox::Instance();
        rt.RunFrames(1);
    }

    MessageBoxHandler Record() {
        return [this](MsgBoxResponse _r) { answers.push_back(_r); };
    }
    // A finger down and up on the button's centre, a frame each, as a child taps it.
    void Tap(const hk::Ref<hk::Button>& _button) { hk::test::Finger(rt).Tap(_button->Object()); }
    std::vector<std::string> ShownButtons() const {
        std::vector<std::string> out;
        for (const auto* b : {&box->yesBtn, &box->noBtn, &box->okayBtn, &box->yesAdBtn, &box->exitBtn})
            if ((*b)->Object().ActiveInHierarchy()) out.push_back((*b)->Object().Name());
        return out;
    }
    bool PanelShowing() const { return box->panel->ActiveSelf(); }

    hk::test::TestRuntime rt;
    AudioManager* audio = nullptr;
    MenuManager* menus = nullptr;
    MessageBox* box = nullptr;
    Answers answers;
};

TEST_F(MessageBoxScene, TwoMessagesInOneFrameAreShownOneAfterTheOtherWithTheTitleInCapitals) {
    box->Show("Can't Afford", "You need more coins to unlock this Egg!", MsgBoxType::YesNo, Record());
    box->Show("Video Advert", "No Video Available", MsgBoxType::Okay, Record());
    EXPECT_FALSE(box->IsShowingDialog());
    EXPECT_FALSE(PanelShowing());

    rt.RunFrames(1);
    ASSERT_TRUE(box->IsShowingDialog());
    EXPECT_TRUE(PanelShowing());
    EXPECT_EQ(box->title->text, "CAN'T AFFORD");
    EXPECT_EQ(box->description->text, "You need more coins to unlock this Egg!");
    EXPECT_EQ(box->messageBoxQueue.size(), 1u);

    Tap(box->yesBtn);
    EXPECT_EQ(answers, Answers{MsgBoxResponse::Yes});
    EXPECT_EQ(audio->sfxSource->Clip(), audio->buttonClick);
    ASSERT_TRUE(box->IsShowingDialog());
    EXPECT_EQ(box->title->text, "VIDEO ADVERT");
    EXPECT_TRUE(box->messageBoxQueue.empty());

    Tap(box->okayBtn);
    EXPECT_EQ(answers, (Answers{MsgBoxResponse::Yes, MsgBoxResponse::Okay}));
    EXPECT_FALSE(box->IsShowingDialog());
    EXPECT_FALSE(PanelShowing());
}

TEST_F(MessageBoxScene, EachKindShowsItsButtonsAndEachButtonGivesItsAnswer) {
    struct Case {
        MsgBoxType type;
        std::vector<std::string> buttons;
        Answers answers;  // tapping each shown button in turn
    };
    const std::vector<Case> cases = {
        {MsgBoxType::Okay, {"OkayButton"}, {MsgBoxResponse::Okay}},
        {MsgBoxType::YesNo, {"YesButton", "NoButton"}, {MsgBoxResponse::Yes, MsgBoxResponse::No}},
        {MsgBoxType::YesNoAd, {"YesAdButton", "ExitButton"}, {MsgBoxResponse::Yes, MsgBoxResponse::No}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            answers.clear();
            box->Show("Watch Ad", "Watch an advert to gain 30 Coins!", c.type, Record());
            rt.RunFrames(1);
            EXPECT_EQ(ShownButtons(), c.buttons);
            hk::GameObject* button = box->panel->FindDescendant(c.buttons[i]);
            ASSERT_NE(button, nullptr);
            Tap(button->GetComponent<hk::Button>());
            EXPECT_EQ(answers, Answers{c.answers[i]});
            EXPECT_FALSE(box->IsShowingDialog());
        }
    }
}

TEST_F(MessageBoxScene, ACallbackThatAsksAgainHasItsMessageShownAtOnce) {
    box->Show("Watch Ad", "Do you want to watch an advert to continue?", MsgBoxType::YesNoAd,
              [this](MsgBoxResponse _r) {
                  answers.push_back(_r);
                  box->Show("Video Advert", "No Internet Connection");
              });
    rt.RunFrames(1);
    box->FinishMsgBoxDialog(MsgBoxResponse::Yes);
    ASSERT_TRUE(box->IsShowingDialog());
    EXPECT_EQ(box->title->text, "VIDEO ADVERT");
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"OkayButton"});
    EXPECT_EQ(answers, Answers{MsgBoxResponse::Yes});
}

TEST_F(MessageBoxScene, ALoadingBoxHasNoButtonsAndStaysUntilDisabled) {
    box->Show("Video Advert", "Loading", MsgBoxType::VideoLoading, Record());
    rt.RunFrames(1);
    EXPECT_TRUE(box->IsShowingDialog());
    EXPECT_TRUE(ShownButtons().empty());
    rt.RunSeconds(5.0);
    EXPECT_TRUE(box->IsShowingDialog());
    EXPECT_TRUE(PanelShowing());

    box->DisableBox();
    EXPECT_FALSE(box->IsShowingDialog());
    EXPECT_FALSE(PanelShowing());
    rt.RunFrames(1);
    EXPECT_FALSE(PanelShowing());
    EXPECT_TRUE(answers.empty());
}

TEST_F(MessageBoxScene, APanelLeftShowingWithNothingToSayIsHiddenOnTheNextFrame) {
    box->panel->SetActive(true);
    rt.RunFrames(1);
    EXPECT_FALSE(PanelShowing());
    EXPECT_FALSE(box->IsShowingDialog());
}

TEST_F(MessageBoxScene, TheBackKeyAnswersTheBoxAsItsCrossOrOkWouldAndTheDialogShieldsTheMenusFromTouches) {
    box->Show("Can't Afford", "You need more coins to unlock this Egg!");
    rt.RunFrames(1);
    // Beside the dialog, over the main menu.
    const hk::Graphic* hit = rt.Pointer().Raycast(rt, {80.0f, 540.0f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Object().Name(), "Backdrop");
    EXPECT_EQ(hit->Object().GetComponentInParent<MessageBox>(), box);
    box->DisableBox();
    EXPECT_EQ(rt.Pointer().Raycast(rt, {80.0f, 540.0f})->Object().Name(), "MainMenuPanel");

    // Over a popup, each kind of box takes the key and the popup stays; the next key closes the popup.
    struct Case {
        MsgBoxType type;
        MsgBoxResponse answer;
    };
    for (const Case& c :
         {Case{MsgBoxType::Okay, MsgBoxResponse::Okay}, Case{MsgBoxType::YesNo, MsgBoxResponse::No},
          Case{MsgBoxType::YesNoAd, MsgBoxResponse::No}}) {
        answers.clear();
        menus->OverlayMenu(menus->miniGameSelectMenu.Get());
        box->Show("Video Advert", "No Video Available", c.type, Record());
        rt.RunFrames(1);
        rt.GetInput().QueueKeyDown(hk::Key::Back);
        rt.RunFrames(1);
        EXPECT_EQ(answers, Answers{c.answer});
        EXPECT_FALSE(box->IsShowingDialog());
        EXPECT_FALSE(PanelShowing());
        EXPECT_EQ(menus->CurrentMenu(), static_cast<IMenu*>(menus->miniGameSelectMenu.Get()));
        rt.GetInput().QueueKeyDown(hk::Key::Back);
        rt.RunFrames(1);
        ASSERT_EQ(menus->MenuStack().size(), 1u);
        EXPECT_EQ(menus->CurrentMenu(), static_cast<IMenu*>(menus->mainMenu.Get()));
    }
}

TEST_F(MessageBoxScene, AMessageThatCanNoLongerBeShownIsDroppedAndTheAnsweredOneDoesNotLinger) {
    box->Show("First", "one", MsgBoxType::YesNo, Record());
    box->Show("Second", "two", MsgBoxType::YesNo, Record());
    rt.RunFrames(1);
    rt.Destroy(box->description->Object());
    rt.RunFrames(1);

    box->FinishMsgBoxDialog(MsgBoxResponse::No);
    EXPECT_EQ(answers, Answers{MsgBoxResponse::No});
    EXPECT_FALSE(box->IsShowingDialog());
    EXPECT_TRUE(rt.GetLog().Contains(MessageBox::kDescriptionMissing));
    rt.RunFrames(1);
    EXPECT_FALSE(PanelShowing());
    EXPECT_EQ(answers, Answers{MsgBoxResponse::No});
}

// A box put together by hand, with some of its parts left out.
TEST(MessageBoxParts, AMissingPartIsReportedOnceAndEveryRequestIsAnsweredAtOnce) {
    enum Part { Panel = 0, Title, Description, No, Yes, Okay, YesAd, Exit };
    struct Case {
        std::vector<Part> missing;
        const char* warning;  // nullptr: the box works
    };
    const std::vector<Case> cases = {
        {{Panel}, MessageBox::kPanelMissing},  {{Panel, Title, Okay}, MessageBox::kPanelMissing},
        {{Title}, MessageBox::kTitleMissing},  {{Description, Yes}, MessageBox::kDescriptionMissing},
        {{No}, MessageBox::kNoBtnMissing},     {{Yes, Okay}, MessageBox::kYesBtnMissing},
        {{Okay}, MessageBox::kOkayBtnMissing}, {{YesAd, Exit}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning ? c.warning : "ready");
        hk::test::TestRuntime rt;
        hk::GameObject& holder = rt.CreateObject("MessageBox");
        MessageBox& box = holder.AddComponent<MessageBox>();
        auto part = [&](const char* _name) -> hk::GameObject& { return rt.CreateObject(_name, &holder); };
        auto missing = [&](Part _p) {
            return std::find(c.missing.begin(), c.missing.end(), _p) != c.missing.end();
        };
        if (!missing(Panel)) box.panel = part("Panel");
        if (!missing(Title)) box.title = part("Title").AddComponent<hk::Text>();
        if (!missing(Description)) box.description = part("Description").AddComponent<hk::Text>();
        if (!missing(No)) box.noBtn = part("No").AddComponent<hk::Button>();
        if (!missing(Yes)) box.yesBtn = part("Yes").AddComponent<hk::Button>();
        if (!missing(Okay)) box.okayBtn = part("Okay").AddComponent<hk::Button>();
        if (!missing(YesAd)) box.yesAdBtn = part("YesAd").AddComponent<hk::Button>();
        if (!missing(Exit)) box.exitBtn = part("Exit").AddComponent<hk::Button>();
        rt.RunFrames(1);
        rt.GetLog().Clear();

        Answers answers;
        for (MsgBoxType type :
             {MsgBoxType::Okay, MsgBoxType::YesNo, MsgBoxType::YesNoAd, MsgBoxType::VideoLoading})
            box.Show("Watch Ad", "Watch an advert to half the wait time", type,
                     [&](MsgBoxResponse _r) { answers.push_back(_r); });
        if (c.warning) {
            EXPECT_EQ(rt.GetLog().Lines(), std::vector<std::string>(4, c.warning));
            EXPECT_EQ(answers, (Answers{MsgBoxResponse::Okay, MsgBoxResponse::Yes, MsgBoxResponse::Yes,
                                        MsgBoxResponse::Yes}));
            EXPECT_TRUE(box.messageBoxQueue.empty());
        } else {
            EXPECT_TRUE(rt.GetLog().Lines().empty());
            EXPECT_TRUE(answers.empty());
            EXPECT_EQ(box.messageBoxQueue.size(), 4u);
        }
        box.Show("Can't Afford",
                 "You need more coins to unlock this Egg!");  // no callback: nothing to answer
        rt.RunFrames(1);
        EXPECT_EQ(box.IsShowingDialog(), c.warning == nullptr);
    }
}

TEST(MessageBoxParts, ButtonsThatOutliveTheBoxDoNothing) {
    hk::test::TestRuntime rt;
    hk::GameObject& holder = rt.CreateObject("MessageBox");
    MessageBox& box = holder.AddComponent<MessageBox>();
    box.panel = rt.CreateObject("Panel");
    box.title = rt.CreateObject("Title").AddComponent<hk::Text>();
    box.description = rt.CreateObject("Description").AddComponent<hk::Text>();
    box.noBtn = rt.CreateObject("No").AddComponent<hk::Button>();
    box.yesBtn = rt.CreateObject("Yes").AddComponent<hk::Button>();
    box.okayBtn = rt.CreateObject("Okay").AddComponent<hk::Button>();
    hk::Button& yes = *box.yesBtn;
    int answers = 0;
    box.Show("Watch Ad", "Watch an advert to half the wait time", MsgBoxType::YesNo,
             [&](MsgBoxResponse) { ++answers; });
    rt.RunFrames(1);
    rt.Destroy(holder);
    rt.RunFrames(1);
    yes.onClick.Raise();
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace herd
