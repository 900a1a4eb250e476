// Paints the game's icon at build time: the adult unicorn's head and neck in its first coat, drawn from
// its own skeleton at rest by the game's picture painting, on a rounded sky badge with the house outline.
// usage: herdkeeper-icon-painter SKELETON_FOLDER OUT_FOLDER SIZE...
// writes OUT_FOLDER/herdkeeper-SIZE.png for each size, and the same shapes as OUT_FOLDER/herdkeeper.svg.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/PictureLibrary.h"
#include "frontend/PictureCache.h"
#include "frontend/PngFile.h"
#include "frontend/TextCache.h"
#include "game/content/CreatureTemplates.h"
#include "game/core/PicturePainting.h"

namespace {

constexpr const char* kPicture = "AppIcon";
constexpr const char* kSkin = "C1";
// The head hangs from the neck: every shape on the neck or a bone below it.
constexpr const char* kHeadRoot = "neck";
constexpr hk::Color kSkyTop = hk::Color::Rgb(120, 200, 255);
constexpr hk::Color kSkyBottom = hk::Color::Rgb(214, 240, 255);

// The adult's skeleton with only the shapes of the head and neck, without its animations.
hk::SkeletonData HeadOf(const hk::SkeletonData& _adult) {
    hk::SkeletonData head = _adult;
    const int root = head.FindBone(kHeadRoot);
    const auto underHead = [&](int _bone) {
        for (; _bone >= 0; _bone = head.bones[static_cast<size_t>(_bone)].parent)
            if (_bone == root) return true;
        return false;
    };
    std::erase_if(head.slots, [&](const hk::SlotData& _slot) { return !underHead(_slot.bone); });
    head.animations.clear();
    head.defaultAnimation.clear();
    return head;
}

// The head fills most of the badge.
float HeadScale(hk::Vec2 _picture, hk::Vec2 _figure) {
    constexpr float kRoom = 0.74f;
    return std::min(_picture.x * kRoom / _figure.x, _picture.y * kRoom / _figure.y);
}

void PaintIcon(hk::DrawList& _list, hk::Vec2 _size, const std::shared_ptr<const hk::SkeletonData>& _head) {
    using P = herd::PicturePainting;
    const float s = _size.x;
    P::OutlinedBox(_list, {0.04f * s, 0.04f * s, 0.92f * s, 0.92f * s}, 0.2f * s, 0.035f * s, P::kInk,
                   kSkyTop, kSkyBottom);
    P::SkeletonAtRest(_list, _size, _head, kSkin, HeadScale);
}

std::string Hex(hk::Color _c) {
    const auto byte = [](float _v) { return static_cast<int>(std::clamp(_v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(_c.r), byte(_c.g), byte(_c.b));
    return text;
}

// The icon's polygons as SVG, each with its top-to-bottom gradient.
bool WriteSvg(const std::filesystem::path& _file, const hk::DrawList& _list, float _side) {
    std::ofstream out(_file);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << _side << "\" height=\"" << _side
        << "\" viewBox=\"0 0 " << _side << " " << _side << "\">\n";
    int gradient = 0;
    for (const hk::DrawList::Command& c : _list.Commands()) {
        if (c.kind != hk::DrawList::Command::Kind::Polygon) continue;
        std::string fill = Hex(c.color);
        if (!(c.color == c.color2)) {
            fill = "url(#g" + std::to_string(++gradient) + ")";
            out << "<linearGradient id=\"g" << gradient << "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                << "<stop offset=\"0\" stop-color=\"" << Hex(c.color) << "\" stop-opacity=\"" << c.color.a
                << "\"/><stop offset=\"1\" stop-color=\"" << Hex(c.color2) << "\" stop-opacity=\""
                << c.color2.a << "\"/></linearGradient>\n";
        }
        out << "<polygon fill=\"" << fill << "\"";
        if (c.color == c.color2 && c.color.a < 1.0f) out << " fill-opacity=\"" << c.color.a << "\"";
        out << " points=\"";
        for (const hk::Vec2 p : _list.Points(c)) out << p.x << "," << p.y << " ";
        out << "\"/>\n";
    }
    out << "</svg>\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int _argc, char** _argv) {
    if (_argc < 4) {
        std::fprintf(stderr, "usage: %s SKELETON_FOLDER OUT_FOLDER SIZE...\n", _argv[0]);
        return 2;
    }
    const herd::CreatureLooks::Result looks = herd::CreatureLooks::Load(_argv[1]);
    if (!looks.looks) {
        std::fprintf(stderr, "icon painter: %s\n", looks.error.c_str());
        return 1;
    }
    const auto head = std::make_shared<const hk::SkeletonData>(HeadOf(*looks.looks->adult));
    if (head->slots.empty()) {
        std::fprintf(stderr, "icon painter: the adult skeleton has no shapes on a bone named %s\n",
                     kHeadRoot);
        return 1;
    }
    const std::filesystem::path out = _argv[2];
    for (int i = 3; i < _argc; ++i) {
        const std::string_view text = _argv[i];
        int side = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), side);
        if (ec != std::errc() || end != text.data() + text.size() || side < 16 || side > 1024) {
            std::fprintf(stderr, "icon painter: not a size: %s\n", _argv[i]);
            return 2;
        }
        hk::PictureLibrary library;
        const hk::Vec2 size{static_cast<float>(side), static_cast<float>(side)};
        library.Register(kPicture, size,
                         [head](hk::DrawList& _list, hk::Vec2 _at) { PaintIcon(_list, _at, head); });
        hk::TextCache fonts;  // an icon has no text: the fonts are never opened
        hk::PictureCache cache(library, fonts);
        const hk::PixelCanvas pixels = cache.Paint(*library.Find(kPicture));
        const std::filesystem::path file = out / ("herdkeeper-" + std::string(text) + ".png");
        std::string error;
        if (!hk::WritePng(file, pixels.Pixels().data(), pixels.Width(), pixels.Height(), pixels.Width() * 4,
                          error)) {
            std::fprintf(stderr, "icon painter: %s\n", error.c_str());
            return 1;
        }
    }
    constexpr float kSvgSide = 256.0f;
    hk::DrawList shapes;
    PaintIcon(shapes, {kSvgSide, kSvgSide}, head);
    if (!WriteSvg(out / "herdkeeper.svg", shapes, kSvgSide)) {
        std::fprintf(stderr, "icon painter: cannot write %s\n", (out / "herdkeeper.svg").c_str());
        return 1;
    }
    return 0;
}
