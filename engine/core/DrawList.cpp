#include "engine/core/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/Units.h"

namespace hk {

namespace {
constexpr float kPi = 3.14159265358979f;
// How far (screen units) an edge between two corners may sink inside the true curve; the round outlines
// get as many corners as keep them that close, up to the most a large one has.
constexpr float kMaxSag = 0.1f;
constexpr size_t kMaxEllipseSegments = 28;
constexpr size_t kMinEllipseSegments = 8;
constexpr size_t kEllipseStep = 4;  // segment counts go in steps of four, keeping the outline symmetric
constexpr size_t kEllipseSizes = (kMaxEllipseSegments - kMinEllipseSegments) / kEllipseStep + 1;
constexpr size_t kMaxCornerSegments = 5;

// Points on the unit circle, worked out once: a herd of skeletons draws thousands of ellipses a frame. With
// each outline goes the largest on-screen radius it keeps within kMaxSag, squared.
struct UnitCircles {
    // The ellipses' corners, kMinEllipseSegments + k * kEllipseStep of them in the k-th outline starting at
    // three o'clock, their x and y apart so mapping them runs four corners at a time.
    std::array<std::array<float, kMaxEllipseSegments>, kEllipseSizes> ellipseX;
    std::array<std::array<float, kMaxEllipseSegments>, kEllipseSizes> ellipseY;
    std::array<float, kEllipseSizes> ellipseReach;
    // corners[m - 1][corner]: a quarter turn in m segments, the first corner starting at twelve o'clock
    std::array<std::array<std::array<Vec2, kMaxCornerSegments + 1>, 4>, kMaxCornerSegments> corners;
    std::array<float, kMaxCornerSegments> cornerReach;
};

// The largest radius, squared, whose arcs of _angle sink at most kMaxSag inside the curve.
float ReachSquared(float _angle) {
    const float reach = kMaxSag / (1.0f - std::cos(_angle * 0.5f));
    return reach * reach;
}

UnitCircles MakeCircles() {
    UnitCircles c{};
    for (size_t k = 0; k < kEllipseSizes; ++k) {
        const size_t n = kMinEllipseSegments + k * kEllipseStep;
        for (size_t i = 0; i < n; ++i) {
            const float a = 2.0f * kPi * i / n;
            c.ellipseX[k][i] = std::cos(a);
            c.ellipseY[k][i] = std::sin(a);
        }
        c.ellipseReach[k] = ReachSquared(2.0f * kPi / n);
    }
    for (size_t m = 1; m <= kMaxCornerSegments; ++m) {
        for (size_t corner = 0; corner < 4; ++corner)
            for (size_t i = 0; i <= m; ++i) {
                const float a = (-90.0f + 90.0f * corner + 90.0f * i / m) * kPi / 180.0f;
                c.corners[m - 1][corner][i] = {std::cos(a), std::sin(a)};
            }
        c.cornerReach[m - 1] = ReachSquared(0.5f * kPi / m);
    }
    return c;
}

// A constant table, filled before main so the drawing reads it without checking it is there.
const UnitCircles kCircles = MakeCircles();

// The first outline whose reach covers _radiusSquared, or the last.
template <size_t N>
size_t FittingOutline(const std::array<float, N>& _reach, float _radiusSquared) {
    size_t k = 0;
    while (k + 1 < N && !(_radiusSquared <= _reach[k])) ++k;
    return k;
}

template <size_t N>
void MapPoints(const Affine& _m, const float* _x, const float* _y, Vec2* __restrict _out) {
    const Affine m = _m;
    for (size_t i = 0; i < N; ++i)
        _out[i] = {m.a * _x[i] + m.c * _y[i] + m.tx, m.b * _x[i] + m.d * _y[i] + m.ty};
}

template <size_t PerCorner, typename Corners>
void MapCorners(const Affine& _m, const Vec2 (&_centers)[4], const Corners& _corners, float _r,
                Vec2* __restrict _out) {
    const Affine m = _m;
    for (size_t corner = 0; corner < 4; ++corner)
        for (size_t i = 0; i < PerCorner; ++i) *_out++ = m.Apply(_centers[corner] + _corners[corner][i] * _r);
}

// Folds _bytes into _hash eight bytes at a time (a multiply and a rotate per word, four words in flight).
uint64_t FoldBytes(uint64_t _hash, const void* _bytes, size_t _size) {
    constexpr uint64_t kOdd = 0x9e3779b97f4a7c15ull;
    const auto* at = static_cast<const unsigned char*>(_bytes);
    uint64_t lanes[4] = {_hash, _hash ^ 0x243f6a8885a308d3ull, _hash ^ 0x13198a2e03707344ull,
                         _hash ^ 0xa4093822299f31d0ull};
    const auto mix = [](uint64_t _lane, uint64_t _word) {
        _lane ^= _word * kOdd;
        return ((_lane << 29) | (_lane >> 35)) * 0xbf58476d1ce4e5b9ull;
    };
    size_t i = 0;
    for (; i + 32 <= _size; i += 32)
        for (int lane = 0; lane < 4; ++lane) {
            uint64_t word;
            std::memcpy(&word, at + i + lane * 8, 8);
            lanes[lane] = mix(lanes[lane], word);
        }
    for (; i < _size; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, at + i, std::min<size_t>(8, _size - i));
        lanes[0] = mix(lanes[0], word);
    }
    uint64_t out = _size;
    for (uint64_t lane : lanes) out = mix(out, lane);
    return out;
}

// Whether the four corners make an upright rectangle over the whole reference canvas.
bool CoversCanvas(const Vec2* _corners) {
    float minX = _corners[0].x, maxX = minX, minY = _corners[0].y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, _corners[i].x);
        maxX = std::max(maxX, _corners[i].x);
        minY = std::min(minY, _corners[i].y);
        maxY = std::max(maxY, _corners[i].y);
    }
    for (int i = 0; i < 4; ++i)
        if ((_corners[i].x != minX && _corners[i].x != maxX) ||
            (_corners[i].y != minY && _corners[i].y != maxY))
            return false;  // turned
    return minX <= 0.0f && minY <= 0.0f && maxX >= kReferenceWidth && maxY >= kReferenceHeight;
}

// How long a local unit vector along the longer axis is on screen, squared.
float LongerAxisSquared(const Affine& _m) {
    return std::max(_m.a * _m.a + _m.b * _m.b, _m.c * _m.c + _m.d * _m.d);
}
}  // namespace

DrawList::Command& DrawList::NewCommand() {
    if (commandCount_ == commands_.size()) Grow();
    Command& c = commands_[commandCount_++];
    c = Command{};
    return c;
}

uint64_t DrawList::Fingerprint() const {
    // Commands are written whole (NewCommand value-initialises them), so they hold no stray padding; a
    // new field must keep it that way.
    static_assert(sizeof(Command) ==
                  4 + 4 * sizeof(uint32_t) + 2 * sizeof(Color) + sizeof(Rect) + 3 * sizeof(float));
    const std::span<const Command> shown = Shown();
    uint64_t hash = FoldBytes(shown.size(), shown.data(), shown.size_bytes());
    hash = FoldBytes(hash, points_.data() + cover_.point, (pointCount_ - cover_.point) * sizeof(Vec2));
    return FoldBytes(hash, chars_.data() + cover_.character, chars_.size() - cover_.character);
}

void DrawList::Grow() { commands_.resize(std::max<size_t>(64, commands_.size() * 2)); }

void DrawList::GrowPoints() { points_.resize(std::max<size_t>(pointCount_, points_.size() * 2)); }

inline Vec2* DrawList::NewPolygon(uint32_t _pointCount, Color _top, Color _bottom) {
    if (commandCount_ == commands_.size()) [[unlikely]]
        Grow();
    // Written whole in one go: most of a frame's commands are polygons.
    commands_[commandCount_++] = {.kind = Command::Kind::Polygon,
                                  .firstPoint = static_cast<uint32_t>(pointCount_),
                                  .pointCount = _pointCount,
                                  .color = _top,
                                  .color2 = _bottom,
                                  .rect = {},
                                  .rotation = 0.0f,
                                  .fontSize = 0.0f,
                                  .fillAmount = 1.0f};
    pointCount_ += _pointCount;
    if (pointCount_ > points_.size()) [[unlikely]]
        GrowPoints();
    return points_.data() + pointCount_ - _pointCount;
}

void DrawList::AddPolygon(std::span<const Vec2> _points, Color _top, Color _bottom) {
    if (_points.size() < 3) return;
    std::copy(_points.begin(), _points.end(),
              NewPolygon(static_cast<uint32_t>(_points.size()), _top, _bottom));
}

void DrawList::AddRoundedRect(const Affine& _toScreen, Rect _local, float _radius, Color _top,
                              Color _bottom) {
    const float r = std::clamp(_radius, 0.0f, std::min(_local.w, _local.h) * 0.5f);
    if (r <= 0.0f) {
        const Cover before{commandCount_, pointCount_, chars_.size(), true};
        Vec2* out = NewPolygon(4, _top, _bottom);
        for (Vec2 p : {Vec2{_local.x, _local.y}, Vec2{_local.x + _local.w, _local.y},
                       Vec2{_local.x + _local.w, _local.y + _local.h}, Vec2{_local.x, _local.y + _local.h}})
            *out++ = _toScreen.Apply(p);
        if (_top.a >= 1.0f && _bottom.a >= 1.0f && CoversCanvas(out - 4)) cover_ = before;
        return;
    }
    const size_t fit = FittingOutline(kCircles.cornerReach, r * r * LongerAxisSquared(_toScreen));
    const Vec2 centers[4] = {{_local.x + _local.w - r, _local.y + r},
                             {_local.x + _local.w - r, _local.y + _local.h - r},
                             {_local.x + r, _local.y + _local.h - r},
                             {_local.x + r, _local.y + r}};
    const size_t perCorner = fit + 2;
    Vec2* out = NewPolygon(static_cast<uint32_t>(4 * perCorner), _top, _bottom);
    const auto& corners = kCircles.corners[fit];
    switch (perCorner) {
        case 2:
            return MapCorners<2>(_toScreen, centers, corners, r, out);
        case 3:
            return MapCorners<3>(_toScreen, centers, corners, r, out);
        case 4:
            return MapCorners<4>(_toScreen, centers, corners, r, out);
        case 5:
            return MapCorners<5>(_toScreen, centers, corners, r, out);
        default:
            return MapCorners<kMaxCornerSegments + 1>(_toScreen, centers, corners, r, out);
    }
}

void DrawList::AddEllipse(const Affine& _toScreen, Vec2 _center, Vec2 _radii, Color _top, Color _bottom) {
    // The unit circle mapped straight to the screen: the radii folded into the transform.
    const Affine m{_toScreen.a * _radii.x, _toScreen.b * _radii.x,     _toScreen.c * _radii.y,
                   _toScreen.d * _radii.y, _toScreen.Apply(_center).x, _toScreen.Apply(_center).y};
    const size_t fit = FittingOutline(kCircles.ellipseReach, LongerAxisSquared(m));
    const float* x = kCircles.ellipseX[fit].data();
    const float* y = kCircles.ellipseY[fit].data();
    const size_t n = kMinEllipseSegments + fit * kEllipseStep;
    Vec2* out = NewPolygon(static_cast<uint32_t>(n), _top, _bottom);
    // A loop of a known length per size, which the compiler unrolls.
    switch (n) {
        case 8:
            return MapPoints<8>(m, x, y, out);
        case 12:
            return MapPoints<12>(m, x, y, out);
        case 16:
            return MapPoints<16>(m, x, y, out);
        case 20:
            return MapPoints<20>(m, x, y, out);
        case 24:
            return MapPoints<24>(m, x, y, out);
        default:
            return MapPoints<kMaxEllipseSegments>(m, x, y, out);
    }
}

DrawList::Command& DrawList::NewLabelled(Command::Kind _kind, Rect _screen, std::string_view _text) {
    Command& c = NewCommand();
    c.kind = _kind;
    c.rect = _screen;
    c.firstChar = static_cast<uint32_t>(chars_.size());
    c.charCount = static_cast<uint32_t>(_text.size());
    chars_.insert(chars_.end(), _text.begin(), _text.end());
    chars_.push_back('\0');
    return c;
}

void DrawList::AddText(Rect _screen, std::string_view _text, float _fontSize, Color _color, Align _align,
                       bool _bold, float _rotation) {
    Command& c = NewLabelled(Command::Kind::Text, _screen, _text);
    c.fontSize = _fontSize;
    c.color = _color;
    c.align = _align;
    c.bold = _bold;
    c.rotation = _rotation;
}

void DrawList::AddPicture(Rect _screen, std::string_view _name, Color _tint, float _rotation,
                          float _fillAmount, FillMethod _fillMethod) {
    Command& c = NewLabelled(Command::Kind::Picture, _screen, _name);
    c.color = _tint;
    c.rotation = _rotation;
    c.fillAmount = std::clamp(_fillAmount, 0.0f, 1.0f);
    c.fillMethod = _fillMethod;
}

void DrawList::Append(const DrawList& _other) {
    const auto firstPoint = static_cast<uint32_t>(pointCount_);
    const auto firstChar = static_cast<uint32_t>(chars_.size());
    const size_t firstCommand = commandCount_;
    if (_other.cover_.there)
        cover_ = {firstCommand + _other.cover_.command, firstPoint + _other.cover_.point,
                  firstChar + _other.cover_.character, true};
    commandCount_ += _other.commandCount_;
    if (commandCount_ > commands_.size()) commands_.resize(std::max(commandCount_, commands_.size() * 2));
    Command* out = commands_.data() + firstCommand;
    for (const Command& c : _other.Commands()) {
        *out = c;
        out->firstPoint += firstPoint;
        out->firstChar += firstChar;
        ++out;
    }
    pointCount_ += _other.pointCount_;
    if (pointCount_ > points_.size()) points_.resize(std::max<size_t>(pointCount_, points_.size() * 2));
    std::copy_n(_other.points_.data(), _other.pointCount_, points_.data() + firstPoint);
    chars_.insert(chars_.end(), _other.chars_.begin(), _other.chars_.end());
}

}  // namespace hk
