// Named pictures, painted procedurally from draw-list shapes into a box of their own size. The game
// registers them at start-up; the front end paints each once into a texture and draws it where a
// picture command asks for it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/DrawList.h"

namespace hk {

class PictureLibrary {
public:
    // Paints the picture into _list, filling the box (0, 0, size.x, size.y) in screen orientation.
    using Painter = std::function<void(DrawList& _list, Vec2 _size)>;
    struct Picture {
        Vec2 size;
        Painter paint;
    };

    void Register(std::string _name, Vec2 _size, Painter _paint) {
        pictures_[std::move(_name)] = {_size, std::move(_paint)};
    }
    const Picture* Find(const std::string& _name) const {
        auto it = pictures_.find(_name);
        return it == pictures_.end() ? nullptr : &it->second;
    }
    const std::map<std::string, Picture>& All() const { return pictures_; }

    // How much of the library a window's front end has painted ahead of first use, 0 to 1, for the loading
    // screen to wait for; one that paints nothing ahead (headless, tests) leaves it whole.
    float PaintedAhead() const { return paintedAhead_; }
    void SetPaintedAhead(float _share) { paintedAhead_ = _share; }

private:
    std::map<std::string, Picture> pictures_;
    float paintedAhead_ = 1.0f;
};

}  // namespace hk
