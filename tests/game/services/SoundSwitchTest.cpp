// The sound-effect switch on the real main scene: every creature's own player obeys the saved switch from
// its first frame, and the click of the switch that turns sounds off is heard to its end.
#include <gtest/gtest.h>

#include "engine/audio/AudioPlayer.h"
#include "game/core/GameManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuMain.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

struct SoundSwitch : test::MainSceneRun {};

TEST_F(SoundSwitch, EveryFormsPlayerIsQuietFromItsFirstFrameWhenSoundsAreOff) {
    Save()
        .TutorialDone()
        .Own(0, Creature::Form::Egg, {-300.0f, 0.0f})
        .Own(1, Creature::Form::Baby, {0.0f, 0.0f})
        .Own(2, Creature::Form::Adult, {300.0f, 0.0f});
    GameData::SetSFXMuted(true);
    Open();
    ASSERT_EQ(GameManager::Instance().activeCreatures.size(), 3u);
    for (const auto& creature : GameManager::Instance().activeCreatures) {
        SCOPED_TRACE(creature->ID);
        ASSERT_TRUE(creature->audioSource);
        EXPECT_EQ(creature->audioSource->Volume(), 0.0f);
    }
    Tap(menus->mainMenu->sfxBtn.Get());  // sounds on again
    for (const auto& creature : GameManager::Instance().activeCreatures)
        EXPECT_EQ(creature->audioSource->Volume(), 1.0f) << creature->ID;
}

TEST_F(SoundSwitch, TheClickThatTurnsSoundsOffIsHeardToItsEnd) {
    Open();
    AudioManager& audio = AudioManager::Instance();
    Tap(menus->mainMenu->sfxBtn.Get());
    ASSERT_TRUE(GameData::SFXMuted());
    EXPECT_EQ(audio.sfxSource->Clip(), audio.buttonClick);
    EXPECT_EQ(audio.sfxSource->Volume(), 1.0f);
    rt.RunSeconds(audio.buttonClick->Seconds() + 0.1);
    EXPECT_EQ(audio.sfxSource->Volume(), 0.0f);
}

}  // namespace
}  // namespace herd
