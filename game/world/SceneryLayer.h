// One band of the world's scenery, drawn in code behind the herd: far hills and clouds, trees and a
// fence on the skyline, or flowers in the grass. It hangs in the world container and slides back against
// the container's pan by (1 - follow), so a far band (small follow) crosses the screen slower than the
// herd and seems further off. The pieces change along the world so each place looks its own, and only
// those on screen are drawn. The band only changes on screen when it moves, so its drawing is kept and
// handed over again until then.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace herd {

class SceneryLayer : public hk::Component {
public:
    enum class Kind { Hills = 0, Trees = 1, Flowers = 2 };

    Kind kind = Kind::Hills;
    // The share of the world's pan this band moves by: 1 moves with the herd.
    float follow = 1.0f;
    // The world container whose pan the band follows.
    hk::Ref<hk::GameObject> world;
    // The stretch the pieces are laid along, in the band's own x.
    float left = 0.0f;
    float right = 0.0f;

    void Draw(hk::DrawList& _list) override;

protected:
    void Update() override;

private:
    // What the kept drawing was drawn for: anything else draws it afresh.
    struct Placement {
        hk::Affine toScreen;
        Kind kind = Kind::Hills;
        float left = 0.0f;
        float right = 0.0f;
        bool operator==(const Placement&) const = default;
    };

    void DrawPieces(hk::DrawList& _list, const hk::Affine& _toScreen) const;
    void DrawPiece(hk::DrawList& _list, int _index, hk::Vec2 _at, float _scale) const;

    hk::DrawList kept_;
    std::optional<Placement> keptFor_;
};

}  // namespace herd
