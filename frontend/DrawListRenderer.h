// Turns the runtime's draw list into pixels on an SDL renderer: the canvas letterboxed into the output,
// calm bars around it, polygons with their gradients and soft edges, texts and pictures.
#pragma once

#include <vector>

#include "engine/core/DrawList.h"
#include "frontend/Letterbox.h"
#include "frontend/PictureCache.h"
#include "frontend/RunFiller.h"
#include "frontend/TextCache.h"

namespace hk {

class DrawListRenderer {
public:
    // How polygons reach the renderer: SDL's software renderer gets them as runs of pixels (see
    // RunFiller), every other renderer as triangles with a soft rim.
    enum class PolygonPath { Runs = 0, Triangles = 1 };

    static constexpr SDL_Color kBarColor{46, 58, 74, 255};
    static constexpr SDL_Color kCanvasColor{250, 246, 238, 255};

    DrawListRenderer(SDL_Renderer* _renderer, const PictureLibrary& _pictures);

    // False with _error naming the font file when a font is missing from _folder.
    bool OpenFonts(std::string& _error, const std::filesystem::path& _folder = TextCache::kSystemFonts) {
        return text_.Open(_error, _folder);
    }
    // Chosen from the renderer; tests draw both ways to compare them.
    void SetPolygonPath(PolygonPath _path) { path_ = _path; }
    // Forgets every texture: the renderer lost them (a graphics device reset).
    void DropTextures() {
        pictures_.Clear();
        text_.Clear();
    }

    // Paints pictures ahead of their first use for about _seconds; the share of them painted so far.
    float PaintAhead(double _seconds) { return pictures_.PaintAhead(renderer_, _seconds); }
    // Clears the output and draws the list into the canvas area given by _box (output pixels).
    void Render(const DrawList& _list, const Letterbox& _box);

private:
    void AddPolygon(std::span<const Vec2> _points, Color _top, Color _bottom, const Letterbox& _box);
    void AddTriangles(Color _top, Color _bottom);
    void FlushPolygons();
    void Copy(SDL_Texture* _texture, const SDL_Rect* _src, const SDL_FRect& _dst, float _degrees,
              SDL_FPoint _pivot);
    void DrawText(const DrawList::Command& _c, std::string_view _text, const Letterbox& _box);
    void DrawPicture(const DrawList::Command& _c, std::string_view _name, const Letterbox& _box);

    SDL_Renderer* renderer_;
    PolygonPath path_ = PolygonPath::Triangles;
    RunFiller runs_;
    TextCache text_;
    PictureCache pictures_;
    // Consecutive polygons go to the renderer in one batch.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vec2> outline_;
};

}  // namespace hk
