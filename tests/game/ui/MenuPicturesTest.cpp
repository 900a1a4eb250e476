/*
 * Registers the pictures of the menus, popups and creature tiles in a library, paints them into
 * draw lists without a screen, and inspects the resulting commands. The creature tiles are drawn
 * from the egg and adult looks, so both tests load these from the skeleton folder before
 * registering the tiles.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/content/CreatureTemplates.h"
#include "game/content/GameScenes.h"
#include "game/ui/CreatureTilePictures.h"
#include "game/ui/MenuPictures.h"
#include "game/ui/PopupPictures.h"

namespace herd {
namespace {

// Every picture of the menus and the shop paints something, and nothing outside its own box: a shape
// that strays is cut off on screen.
TEST(MenuPictures, EachPicturePaintsInsideItsBox) {
    hk::PictureLibrary library;
    MenuPictures::Register(library);
    PopupPictures::Register(library);
    const CreatureLooks::Result looks = CreatureLooks::Load(GameScenes::kSkeletonFolder);
    // The looks are dereferenced below, so a failed load ends the test here with its error.
    ASSERT_TRUE(looks.looks) << looks.error;
    CreatureTilePictures::Register(library, looks.looks->egg, looks.looks->adult);

    // The ten skins are looked up by name because the loop over the library sees only what was
    // registered, and would pass over a tile that is absent.
    for (int skin = 0; skin < 10; ++skin) {
        const auto name = static_cast<CreatureData::SkinNames>(skin);
        EXPECT_NE(library.Find(CreatureTilePictures::EggPicture(name)), nullptr) << skin;
        EXPECT_NE(library.Find(CreatureTilePictures::AdultPicture(name)), nullptr) << skin;
    }
    // Half a unit of slack on each side: in a picture 100 wide, points from -0.5 to 100.5 pass.
    constexpr float kTolerance = 0.5f;
    for (const auto& [name, picture] : library.All()) {
        hk::DrawList painted;
        picture.paint(painted, picture.size);
        ASSERT_GT(painted.Size(), 0u) << name;
        for (const auto& command : painted.Commands())
            for (const hk::Vec2 p : painted.Points(command)) {
                EXPECT_GE(p.x, -kTolerance) << name;
                EXPECT_GE(p.y, -kTolerance) << name;
                EXPECT_LE(p.x, picture.size.x + kTolerance) << name;
                EXPECT_LE(p.y, picture.size.y + kTolerance) << name;
            }
    }
}

// Two coats of the same creature are told apart by their colours.
TEST(MenuPictures, TilesWearTheCreaturesCoats) {
    hk::PictureLibrary library;
    const CreatureLooks::Result looks = CreatureLooks::Load(GameScenes::kSkeletonFolder);
    ASSERT_TRUE(looks.looks) << looks.error;
    CreatureTilePictures::Register(library, looks.looks->egg, looks.looks->adult);
    // Gathers one colour for each draw command, in painting order. Two lists also differ when
    // their order or length does, so shapes that differ in number would count as different coats
    // too.
    const auto colours = [&](const std::string& _name) {
        const auto* picture = library.Find(_name);
        hk::DrawList painted;
        picture->paint(painted, picture->size);
        std::vector<hk::Color> out;
        for (const auto& command : painted.Commands()) out.push_back(command.color);
        return out;
    };
    EXPECT_NE(colours(CreatureTilePictures::EggPicture(CreatureData::SkinNames::C1)),
              colours(CreatureTilePictures::EggPicture(CreatureData::SkinNames::C2)));
    EXPECT_NE(colours(CreatureTilePictures::AdultPicture(CreatureData::SkinNames::C3)),
              colours(CreatureTilePictures::AdultPicture(CreatureData::SkinNames::C10)));
}

}  // namespace
}  // namespace herd
