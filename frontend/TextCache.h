// Text drawn with DejaVu Sans (and its bold face): renders a text once per size and colour and keeps the
// texture for later frames. The colour is rendered in, not modulated, because SDL's software renderer
// copies modulated textures through its slowest blitter. The cache is bounded (a text fading through
// shades makes a texture per shade): the texture used longest ago goes first.
#pragma once

#include <filesystem>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/DrawList.h"
#include "frontend/SdlPtr.h"

namespace hk {

class TextCache {
public:
    static constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* kRegularFont = "DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "DejaVuSans-Bold.ttf";
    static constexpr size_t kMaxEntries = 256;
    static constexpr size_t kMaxBytes = 64u << 20;

    struct Style {
        int pixelSize = 0;
        bool bold = false;
        int wrapWidth = 0;  // pixels; 0: break only at line ends
        DrawList::Align align = DrawList::Align::Center;
        SDL_Color color{255, 255, 255, 255};  // the alpha is ignored: it goes on at drawing time
        // SDL_Color has no comparison of its own, so this one is written out.
        bool operator==(const Style& _other) const {
            return pixelSize == _other.pixelSize && bold == _other.bold && wrapWidth == _other.wrapWidth &&
                   align == _other.align && color.r == _other.color.r && color.g == _other.color.g &&
                   color.b == _other.color.b && color.a == _other.color.a;
        }
    };

    // Opens both faces from _folder; false with _error naming the font file when one cannot be opened.
    bool Open(std::string& _error, const std::filesystem::path& _folder = kSystemFonts);
    // Valid until the next Get or Clear; nullptr for an empty text or one that cannot be rendered.
    SDL_Texture* Get(SDL_Renderer* _renderer, std::string_view _text, const Style& _style);
    // The text on a transparent surface, owned by the caller.
    SurfacePtr Render(std::string_view _text, const Style& _style);
    // Drops every texture (the renderer lost them, or is going away).
    void Clear();

    size_t Entries() const { return entries_.size(); }
    size_t Bytes() const { return bytes_; }

    // Where a text of _size goes in its box: aligned across, centred top to bottom.
    static Vec2 Place(Rect _box, Vec2 _size, DrawList::Align _align);

private:
    struct Entry {
        std::string key;
        TexturePtr texture;
        size_t bytes = 0;
    };
    static std::string Key(std::string_view _text, const Style& _style);

    FontPtr regular_;
    FontPtr bold_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    size_t bytes_ = 0;
};

}  // namespace hk
