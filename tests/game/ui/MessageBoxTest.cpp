/*
 * Drives the game's message box in two settings: inside the menus that MenuFactory builds, and on
 * a box put together from loose parts. A message goes in through Show, waits in a queue until the
 * box's next frame, and leaves through a button, the back key or DisableBox. An answer reaches the
 * handler passed to Show, which in these tests records it, so the order of answers can be compared
 * with the order of messages. Tests therefore run a frame after Show before they look at the
 * panel, the texts or the buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuFactory.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"
#include "tests/support/Finger.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

using Answers = std::vector<MsgBoxResponse>;

// The game's menus and message box as the main scene has them.
struct MessageBoxScene : ::testing::Test {
    // The audio manager is created before the menus, and one frame runs at the end so that the box
    // has started before a test gives it a message.
    void SetUp() override {
        audio = &rt.CreateObject("AudioManager").AddComponent<AudioManager>();
        menus = &MenuFactory::Build(rt, nullptr);
        box = &MessageBox::Instance();
        rt.RunFrames(1);
    }

    // Every handler made here appends to the same list, so answers to several messages keep their
    // order. A test that loops over cases has to clear the list between them.
    MessageBoxHandler Record() {
        return [this](MsgBoxResponse _r) { answers.push_back(_r); };
    }
    // A finger down and up on the button's centre, a frame each, as a child taps it.
    void Tap(const hk::Ref<hk::Button>& _button) { hk::test::Finger(rt).Tap(_button->Object()); }
    // The names come out in the fixed order yes, no, okay, advert yes, exit, whatever their order
    // in the scene, so expected lists must follow it. A button counts only if its parents are
    // active too, so a hidden panel gives an empty list.
    std::vector<std::string> ShownButtons() const {
        std::vector<std::string> out;
        for (const auto* b : {&box->yesBtn, &box->noBtn, &box->okayBtn, &box->yesAdBtn, &box->exitBtn})
            if ((*b)->Object().ActiveInHierarchy()) out.push_back((*b)->Object().Name());
        return out;
    }
    // Reads the panel's own flag, which can differ from IsShowingDialog: the box may have no
    // message while its panel has been switched on from outside.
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
    // Show only queues. Neither message is visible until the box has had a frame.
    EXPECT_FALSE(box->IsShowingDialog());
    EXPECT_FALSE(PanelShowing());

    rt.RunFrames(1);
    ASSERT_TRUE(box->IsShowingDialog());
    EXPECT_TRUE(PanelShowing());
    EXPECT_EQ(box->title->text, "CAN'T AFFORD");
    EXPECT_EQ(box->description->text, "You need more coins to unlock this Egg!");
    // The message on screen has left the queue, so of the two only the second still waits.
    EXPECT_EQ(box->messageBoxQueue.size(), 1u);

    // No extra frame is run after the tap: the finger's own two frames are enough for the answer
    // to be given and the second message to replace the first.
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
        // An answer closes the box, so each button needs a message of its own. YesNo is shown
        // twice: round 0 taps YesButton and expects Yes, round 1 taps NoButton and expects No.
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            answers.clear();
            box->Show("Watch Ad", "Watch an advert to gain 30 Coins!", c.type, Record());
            rt.RunFrames(1);
            // The whole list is compared, so a button of another kind left showing from the
            // previous case fails here.
            EXPECT_EQ(ShownButtons(), c.buttons);
            hk::GameObject* button = box->panel->FindDescendant(c.buttons[i]);
            ASSERT_NE(button, nullptr);
            Tap(button->GetComponent<hk::Button>());
            EXPECT_EQ(answers, Answers{c.answers[i]});
            EXPECT_FALSE(box->IsShowingDialog());
        }
    }
}

// The handler calls Show while its own message is still being answered. The new message must come
// up within that same call and must not be closed along with the old one.
TEST_F(MessageBoxScene, ACallbackThatAsksAgainHasItsMessageShownAtOnce) {
    box->Show("Watch Ad", "Do you want to watch an advert to continue?", MsgBoxType::YesNoAd,
              [this](MsgBoxResponse _r) {
                  answers.push_back(_r);
                  box->Show("Video Advert", "No Internet Connection");
              });
    rt.RunFrames(1);
    // Answers directly instead of by a tap, and no frame follows, so what is checked next was done
    // inside this call. The second message names no type or handler: it gets the OK button alone
    // and adds nothing to the answers.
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
    // Five seconds pass to show that the loading box has no time limit of its own.
    rt.RunSeconds(5.0);
    EXPECT_TRUE(box->IsShowingDialog());
    EXPECT_TRUE(PanelShowing());

    box->DisableBox();
    EXPECT_FALSE(box->IsShowingDialog());
    EXPECT_FALSE(PanelShowing());
    // DisableBox hides the panel at once. The further frame checks that the box's update does not
    // bring it back, and the handler is never called because closing this way is not an answer.
    rt.RunFrames(1);
    EXPECT_FALSE(PanelShowing());
    EXPECT_TRUE(answers.empty());
}

TEST_F(MessageBoxScene, APanelLeftShowingWithNothingToSayIsHiddenOnTheNextFrame) {
    // Switches the panel on behind the box's back, with no message queued. The box's own frame has
    // to notice and hide it.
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
    // The touch must land on the box's backdrop, not on the menu. After DisableBox the same point
    // reaches MainMenuPanel again, which proves that the backdrop was what stood in the way.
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
        // The popup gives the back key something else to close. If the key went through the box to
        // the menu manager, CurrentMenu would no longer be the minigame select.
        menus->OverlayMenu(menus->miniGameSelectMenu.Get());
        box->Show("Video Advert", "No Video Available", c.type, Record());
        rt.RunFrames(1);
        rt.GetInput().QueueKeyDown(hk::Key::Back);
        rt.RunFrames(1);
        EXPECT_EQ(answers, Answers{c.answer});
        EXPECT_FALSE(box->IsShowingDialog());
        EXPECT_FALSE(PanelShowing());
        EXPECT_EQ(menus->CurrentMenu(), static_cast<IMenu*>(menus->miniGameSelectMenu.Get()));
        // With the box gone, this second key goes to the menus and closes the popup, which also
        // leaves the stack as the next case needs it: the main menu alone.
        rt.GetInput().QueueKeyDown(hk::Key::Back);
        rt.RunFrames(1);
        ASSERT_EQ(menus->MenuStack().size(), 1u);
        EXPECT_EQ(menus->CurrentMenu(), static_cast<IMenu*>(menus->mainMenu.Get()));
    }
}

// A box put together by hand from the parts it is given: the panel, the title, the description and the
// yes, no and OK buttons, and of the rest only those named.
enum class Part { Panel, Title, Description, No, Yes, Okay, YesAd, Exit, Picture };

// The list names the parts to leave unset, not those to add: {YesAd, Exit, Picture} gives a box
// with the six others. Parts are made as children of the box's object. The runtime owns the box,
// so the reference must not be used after the runtime is gone.
MessageBox& HandMadeBox(hk::test::TestRuntime& _rt, std::vector<Part> _leftOut) {
    hk::GameObject& holder = _rt.CreateObject("MessageBox");
    MessageBox& box = holder.AddComponent<MessageBox>();
    const auto given = [&](Part _p) {
        return std::find(_leftOut.begin(), _leftOut.end(), _p) == _leftOut.end();
    };
    const auto part = [&](const char* _name) -> hk::GameObject& { return _rt.CreateObject(_name, &holder); };
    if (given(Part::Panel)) box.panel = part("Panel");
    if (given(Part::Title)) box.title = part("Title").AddComponent<hk::Text>();
    if (given(Part::Description)) box.description = part("Description").AddComponent<hk::Text>();
    if (given(Part::No)) box.noBtn = part("No").AddComponent<hk::Button>();
    if (given(Part::Yes)) box.yesBtn = part("Yes").AddComponent<hk::Button>();
    if (given(Part::Okay)) box.okayBtn = part("Okay").AddComponent<hk::Button>();
    if (given(Part::YesAd)) box.yesAdBtn = part("YesAd").AddComponent<hk::Button>();
    if (given(Part::Exit)) box.exitBtn = part("Exit").AddComponent<hk::Button>();
    if (given(Part::Picture)) box.meaningPicture = part("Picture").AddComponent<hk::Image>();
    return box;
}

// A box the scene built without a part it cannot work without is a wiring fault: it stops a debug build as
// the box starts, naming what is missing, instead of leaving every message unanswered or unseen.
TEST(MessageBoxPartsDeathTest, AMissingPartStopsTheBoxAsItStartsNamingIt) {
#ifdef NDEBUG
    GTEST_SKIP() << "a release build has no asserts";
#endif
    struct Case {
        Part missing;
        const char* named;
    };
    // Each text has to appear somewhere in the death message, so a part of the message is enough:
    // "needs its title" also matches a message that goes on with "and description".
    for (const Case& c : {Case{Part::Panel, "needs its panel"}, Case{Part::Title, "needs its title"},
                          Case{Part::Description, "needs its title and description"},
                          Case{Part::No, "needs its noBtn"}, Case{Part::Yes, "needs its noBtn, yesBtn"},
                          Case{Part::Okay, "needs its noBtn, yesBtn and okayBtn"}}) {
        SCOPED_TRACE(c.named);
        // The runtime is built inside the statement, so the scene and the failing start both
        // happen in the process that is expected to die and the test itself carries on to the next
        // case.
        EXPECT_DEATH(
            {
                hk::test::TestRuntime rt;
                HandMadeBox(rt, {c.missing});
                rt.RunFrames(1);
            },
            c.named);
    }
}

// The advert and exit buttons and the picture may be left out: the box still shows and answers the rest.
TEST(MessageBoxParts, ABoxWithoutItsAdvertButtonsAndPictureStillShowsAndAnswers) {
    hk::test::TestRuntime rt;
    rt.CreateObject("AudioManager").AddComponent<AudioManager>();
    MessageBox& box = HandMadeBox(rt, {Part::YesAd, Part::Exit, Part::Picture});
    rt.RunFrames(1);
    Answers answers;
    // Queues two messages, the advert question first and the plain yes or no second. A picture is
    // passed as well, though this box has nowhere to put it.
    for (MsgBoxType type : {MsgBoxType::YesNoAd, MsgBoxType::YesNo})
        box.Show(
            "Watch Ad", "Watch an advert to half the wait time", type,
            [&](MsgBoxResponse _r) { answers.push_back(_r); }, MessageBoxPictures::kTimeOffer);
    rt.RunFrames(1);
    ASSERT_TRUE(box.IsShowingDialog());
    EXPECT_TRUE(box.panel->ActiveSelf());
    // The advert question is showing, and it does not fall back on the ordinary yes button when
    // its own buttons are absent.
    EXPECT_FALSE(box.yesBtn->Object().ActiveSelf());
    // Answers No to the first message and brings up the second within the call, so the yes button
    // is active with no frame in between.
    box.AnswerBackKey();
    EXPECT_TRUE(box.yesBtn->Object().ActiveSelf());
    box.yesBtn->onClick.Raise();
    EXPECT_EQ(answers, (Answers{MsgBoxResponse::No, MsgBoxResponse::Yes}));
    rt.RunFrames(1);
    EXPECT_FALSE(box.panel->ActiveSelf());
}

TEST(MessageBoxParts, ButtonsThatOutliveTheBoxDoNothing) {
    hk::test::TestRuntime rt;
    hk::GameObject& holder = rt.CreateObject("MessageBox");
    MessageBox& box = holder.AddComponent<MessageBox>();
    // The parts are made without a parent, unlike those of HandMadeBox, so destroying the box's
    // object leaves them alive.
    box.panel = rt.CreateObject("Panel");
    box.title = rt.CreateObject("Title").AddComponent<hk::Text>();
    box.description = rt.CreateObject("Description").AddComponent<hk::Text>();
    box.noBtn = rt.CreateObject("No").AddComponent<hk::Button>();
    box.yesBtn = rt.CreateObject("Yes").AddComponent<hk::Button>();
    box.okayBtn = rt.CreateObject("Okay").AddComponent<hk::Button>();
    // Taken while the box still exists, because the box's own fields cannot be read once its
    // object is destroyed.
    hk::Button& yes = *box.yesBtn;
    int answers = 0;
    box.Show("Watch Ad", "Watch an advert to half the wait time", MsgBoxType::YesNo,
             [&](MsgBoxResponse) { ++answers; });
    rt.RunFrames(1);
    // The YesNo message is still open here, so a click would have been answered a moment earlier.
    // The frame after Destroy lets the removal finish before the button is raised.
    rt.Destroy(holder);
    rt.RunFrames(1);
    yes.onClick.Raise();
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace herd
