// The pictures a MultiImageButton tints together (a tile's frame, its picture and its price badge).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace herd {

class MultiImageTargetGraphics : public hk::Component {
public:
    using Graphics = std::vector<hk::Ref<hk::Graphic>>;

    const Graphics& GetTargetGraphics() const { return targetGraphics_; }
    // Set on the scene.
    void SetTargetGraphics(Graphics _graphics) { targetGraphics_ = std::move(_graphics); }

private:
    Graphics targetGraphics_;
};

}  // namespace herd
