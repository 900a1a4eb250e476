// A kind of play object the game has never heard of, made here: its unit (what a use of it plays and
// sounds) and an entry in a copy of the content file are all it takes. On the real main scene a finger
// carries an adult onto it, the adult uses it for its time and walks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/audio/AudioPlayer.h"
#include "game/services/AudioManager.h"
#include "game/services/GameSounds.h"
#include "game/world/PlayObjectKind.h"
#include "game/world/WorldProgress.h"
#include "tests/support/PlayObjectWorld.h"
#include "tests/support/SpoiledContent.h"
#include "tests/support/TempFolder.h"

namespace herd {
namespace {

constexpr const char* kName = "Trampoline";
constexpr float kSpot = 3000.0f;  // between the machine and the bed
constexpr int kSeconds = 3;

int unpackings = 0;

PlayObjectKind Trampoline() {
    PlayObjectKind kind;
    kind.name = kName;
    kind.look = "treadmill";  // a shipped skeleton, so no file is needed
    kind.box = {520.0f, 320.0f};
    kind.anchor = {0.0f, 90.0f};
    kind.use = PlayObjectKind::Use{.riderAnimation = AdultCreature::AnimationStates::Jump,
                                   .objectAnimation = "LV3",
                                   .endAnimation = "idle"};
    kind.loopSound = [] { return GameSounds::Get().bedLoop; };
    kind.unpacked = [] { ++unpackings; };
    return kind;
}

struct NewPlayObjectKindPlay : test::PlayObjectWorld {
    // The scene goes before the kind its objects were built as.
    ~NewPlayObjectKindPlay() override { rt.Clear(); }

    // The shipped content with the trampoline placed on the floor.
    std::filesystem::path ContentWithTrampoline() {
        nlohmann::json doc = test::ShippedContent();
        doc["interactableObjects"].push_back(
            {{"name", kName}, {"type", kName}, {"interactionTime", kSeconds}, {"x", kSpot}});
        const std::filesystem::path file = folder.Path() / "content.json";
        std::ofstream(file) << doc.dump();
        return file;
    }

    const PlayObjectKinds::Extra trampoline{Trampoline()};
    hk::test::TempFolder folder;
};

TEST_F(NewPlayObjectKindPlay, AKindRegisteredByItsUnitIsBuiltFromTheContentAndUsedWhenAnAdultIsDroppedOnIt) {
    Open({{{-1400.0f, 0.0f}}, {kName}}, ContentWithTrampoline());
    InteractableObject& object = Object(kName);
    ASSERT_EQ(&object.Kind(), &trampoline.Kind());
    ASSERT_FALSE(object.packed);
    AdultCreature& adult = Adult(0);
    const float happiness = adult.happiness;

    DropOn(adult, object);
    EXPECT_EQ(adult.state, State::Playing);
    EXPECT_EQ(adult.playObject.Get(), &object);
    EXPECT_TRUE(adult.InObjectState());
    EXPECT_EQ(adult.Object().Parent(), object.creatureAnchorPoint.Get());
    EXPECT_EQ(Playing(object.anims.Get()), "LV3");
    EXPECT_EQ(Playing(adult.anims.Get()), AdultCreature::AnimationStates::Jump);
    const AudioManager::Player loop = AudioManager::Instance().FindLoop(kName);
    ASSERT_TRUE(loop);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(loop->Clip(), GameSounds::Get().bedLoop);

    ASSERT_TRUE(rt.RunUntil([&] { return adult.state != State::Playing; }, kSeconds + 1.0));
    EXPECT_FLOAT_EQ(adult.happiness, happiness + kSeconds * AdultCreature::kUseHappinessPerSecond);
    EXPECT_EQ(adult.state, State::FreeRoam);
    EXPECT_FALSE(adult.playObject);
    ExpectBackOnTheFloor(adult);
    EXPECT_EQ(Playing(object.anims.Get()), "idle");
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_TRUE(object.Accepts());
}

// Opened by a tap on its gift box, the kind's own hook hears of it, once.
TEST_F(NewPlayObjectKindPlay, TappingItsGiftBoxOpensItAndRunsTheKindsHook) {
    const std::filesystem::path content = ContentWithTrampoline();
    Open({}, content);
    InteractableObject& object = Object(kName);
    ASSERT_FALSE(object.Object().ActiveSelf());
    const auto& all = game->interactableObjects;
    WorldProgress::Instance().UnlockInteractableObject(
        static_cast<int>(std::find(all.begin(), all.end(), &object) - all.begin()));
    PanTo(XOf(object));
    rt.RunFrames(1);
    unpackings = 0;
    finger.Tap(*object.giftBox);
    EXPECT_FALSE(object.packed);
    EXPECT_EQ(unpackings, 1);
    EXPECT_EQ(GameData::GetInt(object.UnpackedKey()), 1);
}

}  // namespace
}  // namespace herd
