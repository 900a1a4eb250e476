/*
 * Checks that the skeleton reader refuses bad input with an error precise enough to find the fault
 * by, and that skins kept in a separate file are read. Most cases start from the one good fixture,
 * spoil a single thing in it and compare the start of the error with the expected file, field path
 * and reason. The remaining tests cover faults that cannot be made that way: broken text, numbers
 * too large for a double, unreadable paths and a second file beside the skeleton.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/SkeletonJson.h"
#include "engine/anim/SkeletonLibrary.h"
#include "tests/support/AnimFixtures.h"

namespace hk {
namespace {

using nlohmann::json;

// One row of the table: a label for failure output, an edit that breaks the good document in one
// place, and the error that edit must bring.
struct Refusal {
    const char* what;
    // Changes the document in place, so it must be given a copy.
    std::function<void(json&)> spoil;
    const char* message;  // after "tiny.json: "
};

TEST(AnimJson, BadFilesAreRefusedNamingTheFileTheFieldAndWhatWasExpected) {
    // Parsed once and kept const; the cases work on copies, so one case's damage cannot leak into
    // the next.
    const json good = json::parse(test::kTinySkeleton);
    // Each edit leaves the rest of the document valid, so the error can only come from the spoilt
    // field. Swapping the first two bones, for example, puts the child at index 0 while its parent
    // "root" is listed after it. In the dented polygon the outline turns left at (10,0), where the
    // cross product of the edges is 20, but right at (5,2), where it is -50, so it is not convex.
    const Refusal cases[] = {
        {"unknown top-level field", [](json& j) { j["bonez"] = json::array(); },
         "bonez: unknown field; expected one of name, default, colors, skins, bones, slots, animations"},
        {"no palette", [](json& j) { j.erase("colors"); },
         "colors: expected an object with at most 64 members, found nothing"},
        {"bad colour", [](json& j) { j["colors"]["body"] = "#12345"; },
         "colors.body: expected a colour written \"#rrggbb\" or \"#rrggbbaa\", found the text \"#12345\""},
        {"no bones", [](json& j) { j["bones"] = json::array(); },
         "bones: expected a list of 1 to 256 elements, found a list of 0"},
        {"parent after child", [](json& j) { std::swap(j["bones"][0], j["bones"][1]); },
         "bones[0].parent: expected the name of a bone listed before this one, found the text \"root\""},
        {"same bone twice", [](json& j) { j["bones"][1]["name"] = "root"; },
         "bones[1].name: a second bone named \"root\""},
        {"scale as text", [](json& j) { j["bones"][1]["scaleX"] = "big"; },
         "bones[1].scaleX: expected a number from -100 to 100, found the text \"big\""},
        {"slot on no bone", [](json& j) { j["slots"][0]["bone"] = "tail"; },
         "slots[0].bone: expected the name of one of the bones, found the text \"tail\""},
        {"unknown shape", [](json& j) { j["slots"][0]["shape"] = "star"; },
         "slots[0].shape: expected \"ellipse\", \"rect\" or \"polygon\", found the text \"star\""},
        {"field of another shape", [](json& j) { j["slots"][0]["width"] = 3; },
         "slots[0].width: unknown field"},
        {"flat ellipse", [](json& j) { j["slots"][0]["rx"] = 0; },
         "slots[0].rx: expected a number from 0.01 to 100000, found the number 0"},
        {"missing radius", [](json& j) { j["slots"][0].erase("ry"); },
         "slots[0].ry: expected a number from 0.01 to 100000, found nothing"},
        {"two-point polygon", [](json& j) { j["slots"][1]["points"] = json::parse("[[0,0],[1,1]]"); },
         "slots[1].points: expected a list of 3 to 64 elements, found a list of 2"},
        {"dented polygon",
         [](json& j) { j["slots"][1]["points"] = json::parse("[[0,0],[10,0],[5,2],[10,10],[0,10]]"); },
         "slots[1].points: expected a convex outline"},
        {"point of three numbers", [](json& j) { j["slots"][1]["points"][2] = json::parse("[0,60,1]"); },
         "slots[1].points[2]: expected a list of 2 to 2 elements, found a list of 3"},
        {"unknown colour role", [](json& j) { j["slots"][0]["color"] = "wing"; },
         "slots[0].color: expected a colour role listed in \"colors\" or a colour written \"#rrggbb\", found "
         "the text \"wing\""},
        {"skin of an unknown role", [](json& j) { j["skins"]["C1"]["wing"] = "#ffffff"; },
         "skins.C1.wing: no colour role of that name in \"colors\""},
        {"skins file outside the folder", [](json& j) { j["skins"] = "../secret.json"; },
         "skins: expected the name of a .json file in the same folder, found the text \"../secret.json\""},
        {"negative duration", [](json& j) { j["animations"]["Short"]["duration"] = -1; },
         "animations.Short.duration: expected a number from 0 to 600, found the number -1"},
        {"key after the end",
         [](json& j) { j["animations"]["Short"]["bones"]["body"]["rotate"][1]["time"] = 1.5; },
         "animations.Short.bones.body.rotate[1].time: expected a time from 0 (the key before) to 1 (the "
         "duration), found the number 1.5"},
        {"keys out of order",
         [](json& j) {
             // The list already holds two keys, the last at time 2, which is also the duration.
             // The added key becomes index 2 with time 1, and the only time still allowed there is
             // 2, hence the odd range "from 2 to 2" in the message.
             auto& keys = j["animations"]["Long"]["bones"]["body"]["translate"];
             keys.push_back(json::parse(R"({"time": 1, "y": 5})"));
         },
         "animations.Long.bones.body.translate[2].time: expected a time from 2 (the key before) to 2 (the "
         "duration), found the number 1"},
        {"no keys", [](json& j) { j["animations"]["Short"]["bones"]["body"]["rotate"] = json::array(); },
         "animations.Short.bones.body.rotate: expected a list of 1 to 4096 elements, found a list of 0"},
        {"misspelt timeline",
         [](json& j) { j["animations"]["Short"]["bones"]["body"]["rotation"] = json::array(); },
         "animations.Short.bones.body.rotation: unknown field; expected one of rotate, translate, scale"},
        {"timeline of no bone", [](json& j) { j["animations"]["Short"]["bones"]["tail"] = json::object(); },
         "animations.Short.bones.tail: no bone of that name in the skeleton"},
        {"angle beyond reason",
         [](json& j) { j["animations"]["Short"]["bones"]["body"]["rotate"][0]["angle"] = 1e300; },
         "animations.Short.bones.body.rotate[0].angle: expected a number from -3600 to 3600"},
        {"visibility as a number",
         [](json& j) { j["animations"]["Blink"]["slots"]["hat"]["visible"][0]["visible"] = 0; },
         "animations.Blink.slots.hat.visible[0].visible: expected true or false, found the number 0"},
        {"the empty animation's name",
         [](json& j) { j["animations"]["<empty>"] = json::parse(R"({"duration": 1})"); },
         "animations.<empty>: this name is kept for the empty animation"},
        {"default not among the animations", [](json& j) { j["default"] = "Walk"; },
         "default: expected the name of one of the animations, found the text \"Walk\""},
        {"not an object at all", [](json& j) { j = json::array(); },
         "the file: expected an object, found a list of 0"},
    };
    for (const Refusal& c : cases) {
        json doc = good;
        c.spoil(doc);
        // The edited document is turned back into text so that the whole path from text to
        // skeleton is exercised, with "tiny.json" serving only as the name errors begin with.
        const auto result = SkeletonJson::Parse(doc.dump(), "tiny.json");
        EXPECT_FALSE(result) << c.what;
        // Finding the text at position 0 makes this a "starts with" test. A row may therefore stop
        // early, as the one for the angle of 1e300 does, leaving out how the number found is
        // written.
        EXPECT_EQ(result.error.rfind(std::string("tiny.json: ") + c.message, 0), 0u)
            << c.what << "\n  got: " << result.error;
    }
}

TEST(AnimJson, TextThatIsNotJsonAndFilesThatCannotBeReadAreRefused) {
    // The text breaks off inside the list. Only the start of the error is compared, because the
    // rest may carry the JSON library's own wording.
    const auto broken = SkeletonJson::Parse("{ \"bones\": [", "broken.json");
    EXPECT_FALSE(broken);
    EXPECT_EQ(broken.error.rfind("broken.json: not valid JSON: ", 0), 0u) << broken.error;

    // Written as raw text because 1e400 is beyond the largest double, about 1.8e308, so a json
    // value could not carry it into dump() as a number. The error must still name the field and
    // quote the number as written.
    const auto huge =
        SkeletonJson::Parse(R"({"bones": [{"name": "root"}, {"name": "arm", "x": 1e400}]})", "huge.json");
    EXPECT_EQ(huge.error, "huge.json: bones[1].x: the number 1e400 is too large");

    const auto missing = SkeletonJson::LoadFile("/nonexistent/adult.json");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error.rfind("/nonexistent/adult.json: cannot be read", 0), 0u) << missing.error;
    // Reading this device would never reach an end, so it has to be turned down for the kind of
    // file it is and not for its contents.
    EXPECT_EQ(SkeletonJson::LoadFile("/dev/zero").error,
              "/dev/zero: cannot be read: it is not a plain file (a pipe, a device or a socket)");

    // Load takes a bare skeleton name, not a path. The error must speak of the name, which tells
    // this refusal apart from a file that simply was not found.
    SkeletonLibrary library("/nonexistent");
    EXPECT_NE(library.Load("../etc/passwd").error.find("not a skeleton name"), std::string::npos);
}

TEST(AnimJson, SkinsComeFromAFileBesideTheSkeletonAndItsFaultsNameThatFile) {
    // The process id in the folder's name keeps test processes running at the same time from
    // writing over each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("hk_anim_skins_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    json doc = json::parse(test::kTinySkeleton);
    // A string in place of the skins object names a file to read them from, looked up in the
    // skeleton's own folder.
    doc["skins"] = "skins.json";
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before anything loads it.
    std::ofstream(dir / "tiny.json") << doc.dump();

    // C1 sets the body's colour and C2 sets nothing, which shows both a skin's own colour and the
    // fallback.
    std::ofstream(dir / "skins.json") << R"({ "C1": { "body": "#00ff00" }, "C2": {} })";
    const auto good = SkeletonJson::LoadFile(dir / "tiny.json");
    ASSERT_TRUE(good) << good.error;
    ASSERT_NE(good.data->FindSkin("C1"), nullptr);
    EXPECT_EQ(good.data->FindSkin("C1")->roleColors[0], Color::Rgb(0, 255, 0));
    EXPECT_EQ(good.data->FindSkin("C2")->roleColors[0], Color::Rgb(255, 136, 0));  // silent: the palette's

    // Opening the file again empties it first, so the good skins are gone and the unchanged
    // skeleton now meets a colour that is not in "#rrggbb" form.
    std::ofstream(dir / "skins.json") << R"({ "C1": { "body": "green" } })";
    const auto bad = SkeletonJson::LoadFile(dir / "tiny.json");
    EXPECT_FALSE(bad);
    // The error has to begin with the skins file and give the field path from that file's root,
    // "C1.body", without the "skins." that the same fault would carry inside the skeleton.
    EXPECT_EQ(bad.error.rfind((dir / "skins.json").string() + ": C1.body: expected a colour", 0), 0u)
        << bad.error;
    // The skeleton that asked for the skins is named as well, so the fault can be followed from
    // either file.
    EXPECT_NE(bad.error.find("(the skins of " + (dir / "tiny.json").string() + ")"), std::string::npos)
        << bad.error;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hk
