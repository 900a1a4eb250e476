/*
 * Builds a SkeletonData from JSON text, turning the names in it into indices as it goes. Parse
 * drives the readers in a fixed order: colours, then bones, then slots and skins, then animations,
 * because slots look up bones and roles, and skins start from the finished palette. A reader
 * refuses bad input by throwing JsonCursor::Error, which is caught and turned into the message of
 * a Result without data, so a half-filled skeleton never reaches the caller.
 */
#include "engine/anim/SkeletonJson.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationJson.h"
#include "engine/anim/JsonCursor.h"
#include "engine/core/TextInput.h"

namespace hk {

namespace {

constexpr size_t kMaxBones = 256;
constexpr size_t kMaxSlots = 512;
constexpr size_t kMaxRoles = 64;
constexpr size_t kMaxSkins = 64;
constexpr float kMaxCoordinate = 1.0e5f;
// Ten full turns either way: 3600 / 360 = 10.
constexpr float kMaxAngle = 3600.0f;
constexpr float kMaxScale = 100.0f;

// Role names and palette colours are pushed in pairs, so one index serves both lists; slots and
// skins rely on that.
void ReadColors(const JsonCursor& _c, SkeletonData& _data) {
    _c.Members(kMaxRoles, [&](const std::string& _role, const JsonCursor& _colour) {
        // ReadSlots takes a leading # to mean a literal colour, so a slot could never refer to a
        // role named that way.
        if (_role.front() == '#') _colour.Refuse("a colour role's name cannot start with #");
        _data.colorRoles.push_back(_role);
        _data.palette.push_back(_colour.Colour());
    });
}

void ReadBones(const JsonCursor& _c, SkeletonData& _data) {
    const size_t count = _c.List(1, kMaxBones);
    for (size_t i = 0; i < count; ++i) {
        const JsonCursor b = _c.Element(i);
        b.Object({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
        BoneData bone;
        const JsonCursor name = b.Member("name");
        bone.name = name.Text();
        // Later lookups by name return the first match, so a second bone of the same name could
        // never be reached.
        if (_data.FindBone(bone.name) >= 0) name.Refuse("a second bone named \"" + bone.name + "\"");
        if (const JsonCursor parent = b.Member("parent"); parent.Exists()) {
            // The bone itself is pushed only at the end of the loop, so this search sees earlier
            // bones alone. A parent's index is therefore always below its child's, which rules out
            // cycles and a bone being its own parent.
            bone.parent = _data.FindBone(parent.Text());
            if (bone.parent < 0) parent.Fail("the name of a bone listed before this one");
        }
        bone.position = {b.Float("x", 0.0f, -kMaxCoordinate, kMaxCoordinate),
                         b.Float("y", 0.0f, -kMaxCoordinate, kMaxCoordinate)};
        bone.rotation = b.Float("rotation", 0.0f, -kMaxAngle, kMaxAngle);
        // The range reaches below zero, so a bone may be mirrored as well as stretched.
        bone.scale = {b.Float("scaleX", 1.0f, -kMaxScale, kMaxScale),
                      b.Float("scaleY", 1.0f, -kMaxScale, kMaxScale)};
        _data.bones.push_back(std::move(bone));
    }
}

// Twice the signed area, and whether every turn goes the same way.
bool IsConvex(const std::vector<Vec2>& _points) {
    float area = 0.0f;
    bool anyLeft = false, anyRight = false;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec2 a = _points[i], b = _points[(i + 1) % _points.size()],
                   c = _points[(i + 2) % _points.size()];
        area += a.x * b.y - b.x * a.y;
        // Cross product of the edges a-b and b-c: positive for a left turn, negative for a right
        // turn, zero when the three points lie in line. The unit square (0,0), (1,0), (1,1), (0,1)
        // gives 1 at every corner and an area sum of 2.
        const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        anyLeft |= turn > 0.0f;
        anyRight |= turn < 0.0f;
    }
    // Points all on one line make no turn either way, so only the area test rejects them. Taking
    // the absolute value accepts both clockwise and anticlockwise outlines.
    return std::abs(area) > 0.0f && !(anyLeft && anyRight);
}

// Expects _kind to have been checked already: whatever is neither an ellipse nor a rect is read as
// a polygon.
ShapeData ReadShape(const JsonCursor& _slot, const std::string& _kind) {
    ShapeData shape;
    shape.center = {_slot.Float("x", 0.0f, -kMaxCoordinate, kMaxCoordinate),
                    _slot.Float("y", 0.0f, -kMaxCoordinate, kMaxCoordinate)};
    shape.rotation = _slot.Float("rotation", 0.0f, -kMaxAngle, kMaxAngle);
    if (_kind == "ellipse") {
        shape.kind = ShapeData::Kind::Ellipse;
        // Sizes are given no default, unlike the position and rotation, and their lower bound
        // keeps them above zero.
        shape.size = {_slot.Member("rx").Float(0.01f, kMaxCoordinate),
                      _slot.Member("ry").Float(0.01f, kMaxCoordinate)};
    } else if (_kind == "rect") {
        shape.kind = ShapeData::Kind::RoundedRect;
        shape.size = {_slot.Member("width").Float(0.01f, kMaxCoordinate),
                      _slot.Member("height").Float(0.01f, kMaxCoordinate)};
        shape.cornerRadius = _slot.Float("radius", 0.0f, 0.0f, kMaxCoordinate);
    } else {
        shape.kind = ShapeData::Kind::Polygon;
        const JsonCursor points = _slot.Member("points");
        const size_t count = points.List(3, ShapeData::kMaxPoints);
        for (size_t i = 0; i < count; ++i) {
            const JsonCursor p = points.Element(i);
            if (p.List(2, 2) != 2) p.Fail("a point [x, y]");
            shape.points.push_back({p.Element(0).Float(-kMaxCoordinate, kMaxCoordinate),
                                    p.Element(1).Float(-kMaxCoordinate, kMaxCoordinate)});
        }
        if (!IsConvex(shape.points))
            points.Refuse("expected a convex outline, its points in order round the edge");
    }
    return shape;
}

void ReadSlots(const JsonCursor& _c, SkeletonData& _data) {
    const size_t count = _c.List(1, kMaxSlots);
    for (size_t i = 0; i < count; ++i) {
        const JsonCursor s = _c.Element(i);
        const JsonCursor kind = s.Member("shape");
        // The shape is read before the other fields because it decides which names the slot may
        // use: an ellipse takes rx and ry, a rect takes width, height and radius.
        const std::string shapeKind = kind.Text();
        std::vector<std::string> fields{"name",     "bone",  "shape", "x",    "y",
                                        "rotation", "color", "shade", "tint", "visible"};
        if (shapeKind == "ellipse") {
            fields.insert(fields.end(), {"rx", "ry"});
        } else if (shapeKind == "rect") {
            fields.insert(fields.end(), {"width", "height", "radius"});
        } else if (shapeKind == "polygon") {
            fields.push_back("points");
        } else {
            kind.Fail("\"ellipse\", \"rect\" or \"polygon\"");
        }
        s.Object(fields);
        SlotData slot;
        const JsonCursor name = s.Member("name");
        slot.name = name.Text();
        if (_data.FindSlot(slot.name) >= 0) name.Refuse("a second slot named \"" + slot.name + "\"");
        const JsonCursor bone = s.Member("bone");
        slot.bone = _data.FindBone(bone.Text());
        if (slot.bone < 0) bone.Fail("the name of one of the bones");
        slot.shape = ReadShape(s, shapeKind);
        const JsonCursor colour = s.Member("color");
        // A literal colour leaves colorRole at -1, which marks fixedColor as the one to use.
        if (colour.Text().front() == '#') {
            slot.fixedColor = colour.Colour();
        } else {
            slot.colorRole = _data.FindColorRole(colour.Text());
            if (slot.colorRole < 0)
                colour.Fail("a colour role listed in \"colors\" or a colour written \"#rrggbb\"");
        }
        slot.shade = s.Float("shade", 0.0f, 0.0f, 1.0f);
        // When tint or visible is left out, the default from SlotData stands.
        if (const JsonCursor tint = s.Member("tint"); tint.Exists()) slot.tint = tint.Colour();
        if (const JsonCursor visible = s.Member("visible"); visible.Exists()) slot.visible = visible.Bool();
        // The order of pushing is the drawing order, so slots keep their order in the file.
        _data.slots.push_back(std::move(slot));
    }
}

void ReadSkins(const JsonCursor& _c, SkeletonData& _data) {
    _c.Members(kMaxSkins, [&](const std::string& _name, const JsonCursor& _skin) {
        // Starting from a copy of the palette gives the skin one colour per role, whatever it
        // leaves out. With three roles and a skin naming only the second, entry 1 is replaced
        // while 0 and 2 keep the default colours.
        SkinData skin{_name, _data.palette};
        _skin.Members(kMaxRoles, [&](const std::string& _role, const JsonCursor& _colour) {
            const int role = _data.FindColorRole(_role);
            if (role < 0) _colour.Refuse("no colour role of that name in \"colors\"");
            skin.roleColors[static_cast<size_t>(role)] = _colour.Colour();
        });
        _data.skins.push_back(std::move(skin));
    });
}

// Several skeletons share one file of skins, so that a creature wears the same colours in every form.
// Returns an error message, empty when the skins were read.
std::string ReadSkinsFile(const JsonCursor& _name, const std::filesystem::path& _directory,
                          SkeletonData& _data) {
    const std::string name = _name.Text();
    // Only a bare file name passes: "skins.json" is accepted, "../skins.json" is not. This refusal
    // is thrown outside the try below, so Parse reports it against the skeleton's own file.
    if (name.find_first_of("/\\") != std::string::npos || name.front() == '.' || !name.ends_with(".json"))
        _name.Fail("the name of a .json file in the same folder");
    const std::string label = (_directory / name).string();
    std::string text, error;
    if (!ReadTextFile(_directory / name, text, error, SkeletonJson::kMaxFileBytes))
        return label + ": cannot be read: " + error;
    nlohmann::json doc;
    if (!ParseJson(text, doc, error)) return label + ": " + error;
    // Caught here and not left to Parse, so that the message names the skins file in which the bad
    // field stands.
    try {
        ReadSkins(JsonCursor(&doc, ""), _data);
    } catch (const JsonCursor::Error& e) {
        return label + ": " + e.what();
    }
    return {};
}

}  // namespace

SkeletonJson::Result SkeletonJson::LoadFile(const std::filesystem::path& _file) {
    std::string text, error;
    if (!ReadTextFile(_file, text, error, kMaxFileBytes))
        return {nullptr, _file.string() + ": cannot be read: " + error};
    // The file's own folder is passed on, which is where a shared skins file is then looked for.
    return Parse(text, _file.string(), _file.parent_path());
}

SkeletonJson::Result SkeletonJson::Parse(std::string_view _text, std::string_view _fileName,
                                         const std::filesystem::path& _directory) {
    const std::string file(_fileName);
    nlohmann::json doc;
    if (std::string error; !ParseJson(_text, doc, error)) return {nullptr, file + ": " + error};
    try {
        const JsonCursor root(&doc, "");
        root.Object({"name", "default", "colors", "skins", "bones", "slots", "animations"});
        auto data = std::make_shared<SkeletonData>();
        const JsonCursor name = root.Member("name");
        // A skeleton without a name takes that of its file, less folder and extension:
        // "skeletons/adult.json" gives "adult".
        data->name = name.Exists() ? name.Text() : std::filesystem::path(file).stem().string();
        ReadColors(root.Member("colors"), *data);
        ReadBones(root.Member("bones"), *data);
        ReadSlots(root.Member("slots"), *data);
        if (const JsonCursor skins = root.Member("skins"); skins.Exists()) {
            // A string names a file of skins; anything else is read as the skins themselves. The
            // error from that file already begins with its path, so the skeleton's file is added
            // in brackets at the end.
            if (doc["skins"].is_string()) {
                if (std::string error = ReadSkinsFile(skins, _directory, *data); !error.empty())
                    return {nullptr, error + " (the skins of " + file + ")"};
            } else {
                ReadSkins(skins, *data);
            }
        }
        AnimationJson::Read(root.Member("animations"), *data);
        // Checked after the animations are read, since the name must match one of them. Left out,
        // defaultAnimation stays empty and no animation starts by itself.
        if (const JsonCursor fallback = root.Member("default"); fallback.Exists()) {
            data->defaultAnimation = fallback.Text();
            if (!data->FindAnimation(data->defaultAnimation))
                fallback.Fail("the name of one of the animations");
        }
        return {std::move(data), {}};
    } catch (const JsonCursor::Error& e) {
        return {nullptr, file + ": " + e.what()};
    } catch (const std::exception& e) {
        // Other standard exceptions, such as those of the JSON library, also become a refusal and
        // do not escape to the caller.
        return {nullptr, file + ": could not be read: " + e.what()};
    }
}

}  // namespace hk
