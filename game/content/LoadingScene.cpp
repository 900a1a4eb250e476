/*
 * Builds the loading screen in one scene step: a canvas with a gradient sky, the title and a bar
 * lying inside a rounded track, then a preloader beside the canvas. The title and track hang under
 * the safe-area object while the sky hangs on the canvas itself, so changes to the safe area leave
 * the sky full-screen. Build hands the bar's image and the warm-up list to the preloader, which
 * takes over from there.
 */
#include "game/content/LoadingScene.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasHelper.h"
#include "game/core/Preloader.h"

namespace herd {

namespace {

constexpr const char* kBackgroundName = "Background";
constexpr const char* kTitleName = "Title";
constexpr const char* kTrackName = "LoadingBarTrack";

constexpr hk::Color kSkyTop = hk::Color::Rgb(126, 206, 255);
constexpr hk::Color kSkyBottom = hk::Color::Rgb(255, 214, 236);
constexpr hk::Color kTitleColor = hk::Color::Rgb(255, 255, 255);
constexpr hk::Color kTrackColor = hk::Color::Rgb(255, 255, 255, 150);
constexpr hk::Color kBarTop = hk::Color::Rgb(255, 160, 205);
constexpr hk::Color kBarBottom = hk::Color::Rgb(232, 92, 160);

constexpr hk::Vec2 kTrackSize{900, 64};
constexpr float kTrackY = -260.0f;
constexpr float kBarInset = 10.0f;
constexpr float kTitleSize = 120.0f;

// Sets only the size and the offset; anchors and pivot stay as RectTransform::On leaves them.
hk::RectTransform& Centered(hk::GameObject& _o, hk::Vec2 _size, hk::Vec2 _position) {
    hk::RectTransform& rect = hk::RectTransform::On(_o);
    rect.SetSizeDelta(_size);
    rect.SetAnchoredPosition(_position);
    return rect;
}

void Build(hk::GameObject& _holder, std::vector<std::function<void()>> _warmUps) {
    hk::Runtime& rt = _holder.GetRuntime();
    hk::GameObject& canvasObject = rt.CreateObject(LoadingScene::kCanvasName, &_holder);
    auto& canvas = canvasObject.AddComponent<hk::Canvas>();

    hk::GameObject& background = rt.CreateObject(kBackgroundName, &canvasObject);
    hk::RectTransform::On(background).FillParent();
    auto& sky = background.AddComponent<hk::Image>();
    sky.color = kSkyTop;
    sky.bottomColor = kSkyBottom;
    sky.raycastTarget = false;

    hk::GameObject& safeArea = rt.CreateObject(LoadingScene::kSafeAreaName, &canvasObject);
    hk::RectTransform& safeRect = hk::RectTransform::On(safeArea);
    safeRect.FillParent();

    hk::GameObject& title = rt.CreateObject(kTitleName, &safeArea);
    Centered(title, {1400, 200}, {0, 120});
    auto& titleText = title.AddComponent<hk::Text>();
    titleText.text = LoadingScene::kTitle;
    titleText.fontSize = kTitleSize;
    titleText.bold = true;
    titleText.color = kTitleColor;
    titleText.raycastTarget = false;

    hk::GameObject& track = rt.CreateObject(kTrackName, &safeArea);
    Centered(track, kTrackSize, {0, kTrackY});
    auto& trackImage = track.AddComponent<hk::Image>();
    trackImage.color = kTrackColor;
    // Half the height makes the ends full half circles: radius 32 on a track 64 high.
    trackImage.cornerRadius = kTrackSize.y * 0.5f;
    trackImage.raycastTarget = false;

    hk::GameObject& bar = rt.CreateObject(LoadingScene::kLoadingBarName, &track);
    // The inset comes off both sides, so the 900 by 64 track gets a bar of 880 by 44, with a
    // corner radius of 22.
    const hk::Vec2 barSize = kTrackSize - hk::Vec2{kBarInset, kBarInset} * 2.0f;
    Centered(bar, barSize, {0, 0});
    auto& barImage = bar.AddComponent<hk::Image>();
    barImage.color = kBarTop;
    barImage.bottomColor = kBarBottom;
    barImage.cornerRadius = barSize.y * 0.5f;
    barImage.fillMethod = hk::Image::FillMethod::Horizontal;
    // The bar starts empty and is uncovered sideways as the fill amount rises towards 1.
    barImage.fillAmount = 0.0f;
    barImage.raycastTarget = false;

    auto& helper = canvasObject.AddComponent<CanvasHelper>();
    helper.canvas = canvas;
    helper.safeAreaTransform = safeRect;

    auto& preloader = rt.CreateObject(LoadingScene::kPreloaderName, &_holder).AddComponent<Preloader>();
    preloader.loadingBar = barImage;
    preloader.warmUps = std::move(_warmUps);
}

}  // namespace

hk::SceneLoader::Builder LoadingScene::Builder(std::vector<std::function<void()>> _warmUps) {
    // The closures keep their own copy of the warm-ups and Build is given a fresh one, so moving
    // from its parameter doesn't empty the list and the scene can be built again.
    return [_warmUps] {
        return std::vector<hk::SceneLoader::Step>{
            [_warmUps](hk::GameObject& _holder) { Build(_holder, _warmUps); }};
    };
}

}  // namespace herd
