#include "frontend/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

namespace hk {

namespace {

// Half the width of the soft rim around every polygon, in output pixels: the edge fades over one pixel,
// which reads as smooth without blurring small shapes.
constexpr float kRimHalfWidth = 0.5f;
// Below this area (square pixels) a polygon is drawn without a rim; there is nothing to soften.
constexpr float kMinRimArea = 2.0f;
// Corners closer than this (output pixels) are one corner.
constexpr float kSamePoint = 0.01f;

uint8_t ToByte(float _v) { return static_cast<uint8_t>(std::lround(std::clamp(_v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color _c, float _alpha = 1.0f) {
    return {ToByte(_c.r), ToByte(_c.g), ToByte(_c.b), ToByte(_c.a * _alpha)};
}

Vec2 Normalised(Vec2 _v) {
    const float length = _v.Length();
    return length > 1e-6f ? _v / length : Vec2{};
}

SDL_FRect ToOutput(Rect _canvas, const Letterbox& _box) {
    const Vec2 at = _box.ToOutput({_canvas.x, _canvas.y});
    return {at.x, at.y, _canvas.w * _box.scale, _canvas.h * _box.scale};
}

void SetTint(SDL_Texture* _texture, Color _tint) {
    SDL_SetTextureColorMod(_texture, ToByte(_tint.r), ToByte(_tint.g), ToByte(_tint.b));
    SDL_SetTextureAlphaMod(_texture, ToByte(_tint.a));
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* _renderer, const PictureLibrary& _pictures)
    : renderer_(_renderer), runs_(_renderer), pictures_(_pictures, text_) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        path_ = PolygonPath::Runs;
}

void DrawListRenderer::Render(const DrawList& _list, const Letterbox& _box) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(renderer_);

    const Rect area = _box.CanvasRect();
    const SDL_Rect clip{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                        static_cast<int>(std::lround(area.w)), static_cast<int>(std::lround(area.h))};
    SDL_SetRenderDrawColor(renderer_, kCanvasColor.r, kCanvasColor.g, kCanvasColor.b, kCanvasColor.a);
    SDL_RenderFillRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (const DrawList::Command& c : _list.Shown()) {
        switch (c.kind) {
            case DrawList::Command::Kind::Polygon:
                AddPolygon(_list.Points(c), c.color, c.color2, _box);
                break;
            case DrawList::Command::Kind::Text:
                FlushPolygons();
                DrawText(c, _list.Text(c), _box);
                break;
            case DrawList::Command::Kind::Picture:
                FlushPolygons();
                DrawPicture(c, _list.Text(c), _box);
                break;
        }
    }
    FlushPolygons();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListRenderer::AddPolygon(std::span<const Vec2> _points, Color _top, Color _bottom,
                                  const Letterbox& _box) {
    outline_.clear();
    // Repeated corners (two arcs of a round end meeting) would give the rim a corner with no direction.
    for (Vec2 p : _points) {
        const Vec2 out = _box.ToOutput(p);
        if (outline_.empty() || Vec2::Distance(out, outline_.back()) > kSamePoint) outline_.push_back(out);
    }
    while (outline_.size() > 1 && Vec2::Distance(outline_.front(), outline_.back()) <= kSamePoint)
        outline_.pop_back();
    if (outline_.size() < 3) return;
    if (path_ == PolygonPath::Runs)
        runs_.Fill(outline_, _top, _bottom);
    else
        AddTriangles(_top, _bottom);
}

// A fan over the outline in outline_, ringed by a rim that fades to transparent over one pixel.
void DrawListRenderer::AddTriangles(Color _top, Color _bottom) {
    float twiceArea = 0.0f;
    float minY = outline_[0].y, maxY = outline_[0].y;
    for (size_t i = 0; i < outline_.size(); ++i) {
        const Vec2 a = outline_[i], b = outline_[(i + 1) % outline_.size()];
        twiceArea += a.x * b.y - b.x * a.y;
        minY = std::min(minY, a.y);
        maxY = std::max(maxY, a.y);
    }
    // A vertical gradient is linear in y, so colours at the corners interpolate to it exactly.
    const auto colorAt = [&](size_t _i, float _alpha) {
        const float t = maxY > minY ? (outline_[_i].y - minY) / (maxY - minY) : 0.0f;
        return ToSdl(Color::Lerp(_top, _bottom, t), _alpha);
    };

    const int n = static_cast<int>(outline_.size());
    const int first = static_cast<int>(vertices_.size());
    const bool rim = std::abs(twiceArea) * 0.5f >= kMinRimArea;
    // Outward normals: which side is outside depends on the winding.
    const float outward = twiceArea > 0.0f ? 1.0f : -1.0f;
    for (int i = 0; i < n; ++i) {
        Vec2 inner = outline_[i], outer = outline_[i];
        if (rim) {
            const Vec2 prev = outline_[(i + n - 1) % n], next = outline_[(i + 1) % n];
            const Vec2 e0 = Normalised(outline_[i] - prev), e1 = Normalised(next - outline_[i]);
            const Vec2 n0{e0.y * outward, -e0.x * outward}, n1{e1.y * outward, -e1.x * outward};
            const Vec2 normal = Normalised(n0 + n1);
            // Stretch along the corner's bisector so the rim keeps its width, but not without limit at a
            // spike.
            const float cosHalf = std::max(normal.x * n1.x + normal.y * n1.y, 0.35f);
            const Vec2 shift = normal * (kRimHalfWidth / cosHalf);
            inner -= shift;
            outer += shift;
        }
        vertices_.push_back({{inner.x, inner.y}, colorAt(i, 1.0f), {0, 0}});
        if (rim) vertices_.push_back({{outer.x, outer.y}, colorAt(i, 0.0f), {0, 0}});
    }
    const int stride = rim ? 2 : 1;
    for (int i = 1; i + 1 < n; ++i) {
        indices_.insert(indices_.end(), {first, first + i * stride, first + (i + 1) * stride});
    }
    if (rim) {
        for (int i = 0; i < n; ++i) {
            const int in0 = first + i * 2, out0 = in0 + 1;
            const int in1 = first + ((i + 1) % n) * 2, out1 = in1 + 1;
            indices_.insert(indices_.end(), {in0, out0, out1, in0, out1, in1});
        }
    }
}

void DrawListRenderer::FlushPolygons() {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void DrawListRenderer::Copy(SDL_Texture* _texture, const SDL_Rect* _src, const SDL_FRect& _dst,
                            float _degrees, SDL_FPoint _pivot) {
    // The software renderer turns every rotated copy through scratch surfaces, so unturned ones go the
    // direct way.
    if (_degrees == 0.0f)
        SDL_RenderCopyF(renderer_, _texture, _src, &_dst);
    else
        SDL_RenderCopyExF(renderer_, _texture, _src, &_dst, _degrees, &_pivot, SDL_FLIP_NONE);
}

void DrawListRenderer::DrawText(const DrawList::Command& _c, std::string_view _text, const Letterbox& _box) {
    const SDL_FRect box = ToOutput(_c.rect, _box);
    const TextCache::Style style{static_cast<int>(std::lround(_c.fontSize * _box.scale)), _c.bold,
                                 static_cast<int>(std::lround(box.w)), _c.align, ToSdl(_c.color)};
    SDL_Texture* texture = text_.Get(renderer_, _text, style);
    if (!texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const Vec2 at = TextCache::Place({box.x, box.y, box.w, box.h},
                                     {static_cast<float>(w), static_cast<float>(h)}, _c.align);
    const SDL_FRect dst{std::round(at.x), std::round(at.y), static_cast<float>(w), static_cast<float>(h)};
    const SDL_FPoint pivot{box.x + box.w * 0.5f - dst.x, box.y + box.h * 0.5f - dst.y};
    SDL_SetTextureAlphaMod(texture, ToByte(_c.color.a));
    Copy(texture, nullptr, dst, _c.rotation, pivot);
}

void DrawListRenderer::DrawPicture(const DrawList::Command& _c, std::string_view _name,
                                   const Letterbox& _box) {
    if (_c.fillAmount <= 0.0f) return;
    SDL_Texture* texture = pictures_.Get(renderer_, _name);
    if (!texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_FRect box = ToOutput(_c.rect, _box);
    // A part-filled picture shows its left part, turned about the whole picture's centre.
    const SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(w * _c.fillAmount))), h};
    const SDL_FRect dst{box.x, box.y, box.w * _c.fillAmount, box.h};
    const SDL_FPoint pivot{box.w * 0.5f, box.h * 0.5f};
    SetTint(texture, _c.color);
    Copy(texture, &src, dst, _c.rotation, pivot);
}

}  // namespace hk
