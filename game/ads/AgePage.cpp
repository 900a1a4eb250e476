/*
 * Turns presses, step buttons and drags into two numbers, YearSelected and MonthSelected, and lets
 * Update move the lists to match. Start connects the buttons and then builds the rows. A row's
 * place is plain arithmetic on kRowHeight, so BuildLists, YearPosition and EndDragging must agree
 * on the blank rows and on the no-year row that follows 2003. During a drag AgeListDrag moves the
 * list, and the dragging flag holds the gliding back.
 */
#include "game/ads/AgePage.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/services/AudioManager.h"

namespace herd {

namespace {

constexpr int kYearOfNoYearRow = 2003;

int Nearest(float _rows) { return static_cast<int>(std::lround(_rows)); }

// The number a row's text shows; nothing for any other text.
std::optional<int> Number(const std::string& _text) {
    int value = 0;
    const char* end = _text.data() + _text.size();
    const auto [at, error] = std::from_chars(_text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

const hk::Text* RowText(const hk::GameObject& _row) { return _row.GetComponentInChildren<hk::Text>(true); }

float Scroll(const hk::RectTransform& _list) { return _list.AnchoredPosition().y; }

// Covers the same share of what is left on every call, so the list slows as it nears: from 0
// toward 80 it stands at 20.8 after one frame and about 36.2 after two. The speed follows the
// frame rate, not the clock.
void GlideTo(hk::RectTransform& _list, float _target) {
    const hk::Vec2 at = _list.AnchoredPosition();
    _list.SetAnchoredPosition({at.x, at.y + (_target - at.y) * AgePage::kGlide});
}

// Only the rows wholly inside the list's window are drawn and touched.
void ShowRowsInWindow(hk::RectTransform& _list) {
    const hk::GameObject* window = _list.Object().Parent();
    const auto* windowRect = window ? window->GetComponent<hk::RectTransform>() : nullptr;
    if (!windowRect) return;
    const float half = windowRect->Size().y * 0.5f;
    // The list's top stands this far above the window's middle.
    const float top = half + Scroll(_list);
    for (const auto& row : _list.Object().Children()) {
        const auto* rect = row->GetComponent<hk::RectTransform>();
        if (!rect) continue;
        const float middle = top + rect->AnchoredPosition().y;
        // A row fits when its middle is at least half a row from the window's edge, with half a
        // unit to spare for rounding. In a window 400 high at scroll 0 the first row's middle is
        // at 160, within 160.5, and shows; at scroll 20 it is at 180 and is hidden.
        const bool inside = std::abs(middle) <= half - AgePage::kRowHeight * 0.5f + 0.5f;
        if (row->ActiveSelf() != inside) row->SetActive(inside);
    }
}

}  // namespace

void AgePage::Start() {
    assert(AgePageParent && "the year page needs its AgePageParent");
    assert(AgeRowTemplate && Content && YearSelectedIcon &&
           "the year page needs its AgeRowTemplate, Content and YearSelectedIcon");
    assert(OkayBttn && errorText && yearUpBttn && yearDownBttn &&
           "the year page needs its OkayBttn, errorText, yearUpBttn and yearDownBttn");
    Connect(yearUpBttn, [this] { YearBttnPressed(kUp); });
    Connect(yearDownBttn, [this] { YearBttnPressed(kDown); });
    Connect(monthUpBttn, [this] { MonthBttnPressed(kUp); });
    Connect(monthDownBttn, [this] { MonthBttnPressed(kDown); });
    Connect(OkayBttn, [this] { OkayButtonPressed(); });
    BuildLists();
}

// The month's buttons go with the month list, which may be absent.
void AgePage::Connect(const hk::Ref<hk::Button>& _button, std::function<void()> _action) {
    if (_button) connections_.push_back(_button->onClick.Add(std::move(_action)));
}

void AgePage::BuildLists() {
    for (const char* month :
         {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"})
        Months.emplace_back(month);
    hk::RectTransform& years = *Content;
    // The layout on its own stands every year one row further down.
    AddBlankRows(years, isVerticalAlone ? 3 : 2);
    for (int year = MinYear; year <= MaxYear; ++year) {
        // With ShowAge a row holds the age reached in thisYear, so 2003 shows as 16 when thisYear
        // is 2019; SelectedAge takes the same difference to get the year back.
        const std::string text = std::to_string(ShowAge ? thisYear - year : year);
        hk::GameObject& row = AddRow(years, text, text);
        if (auto* button = row.GetComponent<hk::Button>())
            connections_.push_back(button->onClick.Add([this, &row] { SelectedAge(row); }));
        if (year != kYearOfNoYearRow) continue;
        years.SetAnchoredPosition({years.AnchoredPosition().x, YearPosition(kYearOfNoYearRow - 1)});
        hk::GameObject& none = AddRow(years, kNoYearText, kNoYearText);
        if (auto* button = none.GetComponent<hk::Button>())
            connections_.push_back(button->onClick.Add([this, &none] { SelectedAge(none); }));
    }
    if (!ShowAge) AddBlankRows(years, 2);
    if (!ShowAge && MonthContent) {
        AddBlankRows(*MonthContent, 2);
        for (size_t m = 0; m < Months.size(); ++m) {
            // The row is named by its index because its text is no number: "Mar" is named "2", and
            // SelectedMonth adds 1 to get month 3.
            hk::GameObject& row = AddRow(*MonthContent, std::to_string(m), Months[m]);
            if (auto* button = row.GetComponent<hk::Button>())
                connections_.push_back(button->onClick.Add([this, &row] { SelectedMonth(row); }));
        }
        AddBlankRows(*MonthContent, 2);
        if (MonthSelectedIcon) MonthSelectedIcon->SetAsLastSibling();
    }
    YearSelectedIcon->SetAsLastSibling();
}

// The number of children already in the list decides where the new row stands, so rows have to be
// added from top to bottom, and any other child already there takes up a row's room. Row 0 has its
// middle at -40 and row 2 at -200.
hk::GameObject& AgePage::AddRow(hk::RectTransform& _list, const std::string& _name,
                                const std::string& _text) {
    const auto index = static_cast<float>(_list.Object().Children().size());
    hk::GameObject& row = GetRuntime().Instantiate(AgeRowTemplate, &_list.Object(), [&](hk::GameObject& _o) {
        _o.SetName(_name);
        if (auto* text = _o.GetComponentInChildren<hk::Text>(true)) text->text = _text;
    });
    hk::RectTransform& rect = hk::RectTransform::On(row);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetAnchoredPosition({0.0f, -(index + 0.5f) * kRowHeight});
    _list.SetSizeDelta({_list.SizeDelta().x, (index + 1.0f) * kRowHeight});
    return row;
}

void AgePage::AddBlankRows(hk::RectTransform& _list, int _count) {
    for (int i = 0; i < _count; ++i) {
        hk::GameObject& row = AddRow(_list, "", "");
        // A blank row only leaves room at the window's top or bottom: nothing to see or press.
        if (auto* button = row.GetComponent<hk::Button>()) button->SetInteractable(false);
        if (auto* face = row.GetComponent<hk::Image>()) face->SetEnabled(false);
    }
}

// Stops at both ends without wrapping round. The no-year row has no year to count from, so it
// steps to 2004 or 2003, its neighbours in the list.
void AgePage::YearBttnPressed(const std::string& _direction) {
    AudioManager::Instance().PlayButtonClick();
    if (_direction == kUp) {
        if (YearSelected == kLastYear) return;
        YearSelected = YearSelected == kNoYear ? kNoYearUp : YearSelected + 1;
    } else if (_direction == kDown) {
        if (YearSelected == kFirstYear) return;
        YearSelected = YearSelected == kNoYear ? kNoYearDown : YearSelected - 1;
    }
}

void AgePage::MonthBttnPressed(const std::string& _direction) {
    AudioManager::Instance().PlayButtonClick();
    if (_direction == kUp && MonthSelected != 12) ++MonthSelected;
    if (_direction == kDown && MonthSelected != 1) --MonthSelected;
}

void AgePage::SelectedAge(const hk::GameObject& _obj) {
    AudioManager::Instance().PlayButtonClick();
    const hk::Text* text = RowText(_obj);
    if (!text) return;
    if (text->text == kNoYearText) {
        YearSelected = kNoYear;
        return;
    }
    if (const std::optional<int> shown = Number(text->text))
        YearSelected = ShowAge ? thisYear - *shown : *shown;
}

void AgePage::SelectedMonth(const hk::GameObject& _obj) {
    AudioManager::Instance().PlayButtonClick();
    if (const std::optional<int> index = Number(_obj.Name())) MonthSelected = *index + 1;
}

void AgePage::EndDragging(bool _months) {
    if (_months) {
        if (MonthContent)
            MonthSelected = std::clamp(Nearest((Scroll(*MonthContent) + kRowHeight) / kRowHeight), 1, 12);
    } else {
        // The rows stand one further down in the one-list layouts; the no-year row under the frame snaps
        // to the year after it.
        const bool shifted = isVerticalAlone || ShowAge;
        const float p = Scroll(*Content) + (ShowAge && !isVerticalAlone ? kRowHeight : 0.0f);
        const int r = Nearest(p / kRowHeight);
        // Undoes YearPosition, where only the years after the no-year row carry its extra row. In
        // the plain layout scroll 8240 gives r 103 and 2003, 8320 gives 104 and 2004, and 8400
        // gives 105 and again 2004.
        const int year =
            shifted ? kFirstYear - 2 + r + (r <= 105 ? 1 : 0) : kFirstYear - 1 + r + (r <= 104 ? 1 : 0);
        // A list can be dragged past its ends: in the plain layout a scroll of -300 gives 1896,
        // which becomes 1900.
        YearSelected = std::clamp(year, kFirstYear, kLastYear);
    }
    dragging = false;
}

// Gives the scroll that brings a row under the frame, at the third row's place in the window: 1900
// needs 0, or 80 with the third blank row of isVerticalAlone. Rows are counted from kFirstYear, so
// this fits the built list only while MinYear equals it.
float AgePage::YearPosition(int _year) const {
    if (_year == kNoYear) return isVerticalAlone ? 8400.0f : 8320.0f;
    const int row = _year - kFirstYear + (_year > kYearOfNoYearRow ? 1 : 0) + (isVerticalAlone ? 1 : 0);
    return static_cast<float>(row) * kRowHeight;
}

void AgePage::OkayButtonPressed() {
    AudioManager::Instance().PlayButtonClick();
    // Only 0 brings up the error; kNoYear is kept from being confirmed by Update, which turns the
    // button off for it.
    if (YearSelected == 0) {
        errorText->Object().SetActive(true);
        return;
    }
    GameData::SetHasSetAge();
    ClosePopup();
}

void AgePage::ShowPopup() { AgePageParent->SetActive(true); }

void AgePage::ClosePopup() { AgePageParent->SetActive(false); }

void AgePage::Update() {
    OkayBttn->SetInteractable(YearSelected != kNoYear);
    if (!dragging) {
        if (!ShowAge && MonthContent) GlideTo(*MonthContent, MonthPosition(MonthSelected));
        // Nothing chosen yet: the list stays where it was put.
        if (YearSelected != 0) GlideTo(*Content, YearPosition(YearSelected));
    }
    ShowRowsInWindow(*Content);
    if (MonthContent) ShowRowsInWindow(*MonthContent);
}

void AgeListDrag::Start() { assert(page && list && "a list's drag needs its page and list"); }

void AgeListDrag::OnBeginDrag(const hk::PointerEventData&) {
    // The list's place is the base for OnDrag, and without Dragging the page's Update would pull
    // the list back toward its chosen row each frame.
    from_ = list->AnchoredPosition().y;
    page->Dragging();
}

// The list follows the finger from where it went down: a finger going up scrolls on down the list.
void AgeListDrag::OnDrag(const hk::PointerEventData& _event) {
    const auto* window = Object().GetComponent<hk::RectTransform>();
    if (!window) return;
    // Both points are taken in the window's own units, so the list keeps pace with the finger at
    // any canvas scale. From 160, a finger 100 up leaves the list at 260, and letting go makes it
    // glide back to 240.
    const float moved =
        window->ScreenToLocal(_event.position).y - window->ScreenToLocal(_event.pressPosition).y;
    list->SetAnchoredPosition({list->AnchoredPosition().x, from_ + moved});
}

void AgeListDrag::OnEndDrag(const hk::PointerEventData&) { page->EndDragging(months); }

}  // namespace herd
