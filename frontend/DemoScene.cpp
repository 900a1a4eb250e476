/*
 * Sets up one object that draws a full-canvas board and counts taps on its button, plus the star
 * picture it shows. Update turns pointer events into pressed_ and taps_, and Draw derives the
 * button's colour, depth and label from them, so the look holds no state of its own.
 */
#include "frontend/DemoScene.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Units.h"

namespace hk {

namespace {

constexpr const char* kStarPicture = "demo.star";
constexpr Rect kPanel{360, 140, 1200, 800};
constexpr Rect kButton{660, 560, 600, 220};
constexpr std::array<Color, 4> kButtonColors = {Color::Rgb(255, 150, 190), Color::Rgb(140, 200, 255),
                                                Color::Rgb(150, 225, 160), Color::Rgb(255, 210, 120)};

// Tips and dents alternate every 36 degrees, starting with a tip at -90, straight up because y
// grows downwards. The facets lie over the gold pieces, so each is added after its own kite.
void PaintStar(DrawList& _list, Vec2 _size) {
    const Vec2 centre = _size * 0.5f;
    const float outer = std::min(_size.x, _size.y) * 0.5f, inner = outer * 0.45f;
    // Five convex kites around a pentagon make the star without a concave outline.
    std::array<Vec2, 5> tips, dents;
    for (int i = 0; i < 5; ++i) {
        const float a = (-90.0f + 72.0f * i) * 3.14159265f / 180.0f, b = a + 36.0f * 3.14159265f / 180.0f;
        tips[i] = centre + Vec2{std::cos(a), std::sin(a)} * outer;
        dents[i] = centre + Vec2{std::cos(b), std::sin(b)} * inner;
    }
    // Gradients run per shape, so the pieces share one flat colour; lighter facets give the star depth.
    const Color gold = Color::Rgb(255, 196, 70), light = Color::Rgb(255, 228, 130);
    _list.AddPolygon(dents, gold);
    for (int i = 0; i < 5; ++i) {
        // The dent before tip i has index i - 1, written as i + 4 to stay positive under the
        // modulo: tip 0 sits between dents 4 and 0.
        const std::array<Vec2, 3> kite = {dents[(i + 4) % 5], tips[i], dents[i]};
        _list.AddPolygon(kite, gold);
        const std::array<Vec2, 3> facet = {centre, dents[(i + 4) % 5], tips[i]};
        _list.AddPolygon(facet, light);
    }
}

class DemoBoard : public Component {
public:
    void Update() override {
        for (const PointerInput& p : GetRuntime().GetInput().Pointers()) {
            // A tap needs both its press and its release inside the button. Sliding off in between
            // does not cancel it, and a release anywhere clears the press.
            if (p.type == PointerInput::Type::Down) pressed_ = kButton.Contains(p.screen);
            if (p.type == PointerInput::Type::Up) {
                if (pressed_ && kButton.Contains(p.screen)) ++taps_;
                pressed_ = false;
            }
        }
    }

    void Draw(DrawList& _list) override {
        const float t = static_cast<float>(GetTime().unscaledTime);
        _list.AddRect({0, 0, kReferenceWidth, kReferenceHeight}, Color::Rgb(70, 140, 200));
        const std::array<Vec2, 4> ground = {Vec2{0, 820}, Vec2{kReferenceWidth, 760},
                                            Vec2{kReferenceWidth, kReferenceHeight}, Vec2{0, kReferenceHeight}};
        _list.AddPolygon(ground, Color::Rgb(140, 210, 110), Color::Rgb(70, 150, 70));
        _list.AddRoundedRect({}, kPanel, 60, Color::Rgb(255, 250, 240), Color::Rgb(240, 220, 250));
        _list.AddText({kPanel.x, 200, kPanel.w, 120}, "Herdkeeper", 96, Color::Rgb(120, 70, 150),
                      DrawList::Align::Center, true);
        _list.AddText({kPanel.x, 340, kPanel.w, 80}, "Tap the button!", 56, Color::Rgb(90, 90, 110));
        // One star adds the offset and the other subtracts it, so they move up to 8 units in
        // opposite directions.
        const float bob = std::sin(t * 3.0f) * 8.0f;
        _list.AddPicture({420, 180 + bob, 160, 160}, kStarPicture, Color{}, t * 20.0f);
        _list.AddPicture({1340, 180 - bob, 160, 160}, kStarPicture, Color::Rgb(255, 190, 220), -t * 20.0f);

        // The colours repeat every four taps: the fifth tap shows the second colour again.
        const Color face = kButtonColors[taps_ % kButtonColors.size()];
        const Color shade = Color::Lerp(face, Color::Rgb(0, 0, 0), pressed_ ? 0.3f : 0.15f);
        // The base lies 16 units below the resting face and is drawn first, so it shows as a lower
        // edge. A pressed face sinks by 10, leaving 6 visible. The radius of 110 is half the
        // height, which makes the ends fully round.
        _list.AddRoundedRect({}, {kButton.x, kButton.y + 16, kButton.w, kButton.h}, 110, shade, shade);
        const float sink = pressed_ ? 10.0f : 0.0f;
        _list.AddRoundedRect({}, {kButton.x, kButton.y + sink, kButton.w, kButton.h}, 110, face, shade);
        const std::string label = taps_ == 0 ? "Tap me" : std::to_string(taps_) + (taps_ == 1 ? " tap" : " taps");
        _list.AddText({kButton.x, kButton.y + sink, kButton.w, kButton.h}, label, 84, Color{}, DrawList::Align::Center,
                      true);
    }

private:
    int taps_ = 0;
    bool pressed_ = false;
};

}  // namespace

// DemoBoard asks for the star by name when it draws, so the painter is registered before the
// object is made.
void BuildDemoScene(Runtime& _runtime) {
    _runtime.Pictures().Register(kStarPicture, {256, 256}, &PaintStar);
    _runtime.CreateObject("Demo").AddComponent<DemoBoard>();
}

}  // namespace hk
