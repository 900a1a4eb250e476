/*
 * Builds small UI scenes, runs a frame and inspects the draw list that results: the order of its
 * commands, their place on screen, and the polygons and colours of filled shapes. Scene positions
 * count from the screen centre with y upwards, while commands use pixels from the top left with y
 * downwards, so the expected values are converted by hand around the centre (960, 540). Three
 * helpers reduce a list to its names, total area or bounding box, and a test runs another frame
 * after changing the scene before it reads the list again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"
#include "tests/support/UiScene.h"

namespace hk {
namespace {

using Command = DrawList::Command;
constexpr float kPi = 3.14159265358979f;

// Copies the texts in list order, which is the drawing order, so a later name is painted over an
// earlier one. For a picture command the text is the picture's name.
std::vector<std::string> Names(const DrawList& _list) {
    std::vector<std::string> out;
    for (const Command& c : _list.Commands()) out.emplace_back(_list.Text(c));
    return out;
}

// Uses the shoelace formula on each polygon. Taking the absolute value per polygon makes the
// winding direction irrelevant, but overlapping polygons would be counted twice.
float Area(const DrawList& _list) {
    float total = 0.0f;
    for (const Command& c : _list.Commands()) {
        const auto p = _list.Points(c);
        float twice = 0.0f;
        for (size_t i = 0; i < p.size(); ++i) {
            // The modulo joins the last point back to the first, closing the outline. A 200x100
            // rectangle sums to 40000, which is halved to 20000.
            const Vec2 a = p[i], b = p[(i + 1) % p.size()];
            twice += a.x * b.y - b.x * a.y;
        }
        total += std::fabs(twice) * 0.5f;
    }
    return total;
}

// The limits start inverted so that the first point replaces them. A list without points therefore
// returns a width and height of about -2e9, and callers must rule that case out first.
Rect Bounds(const DrawList& _list) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Command& c : _list.Commands())
        for (Vec2 p : _list.Points(c)) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(UiDraw, GraphicsDrawInDrawingOrderWithCanvasesBySortOrder) {
    test::UiScene s;
    // Popups is created before Hud but has the higher sort order, so creation order alone would
    // give the wrong result.
    GameObject& popupCanvas = s.rt.CreateObject("Popups");
    popupCanvas.AddComponent<Canvas>().SetSortOrder(2);
    GameObject& hudCanvas = s.rt.CreateObject("Hud");
    hudCanvas.AddComponent<Canvas>().SetSortOrder(1);
    for (auto [name, parent] : {std::pair{"popup", &popupCanvas}, std::pair{"hud", &hudCanvas},
                                std::pair{"back", &s.canvasObject}, std::pair{"front", &s.canvasObject}})
        s.Box(name, parent, {0, 0}, {100, 100}).GetComponent<Image>()->picture = name;
    GameObject& hidden = s.Box("hidden", nullptr, {0, 0}, {100, 100});
    hidden.GetComponent<Image>()->picture = "hidden";
    hidden.SetActive(false);
    s.rt.RunFrames(1);
    EXPECT_EQ(Names(s.rt.GetDrawList()), (std::vector<std::string>{"back", "front", "hud", "popup"}));

    // Moving to the last sibling puts this box on top within its own canvas only; the hud and
    // popup canvases still draw after it.
    s.rt.FindObject("back")->SetAsLastSibling();
    s.rt.RunFrames(1);
    EXPECT_EQ(Names(s.rt.GetDrawList()), (std::vector<std::string>{"front", "back", "hud", "popup"}));
}

// A canvas deep in one branch still ranks against every canvas on screen: a tutorial layer kept under a
// manager object draws over a menu canvas at the scene's root, and a negative order goes under the rest.
TEST(UiDraw, ASortOrderRanksACanvasAgainstEveryCanvasWhereverItSits) {
    test::UiScene s;
    GameObject& manager = s.rt.CreateObject("Manager");
    GameObject& fingers = s.rt.CreateObject("Fingers", &manager);
    fingers.AddComponent<Canvas>().SetSortOrder(15);
    GameObject& menus = s.rt.CreateObject("Menus");
    menus.AddComponent<Canvas>().SetSortOrder(10);
    // Backdrop sits inside the Menus canvas, yet its order of -1 places it below that parent and
    // below the scene's own canvas too.
    GameObject& backdrop = s.rt.CreateObject("Backdrop", &menus);
    backdrop.AddComponent<Canvas>().SetSortOrder(-1);
    for (auto [name, parent] : {std::pair{"finger", &fingers}, std::pair{"menu", &menus},
                                std::pair{"sky", &backdrop}, std::pair{"world", &s.canvasObject}})
        s.Box(name, parent, {0, 0}, {100, 100}).GetComponent<Image>()->picture = name;
    s.rt.RunFrames(1);
    EXPECT_EQ(Names(s.rt.GetDrawList()), (std::vector<std::string>{"sky", "world", "menu", "finger"}));
    // Under a hidden parent a layer shows nothing.
    manager.SetActive(false);
    // Fingers itself is still active; switching off its parent is enough to drop its canvas from
    // the list.
    s.rt.RunFrames(1);
    EXPECT_EQ(Names(s.rt.GetDrawList()), (std::vector<std::string>{"sky", "world", "menu"}));
}

TEST(UiDraw, PicturesAndTextsLandOnTheirRectanglesOnScreen) {
    test::UiScene s;
    // The centre lands at (960 - 460, 540 - 240) = (500, 300), and taking off half of 200x100
    // gives the expected corner (400, 250).
    GameObject& icon = s.Box("icon", nullptr, {-460, 240}, {200, 100});
    auto& image = *icon.GetComponent<Image>();
    image.picture = "egg";
    image.color = {1, 0.5f, 0.5f, 1};
    image.fillAmount = 0.25f;
    image.fillMethod = Image::FillMethod::Radial;
    GameObject& title = s.Box("title", nullptr, {0, 0}, {400, 80});
    title.SetLocalRotation(30.0f);
    title.SetLocalScale({1.5f, 1.5f});
    // Box supplies an Image, which would add a third command; with it disabled the title
    // contributes only its text.
    title.GetComponent<Image>()->SetEnabled(false);
    auto& text = title.AddComponent<Text>();
    text.text = "WATCH AD";
    text.fontSize = 40.0f;
    text.bold = true;
    s.rt.RunFrames(1);

    const auto& commands = s.rt.GetDrawList().Commands();
    // This has to stop the test on failure, because the two commands are indexed right after it.
    ASSERT_EQ(commands.size(), 2u);
    const Command& picture = commands[0];
    EXPECT_EQ(picture.kind, Command::Kind::Picture);
    EXPECT_EQ(picture.rect, (Rect{400, 250, 200, 100}));
    EXPECT_EQ(picture.color, image.color);
    EXPECT_EQ(picture.fillAmount, 0.25f);
    EXPECT_EQ(picture.fillMethod, Image::FillMethod::Radial);
    const Command& label = commands[1];
    EXPECT_EQ(label.kind, Command::Kind::Text);
    EXPECT_EQ(s.rt.GetDrawList().Text(label), "WATCH AD");
    // The rectangle is scaled but not rotated: 400 times 1.5 is 600, and the font grows from 40 to
    // 60 in the same way. The turn is carried separately in the rotation field.
    EXPECT_NEAR(label.rect.w, 600.0f, 1e-3f);
    EXPECT_NEAR(label.rect.Center().x, 960.0f, 1e-3f);
    EXPECT_NEAR(label.fontSize, 60.0f, 1e-3f);
    EXPECT_NEAR(label.rotation, -30.0f, 1e-3f);  // counter-clockwise in the scene
    EXPECT_TRUE(label.bold);

    image.SetNativeSize();  // unknown picture: the size stays
    EXPECT_EQ(icon.GetComponent<RectTransform>()->SizeDelta(), (Vec2{200, 100}));
    // Only the registered size matters here, so the drawing callback is empty.
    s.rt.Pictures().Register("egg", {120, 160}, [](DrawList&, Vec2) {});
    image.SetNativeSize();
    EXPECT_EQ(icon.GetComponent<RectTransform>()->SizeDelta(), (Vec2{120, 160}));
}

TEST(UiDraw, ShapesShowTheirFillAmount) {
    struct Case {
        Image::FillMethod method;
        float fill;
        Rect bounds;  // screen space; the shape is 200x100 at the screen centre
    };
    // The full shape spans x 860 to 1060 and y 490 to 590. A vertical fill of 0.25 keeps the
    // lowest 25 pixels, starting at 490 + 75 = 565, and a radial quarter covers the upper right,
    // starting at x 960.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0.5f, {860, 490, 100, 100}},
        {Image::FillMethod::Vertical, 0.25f, {860, 565, 200, 25}},  // from the bottom
        {Image::FillMethod::Radial, 0.25f, {960, 490, 100, 50}},    // clockwise from the top
        {Image::FillMethod::Radial, 0.5f, {960, 490, 100, 100}},
        {Image::FillMethod::Radial, 1.0f, {860, 490, 200, 100}},
        {Image::FillMethod::Horizontal, 0.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " " << c.fill);
        test::UiScene s;
        auto& image = *s.Box("bar", nullptr, {0, 0}, {200, 100}).GetComponent<Image>();
        image.fillMethod = c.method;
        image.fillAmount = c.fill;
        s.rt.RunFrames(1);
        const DrawList& list = s.rt.GetDrawList();
        // A zero fill must produce no command at all. The case ends here because Bounds has no
        // meaningful answer for an empty list.
        if (c.fill == 0.0f) {
            EXPECT_EQ(list.Size(), 0u);
            continue;
        }
        const Rect b = Bounds(list);
        EXPECT_NEAR(b.x, c.bounds.x, 1e-2f);
        EXPECT_NEAR(b.y, c.bounds.y, 1e-2f);
        EXPECT_NEAR(b.w, c.bounds.w, 1e-2f);
        EXPECT_NEAR(b.h, c.bounds.h, 1e-2f);
        // The radial cases fit this formula because quarters of a rectangle around its centre have
        // equal areas. An eighth of a turn from the top would cover 1250, not 2500, so such a case
        // would need its own expected area.
        EXPECT_NEAR(Area(list), 200.0f * 100.0f * c.fill, 0.5f);
    }
}

TEST(UiDraw, ARoundShapesRadialFillStaysInsideItsCircle) {
    constexpr float kRadius = 100.0f;
    const Vec2 centre{960.0f, 540.0f};
    // A fill of 0.25 is a sector of about 7854, and the area check below accepts roughly 7697 to
    // 7854, that is 98 to 100 percent of the true sector.
    const float circle = kPi * kRadius * kRadius;
    for (const float fill : {0.1f, 0.25f, 0.6f, 1.0f}) {
        SCOPED_TRACE(fill);
        test::UiScene s;
        auto& image = *s.Box("ring", nullptr, {0, 0}, {2 * kRadius, 2 * kRadius}).GetComponent<Image>();
        // A corner radius of half the side turns the square into a circle.
        image.cornerRadius = kRadius;
        image.fillMethod = Image::FillMethod::Radial;
        image.fillAmount = fill;
        s.rt.RunFrames(1);
        const DrawList& list = s.rt.GetDrawList();
        float farthest = 0.0f;
        for (const Command& c : list.Commands())
            for (Vec2 p : list.Points(c)) farthest = std::max(farthest, (p - centre).Length());
        // A fill cut from the square instead of the circle could reach a corner about 141 away
        // from the centre.
        EXPECT_NEAR(farthest, kRadius, 0.01f);
        // The circle is drawn as a polygon a little inside it.
        EXPECT_NEAR(Area(list), circle * fill * 0.99f, circle * fill * 0.01f);
    }
}

TEST(UiDraw, AShapeShadesDownwardsAndAnInvisibleOneDrawsNothing) {
    test::UiScene s;
    auto& image = *s.Box("panel", nullptr, {0, 0}, {200, 100}).GetComponent<Image>();
    image.color = Color::Rgb(255, 200, 0);
    image.bottomColor = Color::Rgb(255, 120, 0);
    image.cornerRadius = 20.0f;
    image.fillMethod = Image::FillMethod::Vertical;
    // The lower half stays visible, so its top edge takes the colour midway between the two: green
    // (200 + 120) / 2 = 160, while the bottom edge keeps the full bottom colour.
    image.fillAmount = 0.5f;
    s.rt.RunFrames(1);
    ASSERT_EQ(s.rt.GetDrawList().Size(), 1u);
    const Command& c = s.rt.GetDrawList().Commands()[0];
    EXPECT_EQ(c.color2, *image.bottomColor);
    EXPECT_NEAR(c.color.g, (120.0f + 40.0f) / 255.0f, 1e-4f);  // half way up the shading
    EXPECT_GT(c.pointCount, 4u);                               // rounded

    // The bottom colour has its own alpha, so both ends are made transparent before the list is
    // expected to be empty.
    image.color.a = 0.0f;
    image.bottomColor->a = 0.0f;
    s.rt.RunFrames(1);
    EXPECT_EQ(s.rt.GetDrawList().Size(), 0u);
}

}  // namespace
}  // namespace hk
