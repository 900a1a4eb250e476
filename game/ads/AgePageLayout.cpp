/*
 * Assembles the two age pages in code, with no scene file behind them. Each build function makes a
 * canvas, puts the page component on it, lays a sky panel and a card over it, and then stores the
 * controls it creates in the page's own fields. Those fields are the whole link between layout and
 * behaviour: no button action is attached here, so a control left unassigned is one the page
 * cannot reach. The helpers in the unnamed namespace each build one piece, such as the slider, a
 * link, a scrolling list or a step button. Positions inside a card are offsets from its centre,
 * with up positive.
 */
#include "game/ads/AgePageLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CreatureTilePictures.h"
#include "game/ui/MenuPictures.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/MessageBoxPictures.h"
#include "game/ui/PanelBuilder.h"

namespace herd {

namespace {

using hk::Vec2;
using S = MenuStyle;

constexpr Vec2 kCardSize{1560.0f, 900.0f};
// Half the track's height, 48, is also its corner radius, the inset of the fill and handle areas,
// and the fill's overhang, so changing the height moves all of them together.
constexpr Vec2 kTrackSize{1240.0f, 96.0f};
constexpr float kTrackY = -110.0f;
// The slider takes touches well above and below its track.
constexpr Vec2 kSliderTouchSize{1400.0f, 260.0f};
constexpr float kHandleSize = 210.0f;
constexpr float kBubbleSize = 250.0f;
constexpr Vec2 kOkaySize{320.0f, 200.0f};
constexpr Vec2 kLinkSize{140.0f, 140.0f};
constexpr hk::Color kInvisible = hk::Color::Rgb(255, 255, 255, 0);
constexpr PanelBuilder::Gradient kTrack{hk::Color::Rgb(226, 214, 246), hk::Color::Rgb(206, 190, 236)};
constexpr PanelBuilder::Gradient kFill{hk::Color::Rgb(255, 190, 226), hk::Color::Rgb(240, 120, 190)};

// A rectangle stretched over its parent, less _inset on the left and on the right.
hk::RectTransform& Inside(hk::GameObject& _parent, const char* _name, float _inset) {
    hk::GameObject& o = PanelBuilder::Fill(_parent, _name);
    hk::RectTransform& rect = hk::RectTransform::On(o);
    // On a stretched rectangle the size delta is added to the parent's size. With an inset of 48
    // on the 1240 wide track it is -96, which leaves 1144, running from -572 to 572.
    rect.SetSizeDelta({-2.0f * _inset, 0.0f});
    return rect;
}

void BuildSlider(SliderAgePage& _page, hk::GameObject& _card) {
    // An invisible shape carries the slider, so touches beside the thin track count too. Its half
    // width of 700 also covers the handle at either end, where the handle's outer edge lies at 572
    // + 105 = 677.
    hk::Image& touch = PanelBuilder::Shape(_card, "AgeSlider", {0.0f, kTrackY}, kSliderTouchSize,
                                           {kInvisible, kInvisible}, 0.0f);
    hk::GameObject& sliderObject = touch.Object();
    hk::GameObject& track =
        PanelBuilder::Shape(sliderObject, "Track", {}, kTrackSize, kTrack, kTrackSize.y * 0.5f).Object();

    // The handle's middle runs from one round end of the track to the other, and the fill reaches under it.
    const float inset = kTrackSize.y * 0.5f;
    hk::RectTransform& fillArea = Inside(track, "FillArea", inset);
    hk::GameObject& fill = PanelBuilder::Fill(fillArea.Object(), "Fill");
    // The fill area stops 48 short of each end of the track; the extra 96 gives the fill that 48
    // back on both sides, so its round ends meet the track's own.
    hk::RectTransform::On(fill).SetSizeDelta({2.0f * inset, 0.0f});
    hk::Image& fillImage = fill.AddComponent<hk::Image>();
    fillImage.color = kFill.top;
    fillImage.bottomColor = kFill.bottom;
    fillImage.cornerRadius = inset;
    fillImage.raycastTarget = false;
    hk::RectTransform& handleArea = Inside(track, "HandleArea", inset);
    hk::GameObject& handle = PanelBuilder::Fill(handleArea.Object(), "Handle");
    hk::RectTransform& handleRect = hk::RectTransform::On(handle);
    // The handle stretches over the height of its area, which is the track's 96, so only the
    // missing 114 is added to reach 210. The full handle size here would make it 306 high.
    handleRect.SetSizeDelta({kHandleSize, kHandleSize - kTrackSize.y});
    hk::Image& knob = handle.AddComponent<hk::Image>();
    knob.color = S::kGoldButton.top;
    knob.bottomColor = S::kGoldButton.bottom;
    knob.cornerRadius = kHandleSize * 0.5f;
    PanelBuilder::Picture(handle, "Unicorn", {0.0f, 6.0f}, {kHandleSize * 0.86f, kHandleSize * 0.86f},
                          CreatureTilePictures::AdultPicture(CreatureData::SkinNames::C3));

    hk::Slider& slider = sliderObject.AddComponent<hk::Slider>();
    slider.fillRect = hk::RectTransform::On(fill);
    slider.handleRect = handleRect;
    // The top value and the text of the "Oldest" label both come from SliderAgePage; the two
    // constants must be changed together or the label no longer matches the scale.
    slider.SetMaxValue(static_cast<float>(SliderAgePage::kTopAge));
    slider.SetWholeNumbers(true);
    _page.AgeSlider = slider;

    // The end labels stand over the track's outer ends at 620 either way, a little outside the
    // handle's furthest middle at 572.
    const float ends = kTrackSize.x * 0.5f;
    PanelBuilder::Label(_card, "Youngest", {-ends, kTrackY + 150.0f}, {200.0f, 70.0f}, "1", 60.0f,
                        S::kTextInk, true);
    PanelBuilder::Label(_card, "Oldest", {ends, kTrackY + 150.0f}, {200.0f, 70.0f},
                        SliderAgePage::kTopAgeText, 60.0f, S::kTextInk, true);
}

hk::Ref<hk::Button> Link(hk::GameObject& _card, const char* _name, Vec2 _at, const char* _picture,
                         const char* _word) {
    MultiImageButton& button =
        PanelBuilder::PictureButton(_card, _name, _at, kLinkSize, S::kQuietButton, _picture);
    // The word hangs below the picture: the button reaches 70 down from its middle and the label
    // starts at 73. With the links at -320 it ends at -443, just inside the card's lower edge at
    // -450.
    PanelBuilder::Label(button.Object(), "Label", {0.0f, -98.0f}, {220.0f, 50.0f}, _word, 38.0f, S::kTextInk,
                        true);
    return button;
}

// The year page's two lists, each five rows high in a window of its own, with its step buttons beside it.
constexpr Vec2 kRowSize{340.0f, 76.0f};
// The row count has to be odd for a middle row to exist under the frame. Rows are 76 high on a
// pitch of 80, which leaves a gap of 4 between them.
constexpr Vec2 kWindowSize{360.0f, AgePage::kRowHeight * 5.0f};
constexpr float kListsApart = 340.0f;
constexpr Vec2 kStepSize{160.0f, 120.0f};
constexpr hk::Color kFrame = hk::Color::Rgb(255, 200, 80, 110);

// The recipe for one list row, run for each row made from it. The text is left empty because the
// page supplies it row by row, and the recipe captures nothing, so it can outlive this call.
hk::Template RowTemplate() {
    return {"AgeRow", [](hk::GameObject& _row) {
                hk::RectTransform::On(_row).SetSizeDelta(kRowSize);
                hk::Image& face = _row.AddComponent<hk::Image>();
                face.color = S::kTile.top;
                face.bottomColor = S::kTile.bottom;
                face.cornerRadius = 24.0f;
                _row.AddComponent<hk::Button>();
                PanelBuilder::Label(_row, "Text", {}, kRowSize, "", 50.0f, S::kTextInk, true);
            }};
}

// A list's window with its frame over the middle row; returns the list.
hk::RectTransform& List(AgePage& _page, hk::GameObject& _card, const char* _name, float _x, bool _months,
                        hk::Ref<hk::GameObject>& _frame) {
    hk::Image& window =
        PanelBuilder::Shape(_card, std::string(_name) + "Window", {_x, 0.0f}, kWindowSize, S::kBubble, 30.0f);
    hk::GameObject& list = _card.GetRuntime().CreateObject(_name, &window.Object());
    hk::RectTransform& rect = hk::RectTransform::On(list);
    // The list hangs from the window's top edge by its own top edge, so its vertical position is
    // exactly the distance scrolled. At 0 the third row lies under the frame, 160 to 240 down the
    // 400 high window; AgePage::MonthPosition gives 0 for month 1 and 160 for month 3.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({kWindowSize.x, 0.0f});
    rect.SetAnchoredPosition({});
    // Made after the list, so that the half-transparent frame is drawn over the rows.
    hk::Image& frame = PanelBuilder::Shape(window.Object(), std::string(_name) + "Frame", {},
                                           {kWindowSize.x, AgePage::kRowHeight}, {kFrame, kFrame}, 24.0f);
    // The frame covers the middle row, which is itself a button; taking touches here would block
    // presses on it.
    frame.raycastTarget = false;
    _frame = frame.Object();
    // The drag handler sits on the window, which stays in place while the list moves. It needs
    // both the page and the list, and the months flag says which of the two lists it serves.
    auto& drag = window.Object().AddComponent<AgeListDrag>();
    drag.page = _page;
    drag.list = rect;
    drag.months = _months;
    return rect;
}

hk::Ref<hk::Button> Step(hk::GameObject& _card, const char* _name, Vec2 _at, const char* _arrow) {
    hk::Image& face = PanelBuilder::Shape(_card, _name, _at, kStepSize, S::kBlueButton, 36.0f);
    PanelBuilder::Label(face.Object(), "Arrow", {}, kStepSize, _arrow, 70.0f, S::kWhiteInk, true);
    return face.Object().AddComponent<hk::Button>();
}

}  // namespace

AgePage& AgePageLayout::BuildYearPage(hk::Runtime& _runtime, hk::GameObject* _parent) {
    hk::GameObject& canvasObject = _runtime.CreateObject(kYearPageName, _parent);
    canvasObject.AddComponent<hk::Canvas>().SetSortOrder(kCanvasOrder);
    AgePage& page = canvasObject.AddComponent<AgePage>();
    page.AgePageParent = canvasObject;
    page.AgeRowTemplate = RowTemplate();

    hk::GameObject& panel = PanelBuilder::Fill(canvasObject, std::string(kYearPageName) + "Panel");
    hk::Image& sky = panel.AddComponent<hk::Image>();
    sky.color = S::kSky.top;
    sky.bottomColor = S::kSky.bottom;
    hk::GameObject& card = PanelBuilder::Card(panel, kCardSize);
    page.AgeParent = card;
    PanelBuilder::Label(card, "Title", {0.0f, 365.0f}, {1450.0f, 120.0f}, kYearTitle, 84.0f, S::kTitleInk,
                        true);
    // Each heading serves as both the object's name and its text, and its x must match the list
    // built below it: months left, years right.
    for (const auto& [heading, x] :
         {std::pair{kMonthHeading, -kListsApart}, std::pair{kYearHeading, kListsApart}})
        PanelBuilder::Label(card, heading, {x, 250.0f}, {360.0f, 70.0f}, heading, 52.0f, S::kTextInk, true);

    // List also fills in the last argument, so the page gets its frame object together with the
    // list.
    page.MonthContent = List(page, card, "MonthContent", -kListsApart, true, page.MonthSelectedIcon);
    page.Content = List(page, card, "Content", kListsApart, false, page.YearSelectedIcon);
    // The middle of the step buttons: 340 to the list, 180 to its window's edge, 80 for half a
    // button and a gap of 30 make 630. The buttons then end at 710, inside the card's half width
    // of 780.
    const float steps = kListsApart + kWindowSize.x * 0.5f + kStepSize.x * 0.5f + 30.0f;
    page.monthUpBttn = Step(card, "MonthUp", {-steps, 75.0f}, kUpText);
    page.monthDownBttn = Step(card, "MonthDown", {-steps, -75.0f}, kDownText);
    page.yearUpBttn = Step(card, "YearUp", {steps, 75.0f}, kUpText);
    page.yearDownBttn = Step(card, "YearDown", {steps, -75.0f}, kDownText);

    // The error line fits the strip between the windows, which end at -200, and the okay button,
    // which starts at -280.
    page.errorText = PanelBuilder::Label(card, "Error", {0.0f, -245.0f}, {900.0f, 60.0f}, kYearError, 46.0f,
                                         S::kTitleInk, true);
    page.errorText->Object().SetActive(false);
    page.OkayBttn = PanelBuilder::PictureButton(card, "OkayButton", {0.0f, -355.0f}, {300.0f, 150.0f},
                                                S::kGreenButton, MessageBoxPictures::kTick);
    // Here the canvas object itself is switched off, the same object the page holds as
    // AgePageParent, so showing the page means switching that one back on.
    canvasObject.SetActive(false);
    return page;
}

SliderAgePage& AgePageLayout::BuildSliderPage(hk::Runtime& _runtime, hk::GameObject* _parent,
                                              const Settings& _settings) {
    hk::GameObject& canvasObject = _runtime.CreateObject(kSliderPageName, _parent);
    canvasObject.AddComponent<hk::Canvas>().SetSortOrder(kCanvasOrder);
    SliderAgePage& page = canvasObject.AddComponent<SliderAgePage>();
    page.tosUrl = _settings.termsOfServiceUrl;
    page.privacyUrl = _settings.privacyPolicyUrl;

    hk::GameObject& panel = PanelBuilder::Fill(canvasObject, std::string(kSliderPageName) + "Panel");
    hk::Image& sky = panel.AddComponent<hk::Image>();
    sky.color = S::kSky.top;
    sky.bottomColor = S::kSky.bottom;
    hk::GameObject& card = PanelBuilder::Card(panel, kCardSize);
    PanelBuilder::Label(card, "Title", {0.0f, 345.0f}, {1450.0f, 120.0f}, kTitle, 88.0f, S::kTitleInk, true);
    PanelBuilder::Label(card, "Hint", {0.0f, 255.0f}, {1450.0f, 70.0f}, kHint, 48.0f, S::kTextInk, false);

    hk::Image& bubble = PanelBuilder::Shape(card, "AgeBubble", {0.0f, 90.0f}, {kBubbleSize, kBubbleSize},
                                            S::kPinkButton, kBubbleSize * 0.5f);
    // The bubble reaches down to -35 while the slider's touch area reaches up to 20. Where they
    // overlap, the bubble must not take the touch.
    bubble.raycastTarget = false;
    page.AgeText =
        PanelBuilder::Label(bubble.Object(), "AgeText", {0.0f, 0.0f}, {kBubbleSize, kBubbleSize * 0.7f},
                            kNoAgeYet, 130.0f, S::kWhiteInk, true);
    BuildSlider(page, card);

    page.OkayButton = PanelBuilder::PictureButton(card, "OkayButton", {0.0f, -335.0f}, kOkaySize,
                                                  S::kGreenButton, MessageBoxPictures::kTick);
    // 150 in from the card's left edge, which is -630; the second link follows at -440.
    const float left = -kCardSize.x * 0.5f + 150.0f;
    page.tosButton = Link(card, "TermsButton", {left, -320.0f}, MenuPictures::kPage, kTermsText);
    page.privacyButton =
        Link(card, "PrivacyButton", {left + 190.0f, -320.0f}, MenuPictures::kPadlock, kPrivacyText);

    // Only the panel is hidden. The canvas object carrying the page component is left switched on,
    // and Parent is the switch for what the player sees.
    panel.SetActive(false);
    page.Parent = panel;
    return page;
}

}  // namespace herd
