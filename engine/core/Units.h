// How scene space relates to the screen. The scene is laid out in canvas units of the 1920x1080 reference
// canvas, y up, origin at the screen centre; the screen is 10 scene units high, so one scene unit is
// 108 canvas units (an adult walking 0.5 scene units per second covers 54 canvas units per second).
#pragma once

#include "engine/core/Math.h"

namespace hk {

inline constexpr float kReferenceWidth = 1920.0f;
inline constexpr float kReferenceHeight = 1080.0f;
inline constexpr float kCanvasUnitsPerSceneUnit = kReferenceHeight / 10.0f;

// Scene space (y up, centre origin) to the draw list's screen space (y down, top-left origin).
inline Affine ScreenFromScene() { return {1, 0, 0, -1, kReferenceWidth * 0.5f, kReferenceHeight * 0.5f}; }
inline Vec2 SceneToScreen(Vec2 _p) { return {_p.x + kReferenceWidth * 0.5f, kReferenceHeight * 0.5f - _p.y}; }
inline Vec2 ScreenToScene(Vec2 _p) { return {_p.x - kReferenceWidth * 0.5f, kReferenceHeight * 0.5f - _p.y}; }

}  // namespace hk
