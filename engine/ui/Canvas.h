// The root of a tree of interface rectangles. A screen canvas is laid out in the units of the 1920x1080
// reference canvas and stretched over the screen; a world canvas is placed in the scene by its own
// transform (the world container pans it) and is as big as its RectTransform says.
//
// Scale rule ("expand"): the reference rectangle always fits the screen whole, and the canvas grows in
// the other direction. A 2340x1080 phone gets a canvas of 2340x1080 units, a 4:3 tablet one of 1920x1440;
// a 16:9 screen of any resolution gets exactly 1920x1080. Canvas units are scene units of position (y up,
// origin at the screen centre); the draw list is the same space with y down, so on a screen wider or
// taller than 16:9 it reaches beyond 0..1920 x 0..1080, and the front end maps it to pixels with
// ScreenToPixels.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hk {

class Graphic;

class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpace = 0, World = 1 };

    RenderMode renderMode = RenderMode::ScreenSpace;

    // Among every canvas on screen, wherever it sits in the tree, one with a higher sort order draws later
    // and so sits on top; everything outside such a canvas counts as 0, and equal orders keep tree order.
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int _order);

    // The screen size in device pixels; until one is set (or after setting {0, 0}) the device's.
    void SetScreenSize(Vec2 _pixels) { screenSize_ = _pixels; }
    Vec2 ScreenSize() const;
    // Device pixels per canvas unit.
    float ScaleFactor() const { return ScaleFor(ScreenSize()); }
    // The canvas rectangle's size in canvas units.
    Vec2 Size() const;
    // How many of this canvas's own units make one scene unit of distance (the screen is ten scene units
    // high). A world canvas that is scaled in the scene needs fewer of its units per scene unit.
    float CanvasUnitsPerSceneUnit() const;

    static float ScaleFor(Vec2 _screenPixels);
    static Vec2 SizeFor(Vec2 _screenPixels);
    // Between draw-list points and device pixels (top-left origin, y down) under the scale rule.
    static Vec2 ScreenToPixels(Vec2 _screen, Vec2 _screenPixels);
    static Vec2 PixelsToScreen(Vec2 _pixels, Vec2 _screenPixels);

    // The live graphics drawn in this canvas and not in one beneath it, in no particular order.
    const std::vector<Graphic*>& Graphics() const { return graphics_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class UiRegistry;

    // Whether what the layout took from this canvas (its mode, the screen's size, a screen canvas's
    // transform lying flat on the screen) has changed since it was last asked.
    bool ScreenChanged();

    int sortOrder_ = 0;
    Vec2 screenSize_;
    size_t registryIndex_ = 0;
    std::vector<Graphic*> graphics_;
    RenderMode laidOutMode_ = RenderMode::ScreenSpace;
    Vec2 laidOutScreen_;
};

}  // namespace hk
