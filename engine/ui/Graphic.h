// Anything drawn that touches can hit. The pointer router asks the live graphics whose raycastTarget is
// on (the runtime's interface registry lists them by canvas) whether a screen point hits them, and takes
// the topmost (last drawn) one that is hit. Interface graphics (Image, Text)
// hit their RectTransform's rectangle; a drawable that is not part of the interface (a skeleton) derives
// from Graphic and answers HitTest itself, and so takes part in the same topmost-first test.
//
// A graphic is drawn in its colour times a fade colour that buttons cross-fade to show their states.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace hk {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    // Whether a screen point (draw-list space) lies on this graphic.
    virtual bool HitTest(Vec2 _screen) const;

    // Fades the fade colour from where it is now to the target, over real time or game time. A duration
    // of 0 sets it at once; without alpha the fade keeps the current alpha.
    void CrossFadeColor(Color _target, float _duration, bool _ignoreTimeScale, bool _useAlpha);
    Color FadeColor() const;
    Color DrawColor() const { return color * FadeColor(); }

    Graphic* AsGraphic() final { return this; }

protected:
    // The RectTransform on the same object, if any.
    RectTransform* OwnRect() const;

private:
    friend class UiRegistry;

    double Clock(bool _realTime) const;

    Color fadeFrom_;
    Color fadeTo_;
    double fadeStart_ = 0.0;
    float fadeDuration_ = 0.0f;
    bool fadeRealTime_ = true;
    mutable Ref<RectTransform> rect_;
    // Where the registry lists it while it is live: under this canvas, or under none.
    Canvas* canvas_ = nullptr;
    bool grouped_ = false;
    size_t groupIndex_ = 0;
};

}  // namespace hk
