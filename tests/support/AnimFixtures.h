// A small skeleton for animator tests: two bones, two slots, and animations of known lengths.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/SkeletonJson.h"

namespace hk::test {

// Both slots hang on the body bone, so the turn in Short and the 20-unit rise in Long carry the
// hat along with the body. Blink keys only the hat's visibility, hidden at 0 and shown from 0.25,
// and Idle has a length but no keys. Tests lean on these lengths and key times.
inline constexpr const char* kTinySkeleton = R"({
  "name": "tiny",
  "default": "Idle",
  "colors": { "body": "#ff8800" },
  "skins": { "C1": { "body": "#0000ff" } },
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "y": 50 } ],
  "slots": [
    { "name": "body", "bone": "body", "shape": "ellipse", "rx": 40, "ry": 30, "color": "body" },
    { "name": "hat", "bone": "body", "shape": "polygon", "points": [[-10, 30], [10, 30], [0, 60]], "color": "#ffffff" }
  ],
  "animations": {
    "Short": { "duration": 1, "bones": { "body": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } } },
    "Long": { "duration": 2, "bones": { "body": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 2, "x": 0, "y": 20 } ] } } },
    "Blink": { "duration": 0.5, "slots": { "hat": { "visible": [ { "time": 0, "visible": false }, { "time": 0.25, "visible": true } ] } } },
    "Idle": { "duration": 1.5 }
  }
})";

inline std::shared_ptr<const SkeletonData> TinySkeleton() {
    auto result = SkeletonJson::Parse(kTinySkeleton, "tiny.json");
    // EXPECT rather than ASSERT, which needs a void function: a failed parse fails the test with
    // the parser's message, yet the caller still receives result.data.
    EXPECT_TRUE(result) << result.error;
    return result.data;
}

}  // namespace hk::test
