/*
 * Turns a text and its style into a texture and keeps the results, dropping the least recently
 * used. Get looks for the key in index_; on a miss it renders a surface, uploads it and evicts old
 * entries before storing the new one. The list entries_, the iterators in index_ and the sum in
 * bytes_ describe the same textures and have to change together. Open comes first, since Render
 * gives nothing without a font.
 */
#include "frontend/TextCache.h"

#include <algorithm>

namespace hk {

namespace {
// Sizes outside this range are a mistake upstream; clamping keeps them from exhausting memory.
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;

int WrappedAlign(DrawList::Align _align) {
    switch (_align) {
        case DrawList::Align::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case DrawList::Align::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case DrawList::Align::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

bool TextCache::Open(std::string& _error, const std::filesystem::path& _folder) {
    // The size 32 is only a start: Render sets the wanted size before each drawing.
    for (auto [name, font] : {std::pair{kRegularFont, &regular_}, std::pair{kBoldFont, &bold_}}) {
        const std::string path = (_folder / name).string();
        font->reset(TTF_OpenFont(path.c_str(), 32));
        if (!*font) {
            _error = "cannot open the font " + path + ": " + TTF_GetError();
            return false;
        }
    }
    return true;
}

// Red 48-pixel bold text without wrapping starts with "48b0/", then the alignment's number and
// "#16711680:". The text goes last, so nothing in it can be mistaken for a part of the style.
std::string TextCache::Key(std::string_view _text, const Style& _style) {
    const uint32_t rgb = (uint32_t{_style.color.r} << 16) | (uint32_t{_style.color.g} << 8) | _style.color.b;
    return (std::to_string(_style.pixelSize) + (_style.bold ? "b" : "r") + std::to_string(_style.wrapWidth) +
            "/" + std::to_string(static_cast<int>(_style.align)) + "#" + std::to_string(rgb) + ":")
        .append(_text);
}

SurfacePtr TextCache::Render(std::string_view _text, const Style& _style) {
    TTF_Font* font = _style.bold ? bold_.get() : regular_.get();
    if (_text.empty() || !font) return nullptr;
    TTF_SetFontSize(font, std::clamp(_style.pixelSize, kMinPixelSize, kMaxPixelSize));
    TTF_SetFontWrappedAlign(font, WrappedAlign(_style.align));
    const SDL_Color color{_style.color.r, _style.color.g, _style.color.b, 255};
    // The view need not end in a zero byte, hence the copy. A negative width becomes 0, as the
    // cast would turn -1 into 4294967295.
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font, std::string(_text).c_str(), color,
                                                     static_cast<Uint32>(std::max(_style.wrapWidth, 0))));
}

SDL_Texture* TextCache::Get(SDL_Renderer* _renderer, std::string_view _text, const Style& _style) {
    const std::string key = Key(_text, _style);
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the node without invalidating iterators, so index_ stays right.
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->texture.get();
    }
    SurfacePtr surface = Render(_text, _style);
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);

    const size_t bytes = static_cast<size_t>(surface->w) * surface->h * 4;
    // A text bigger than kMaxBytes on its own empties the cache and is still stored.
    while (!entries_.empty() && (entries_.size() >= kMaxEntries || bytes_ + bytes > kMaxBytes)) {
        bytes_ -= entries_.back().bytes;
        // The key is read from the entry itself, so this has to come before pop_back.
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    entries_.push_front({key, std::move(texture), bytes});
    index_[key] = entries_.begin();
    bytes_ += bytes;
    return entries_.front().texture.get();
}

Vec2 TextCache::Place(Rect _box, Vec2 _size, DrawList::Align _align) {
    // A text 40 high in a box 100 high starts 30 below its top; a taller one sticks out equally at
    // both ends.
    const float y = _box.y + (_box.h - _size.y) * 0.5f;
    switch (_align) {
        case DrawList::Align::Left:
            return {_box.x, y};
        case DrawList::Align::Right:
            return {_box.x + _box.w - _size.x, y};
        case DrawList::Align::Center:
            break;
    }
    return {_box.x + (_box.w - _size.x) * 0.5f, y};
}

void TextCache::Clear() {
    index_.clear();
    entries_.clear();
    bytes_ = 0;
}

}  // namespace hk
