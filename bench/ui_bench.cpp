// What the interface costs a frame: a screen full of panels with buttons (an image and a label each),
// laid out, drawn, and a finger dragging across it so every frame routes one pointer event (layout,
// topmost-graphic search and drag delivery) on top of the draw.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Units.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Gives the dragging finger a drag handler on the background, which is the ancestor of every
// panel, button and label.
struct Pan : hk::Component, hk::IDragHandler {
    int drags = 0;
    void OnDrag(const hk::PointerEventData&) override { ++drags; }
};

void BuildMenus(hk::Runtime& _rt, int _buttons) {
    hk::GameObject& canvas = _rt.CreateObject("Canvas");
    canvas.AddComponent<hk::Canvas>();
    hk::GameObject& background = _rt.CreateObject("Background", &canvas);
    hk::RectTransform::On(background).FillParent();
    background.AddComponent<hk::Image>();
    background.AddComponent<Pan>();
    constexpr int kPerPanel = 20;
    hk::GameObject* panel = nullptr;
    for (int i = 0; i < _buttons; ++i) {
        // Starts a new full-size panel every 20 buttons, so 200 buttons make 10 stacked panels.
        // Button 0 always starts one, so panel is set before it is first used as a parent.
        if (i % kPerPanel == 0) {
            panel = &_rt.CreateObject("Panel" + std::to_string(i / kPerPanel), &background);
            hk::RectTransform::On(*panel).FillParent();
            panel->AddComponent<hk::Image>().color.a = 0.2f;
        }
        hk::GameObject& b = _rt.CreateObject("Button" + std::to_string(i), panel);
        auto& rect = hk::RectTransform::On(b);
        rect.SetSizeDelta({160, 80});
        // Places buttons on a grid of ten columns and ten rows: button 57 sits at (390, 50).
        // Button 100 returns to the place of button 0, so larger counts pile up in depth instead
        // of leaving the screen.
        rect.SetAnchoredPosition({-800.0f + 170.0f * static_cast<float>(i % 10),
                                  -400.0f + 90.0f * static_cast<float>(i / 10 % 10)});
        b.AddComponent<hk::Image>().cornerRadius = 16.0f;
        b.AddComponent<hk::Button>();
        hk::GameObject& label = _rt.CreateObject("Label", &b);
        hk::RectTransform::On(label).FillParent();
        label.AddComponent<hk::Text>().text = "PLAY";
    }
}

void DragAcrossMenus(benchmark::State& _state) {
    hk::Runtime rt;
    BuildMenus(rt, static_cast<int>(_state.range(0)));
    // The finger goes down once, in a frame of its own before timing, and is not lifted, so each
    // later move continues the same press.
    rt.GetInput().QueuePointer({hk::PointerInput::Type::Down, hk::SceneToScreen({0, 0}), 0});
    rt.Frame(1.0 / 60.0);
    float x = 0.0f;
    for (auto _ : _state) {
        // Steps by 40 up to 840, then jumps back to -800. The position differs from the last one
        // in every frame, so no iteration queues a move that goes nowhere.
        x = x > 800.0f ? -800.0f : x + 40.0f;
        rt.GetInput().QueuePointer({hk::PointerInput::Type::Move, hk::SceneToScreen({x, 0}), 0});
        rt.Frame(1.0 / 60.0);
    }
    _state.counters["graphics"] = static_cast<double>(rt.GetDrawList().Size());
}
BENCHMARK(DragAcrossMenus)->Arg(40)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
