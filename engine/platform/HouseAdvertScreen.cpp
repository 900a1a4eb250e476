/*
 * Builds the full-screen advert as a tree of scene objects and plays it against one running time.
 * Open makes the root and calls Build, which keeps references to the parts that change later.
 * Update adds real time to elapsed_, from which the countdown, the close button's appearance and
 * its pulse are all worked out. The button and the back key both end in Close, which reports the
 * closing and destroys the root.
 */
#include "engine/platform/HouseAdvertScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hk {

namespace {

constexpr Color kSkyTop = Color::Rgb(255, 196, 232);
constexpr Color kSkyBottom = Color::Rgb(150, 210, 255);
constexpr Color kInk = Color::Rgb(90, 40, 130);
constexpr Color kWhite = Color::Rgb(255, 255, 255);
constexpr Color kMarkBack = Color::Rgb(255, 220, 70);
constexpr Color kRingBack = Color::Rgb(255, 255, 255, 200);
constexpr Color kRing = Color::Rgb(120, 70, 190);
constexpr Color kDigitsBack = Color::Rgb(70, 40, 110);
constexpr Color kCloseBack = Color::Rgb(70, 50, 100, 220);
constexpr Color kRewardBack = Color::Rgb(255, 200, 40);
constexpr float kRingSize = 280.0f;
constexpr float kRingWidth = 26.0f;
constexpr float kCloseSize = 220.0f;

// Both anchors are the same point, so _size is the full size rather than an addition to the
// parent's, and _offset is counted from that point. At the top right, negative offsets lead
// inward.
GameObject& Area(GameObject& _parent, const char* _name, Vec2 _anchor, Vec2 _offset, Vec2 _size) {
    GameObject& o = _parent.GetRuntime().CreateObject(_name, &_parent);
    RectTransform& rect = RectTransform::On(o);
    rect.SetAnchors(_anchor, _anchor);
    rect.SetSizeDelta(_size);
    rect.SetAnchoredPosition(_offset);
    return o;
}

// A corner of half the side makes a square a disc, as the ring and close button do; 0 keeps square
// corners.
Image& Shape(GameObject& _object, Color _color, float _corner) {
    Image& image = _object.AddComponent<Image>();
    image.color = _color;
    image.cornerRadius = _corner;
    return image;
}

// Words take no touches, so a tap on the cross reaches the button under it.
Text& Words(GameObject& _parent, const char* _name, Vec2 _anchor, Vec2 _offset, Vec2 _size,
            const std::string& _text, float _fontSize, Color _color) {
    Text& text = Area(_parent, _name, _anchor, _offset, _size).AddComponent<Text>();
    text.text = _text;
    text.fontSize = _fontSize;
    text.color = _color;
    text.bold = true;
    text.raycastTarget = false;
    return text;
}

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};

}  // namespace

// The caller sets the callbacks on the returned screen. That is early enough, since Build raises
// neither of them; they come only from Update and Close.
HouseAdvertScreen& HouseAdvertScreen::Open(Runtime& _runtime, const Creative& _creative) {
    GameObject& root = _runtime.CreateObject(kObjectName);
    root.AddComponent<Canvas>().SetSortOrder(kCanvasOrder);
    HouseAdvertScreen& screen = root.AddComponent<HouseAdvertScreen>();
    screen.Build(_creative);
    return screen;
}

void HouseAdvertScreen::Build(const Creative& _creative) {
    GameObject& root = Object();
    // The backdrop takes every touch, so nothing of the game beneath can be touched while it plays.
    GameObject& backdrop = GetRuntime().CreateObject("Backdrop", &root);
    RectTransform::On(backdrop).FillParent();
    Image& sky = Shape(backdrop, kSkyTop, 0.0f);
    sky.bottomColor = kSkyBottom;

    if (!_creative.picture.empty()) {
        Image& picture =
            Area(backdrop, "Picture", kCentre, {0.0f, 40.0f}, {620.0f, 620.0f}).AddComponent<Image>();
        picture.picture = _creative.picture;
        picture.raycastTarget = false;
    }
    Words(backdrop, "TitleShadow", kCentre, {6.0f, 324.0f}, {1300.0f, 160.0f}, _creative.title, 130.0f, kInk);
    Words(backdrop, "Title", kCentre, {0.0f, 330.0f}, {1300.0f, 160.0f}, _creative.title, 130.0f, kWhite);
    Words(backdrop, "Tagline", kCentre, {0.0f, -380.0f}, {1700.0f, 110.0f}, _creative.tagline, 70.0f, kInk);

    GameObject& mark = Area(backdrop, "AdvertMark", kTopLeft, {230.0f, -100.0f}, {380.0f, 140.0f});
    Shape(mark, kMarkBack, 40.0f).raycastTarget = false;
    Words(mark, "Label", kCentre, {}, {360.0f, 130.0f}, kAdvertMark, 90.0f, kInk);

    // Big white digits on a dark disc inside the ring, readable from across the room.
    GameObject& ring = Area(backdrop, "Countdown", kTopRight, {-190.0f, -190.0f}, {kRingSize, kRingSize});
    Shape(ring, kRingBack, kRingSize * 0.5f).raycastTarget = false;
    GameObject& fill = GetRuntime().CreateObject("Ring", &ring);
    RectTransform::On(fill).FillParent();
    ring_ = Shape(fill, kRing, kRingSize * 0.5f);
    ring_->fillMethod = Image::FillMethod::Radial;
    ring_->raycastTarget = false;
    // 280 less 26 on either side gives a disc of 228, which leaves the ring showing as a band 26
    // wide.
    const float inner = kRingSize - 2.0f * kRingWidth;
    GameObject& disc = Area(ring, "Disc", kCentre, {}, {inner, inner});
    Shape(disc, kDigitsBack, inner * 0.5f).raycastTarget = false;
    secondsText_ = Words(disc, "Seconds", kCentre, {0.0f, 4.0f}, {inner, inner}, "", 150.0f, kWhite);

    GameObject& close = Area(backdrop, kCloseName, kTopRight, {-190.0f, -480.0f}, {kCloseSize, kCloseSize});
    closeFace_ = Shape(close, kCloseBack, kCloseSize * 0.5f);
    closeCross_ = Words(close, "Cross", kCentre, {}, {kCloseSize, kCloseSize}, "X", 130.0f, kWhite);
    Image& picture =
        Area(close, "Reward", kCentre, {}, {kCloseSize * 0.8f, kCloseSize * 0.8f}).AddComponent<Image>();
    picture.raycastTarget = false;
    // Hidden until the reward is earned; ShowRewardReady then swaps it with the cross.
    picture.Object().SetActive(false);
    closePicture_ = picture;
    close_ = close.AddComponent<Button>();
    closing_ = close_->onClick.Add([this] { Close(); });
    close.SetActive(false);
    // Sets the first digits, 15, and an empty ring without waiting for an Update.
    ShowProgress();
}

int HouseAdvertScreen::SecondsLeft() const {
    // Rounds up, so 14.8 seconds left shows 15 and 0 appears only at the end. The tiny subtraction
    // absorbs error from adding up frame times: 10.0000000001 shows 10, not 11.
    return static_cast<int>(std::ceil(std::max(0.0, kPlaySeconds - elapsed_) - 1e-9));
}

void HouseAdvertScreen::Update() {
    if (closed_) return;
    elapsed_ += GetTime().unscaledDeltaTime;
    if (!playedToEnd_ && elapsed_ >= kPlaySeconds) {
        // Set before the callback, so the end is reported once. It also comes before the back key
        // is read, so a frame that does both reports the reward ahead of the closing.
        playedToEnd_ = true;
        if (onPlayedToEnd) onPlayedToEnd();
    }
    ShowProgress();
    if (playedToEnd_) ShowRewardReady();
    if (GetRuntime().GetInput().GetKeyDown(Key::Back)) Close();
}

// The reward is earned: the close button says so, gold, with the reward's picture, growing and shrinking.
void HouseAdvertScreen::ShowRewardReady() {
    if (!close_) return;
    if (closeFace_) closeFace_->color = kRewardBack;
    // Checked every frame after the end, so a picture set late still replaces the cross.
    if (closePicture_ && !rewardPicture_.empty()) {
        closePicture_->picture = rewardPicture_;
        closePicture_->Object().SetActive(true);
        if (closeCross_) closeCross_->Object().SetActive(false);
    }
    constexpr double kTwoPi = 6.283185307179586;
    const double since = elapsed_ - kPlaySeconds;
    // The scale starts at 1, reaches 1.12 after a third of a second and is back at 1 after two
    // thirds, never below its normal size.
    const float scale =
        1.0f + kPulseGrowth * static_cast<float>(0.5 - 0.5 * std::cos(kTwoPi * kPulsesPerSecond * since));
    close_->Object().SetLocalScale({scale, scale});
}

void HouseAdvertScreen::ShowProgress() {
    if (ring_) ring_->fillAmount = static_cast<float>(std::min(1.0, elapsed_ / kPlaySeconds));
    if (secondsText_) secondsText_->text = std::to_string(SecondsLeft());
    // Only ever switched on, as elapsed_ never falls back below the limit.
    if (close_ && Closable()) close_->Object().SetActive(true);
}

void HouseAdvertScreen::Close() {
    if (closed_ || !Closable()) return;
    // Set before onClosed runs, so a handler that calls Close again does nothing. The object is
    // destroyed last because the callback belongs to it.
    closed_ = true;
    if (onClosed) onClosed();
    GetRuntime().Destroy(Object());
}

}  // namespace hk
