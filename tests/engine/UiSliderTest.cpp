#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/Slider.h"
#include "tests/support/UiScene.h"

namespace hk {
namespace {

// An age slider: 640 wide at the screen centre, a fill area and a handle area inside it.
struct SliderScene : test::UiScene {
    GameObject& object = Box("age", nullptr, {0, 0}, {640, 60});
    Slider& slider = object.AddComponent<Slider>();
    RectTransform& fill = Part("fill", "fill area");
    RectTransform& handle = Part("handle", "handle area");
    std::vector<float> changes;
    Subscription recording;

    SliderScene() {
        handle.SetSizeDelta({40, 0});
        slider.fillRect = fill;
        slider.handleRect = handle;
        slider.SetMaxValue(65.0f);
        slider.SetWholeNumbers(true);
        recording = slider.onValueChanged.Add([this](float _v) { changes.push_back(_v); });
        rt.RunFrames(1);
    }
    RectTransform& Part(const char* _name, const char* _area) {
        GameObject& area = rt.CreateObject(_area, &object);
        RectTransform::On(area).FillParent();
        GameObject& part = Box(_name, &area, {0, 0}, {0, 0});
        auto& rect = *part.GetComponent<RectTransform>();
        rect.FillParent();
        return rect;
    }
};

TEST(UiSlider, ValuesAreClampedAndRoundedToWholeNumbers) {
    struct Case {
        float input;
        float expected;
    };
    const Case cases[] = {{70.0f, 65.0f},
                          {-3.0f, 1.0f},
                          {3.4f, 3.0f},
                          {3.5f, 4.0f},
                          {64.6f, 65.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 1.0f},
                          {std::numeric_limits<float>::infinity(), 65.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        SliderScene s;
        s.slider.SetMinValue(1.0f);  // the value rises from 0 to the new minimum, and says so
        EXPECT_EQ(s.changes, std::vector<float>{1.0f});
        s.slider.SetValue(c.input);
        EXPECT_EQ(s.slider.Value(), c.expected);
        s.slider.SetValue(c.expected);  // no change, no event
        EXPECT_EQ(s.changes.size(), c.expected == 1.0f ? 1u : 2u);
    }
}

TEST(UiSlider, WholeNumbersStayInsideBoundsThatAreNotWhole) {
    SliderScene s;
    s.slider.SetMinValue(0.5f);
    s.slider.SetMaxValue(3.5f);
    s.slider.SetValue(3.6f);
    EXPECT_EQ(s.slider.Value(), 3.0f);
    s.slider.SetValue(0.5f);
    EXPECT_EQ(s.slider.Value(), 1.0f);
    s.slider.SetWholeNumbers(false);
    s.slider.SetValueWithoutNotify(0.75f);
    EXPECT_EQ(s.slider.Value(), 0.75f);
    EXPECT_EQ(s.changes, (std::vector<float>{1.0f, 3.0f, 1.0f}));
}

TEST(UiSlider, PressingAndDraggingSetTheValueInWholeStepsAndMoveFillAndHandle) {
    SliderScene s;
    s.Down({0, 0});  // the middle: 32.5 rounds to 33
    EXPECT_EQ(s.slider.Value(), 33.0f);
    s.rt.RunFrames(1);
    EXPECT_NEAR(s.fill.AnchorMax().x, 33.0f / 65.0f, 1e-6f);
    EXPECT_NEAR(s.handle.WorldCenter().x, -320.0f + 640.0f * 33.0f / 65.0f, 1e-3f);
    EXPECT_NEAR(s.fill.Size().x, 640.0f * 33.0f / 65.0f, 1e-3f);

    s.MoveTo({-160, 0});
    EXPECT_EQ(s.slider.Value(), 16.0f);  // a quarter: 16.25
    s.MoveTo({900, 0});                  // well past the end, off the slider
    EXPECT_EQ(s.slider.Value(), 65.0f);
    s.Up({900, 0});
    EXPECT_EQ(s.changes, (std::vector<float>{33.0f, 16.0f, 65.0f}));

    // Taking hold of the handle off its centre does not make it jump.
    s.slider.SetValue(13.0f);
    s.rt.RunFrames(1);
    const float handleX = s.handle.WorldCenter().x;
    s.Down({handleX + 15.0f, 0});
    EXPECT_EQ(s.slider.Value(), 13.0f);
    s.MoveTo({handleX + 15.0f + 64.0f, 0});  // a tenth of the slider further
    EXPECT_EQ(s.slider.Value(), 20.0f);      // 13 + 6.5, rounded
    s.Up({handleX, 0});

    s.slider.SetInteractable(false);
    s.Tap({-300, 0});
    EXPECT_EQ(s.slider.Value(), 20.0f);
}

TEST(UiSlider, AVerticalReversedSliderRunsDownwards) {
    SliderScene s;
    s.object.GetComponent<RectTransform>()->SetSizeDelta({60, 640});
    s.slider.direction = Slider::Direction::TopToBottom;
    s.Down({0, 160});  // a quarter of the way down from the top
    EXPECT_EQ(s.slider.Value(), 16.0f);
    EXPECT_NEAR(s.fill.AnchorMin().y, 1.0f - 16.0f / 65.0f, 1e-6f);
    EXPECT_EQ(s.fill.AnchorMax().y, 1.0f);
}

}  // namespace
}  // namespace hk
