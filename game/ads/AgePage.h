// The year page: the player's birth year and month picked from two scrolling lists (or, as a variant, an
// age from one), with buttons that step the choice up and down. A dragged list snaps to the row under its
// frame when let go, and every frame the lists glide toward the rows chosen. It records only that it was
// answered ("HasSetAge"); the game asks with the slider page.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"

namespace herd {

class AgePage : public hk::Component {
public:
    static constexpr float kRowHeight = 80.0f;
    // The share of the way to its chosen row a list glides each frame.
    static constexpr float kGlide = 0.26f;
    // The choice of no year at all, made only by pressing its row.
    static constexpr int kNoYear = 1000;
    static constexpr const char* kNoYearText = "- - - -";
    static constexpr const char* kHasSetAgeKey = GameData::kHasSetAgeKey;
    static constexpr const char* kUp = "up";
    static constexpr const char* kDown = "down";
    // The years the buttons step between, and the ones they start from on the no-year row.
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2019;
    static constexpr int kNoYearUp = 2004;
    static constexpr int kNoYearDown = 2003;

    // Set on the scene.
    hk::Ref<hk::GameObject> AgePageParent;
    int MinYear = kFirstYear;
    int MaxYear = kLastYear;
    // One list row: a button with a text.
    hk::Template AgeRowTemplate;
    // The year list; its vertical position is how far the list is scrolled.
    hk::Ref<hk::RectTransform> Content;
    // The month list; may be absent, and with it its frame and its step buttons.
    hk::Ref<hk::RectTransform> MonthContent;
    hk::Ref<hk::Button> OkayBttn;
    hk::Ref<hk::GameObject> AgeParent;
    hk::Ref<hk::GameObject> MonthSelectedIcon, YearSelectedIcon;
    hk::Ref<hk::Text> errorText;
    // The rows show ages instead of years, and there is no month list.
    bool ShowAge = false;
    // A layout with the year list one row further down.
    bool isVerticalAlone = false;
    // The year the shown ages count from.
    int thisYear = kLastYear;
    // The buttons that step the year and the month.
    hk::Ref<hk::Button> yearUpBttn, yearDownBttn, monthUpBttn, monthDownBttn;

    // 0 until something is chosen; kNoYear for the no-year row.
    int YearSelected = 0;
    int MonthSelected = 1;
    std::vector<std::string> Months;

    void YearBttnPressed(const std::string& _direction);
    void MonthBttnPressed(const std::string& _direction);
    // _obj is a row of the year list or of the month list.
    void SelectedAge(const hk::GameObject& _obj);
    void SelectedMonth(const hk::GameObject& _obj);
    void Dragging() { dragging = true; }
    void EndDragging(bool _months);
    void OkayButtonPressed();
    void ShowPopup();
    void ClosePopup();

    // Where a list stands for a year or a month under its frame.
    float YearPosition(int _year) const;
    static float MonthPosition(int _month) { return static_cast<float>(_month) * kRowHeight - kRowHeight; }

protected:
    void Start() override;
    void Update() override;

private:
    void BuildLists();
    hk::GameObject& AddRow(hk::RectTransform& _list, const std::string& _name, const std::string& _text);
    void AddBlankRows(hk::RectTransform& _list, int _count);
    void Connect(const hk::Ref<hk::Button>& _button, std::function<void()> _action);

    bool dragging = false;
    std::vector<hk::Subscription> connections_;
};

// Drags one of the year page's lists up and down under the finger, and tells the page when the drag
// begins and ends so that it snaps to a row.
class AgeListDrag : public hk::Component,
                    public hk::IBeginDragHandler,
                    public hk::IDragHandler,
                    public hk::IEndDragHandler {
public:
    // Set on the scene.
    hk::Ref<AgePage> page;
    hk::Ref<hk::RectTransform> list;
    bool months = false;

    void OnBeginDrag(const hk::PointerEventData&) override;
    void OnDrag(const hk::PointerEventData& _event) override;
    void OnEndDrag(const hk::PointerEventData&) override;

protected:
    void Start() override;

private:
    // Where the list stood when the finger went down.
    float from_ = 0.0f;
};

}  // namespace herd
