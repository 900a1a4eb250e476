/*
 * Takes one wired part away from a real scene and expects the program to stop with a message
 * naming that part. The minigame cases go through the menus by tapping, as a player would, while
 * the menu cases build the menus alone and run one frame. Both tests rely on asserts, so they skip
 * themselves when NDEBUG is defined. The scene is opened, broken and used inside the death
 * statement, which runs in a child process and leaves the parent untouched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattleSelect.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuFactory.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

// A part the scene builder always sets, taken away before the component that needs it starts.
struct Miswiring {
    const char* message;  // what the program says as it stops
    std::function<void()> miswire;
};

// The real main scene of a player past the tour with both minigames open; each case takes one part away
// and a finger opens the minigame that needs it.
struct MiswiredMinigameDeathTest : test::MainSceneRun {
    // The saved progress and both unlock flags are written before Open, so the scene starts from
    // them. The tap on the play button then leads from the main menu to the world.
    void OpenWorld() {
        Save().TourStep(7).TutorialDone();
        GameData::SetCloudJumperUnlocked(true);
        GameData::SetDanceBattleUnlocked(true);
        Open();
        Tap(menus->mainMenu->playBtn.Get());
    }
    // Goes through the game manager's instance, so it may be called only once OpenWorld has built
    // the scene.
    CloudJumper& Jumper() const { return *GameManager::Instance().cloudJumper; }
    DanceBattle& Battle() const { return *GameManager::Instance().danceBattle; }
    void PlayCloudJumper() {
        Tap(menus->worldViewMenu->minigamesBtn.Get());
        Tap(menus->miniGameSelectMenu->GameButton(GameManager::MiniGames::CloudJumper));
    }
    // Takes one step more than Cloud Jumper: a battle is picked from the selection menu, and a
    // frame is run afterwards. The checked at(0) throws if the menu has no battles, where plain
    // indexing would be undefined.
    void PlayDanceBattle() {
        Tap(menus->worldViewMenu->minigamesBtn.Get());
        Tap(menus->miniGameSelectMenu->GameButton(GameManager::MiniGames::DanceBattle));
        Tap(menus->danceBattleSelectMenu->battleBtns.at(0).btn.Get());
        rt.RunFrames(1);
    }
};

TEST_F(MiswiredMinigameDeathTest, AMinigameMissingAPartStopsNamingItAsItsRunStarts) {
#ifdef NDEBUG
    // Without asserts the expected message would not be printed, so the cases below could not
    // pass.
    GTEST_SKIP() << "the wiring is checked by asserts, which this build leaves out";
#endif
    // Building this list touches no scene. The lambdas look up the minigame when they run, after
    // OpenWorld, which is why they capture the fixture and not a component.
    const std::vector<Miswiring> jumper = {
        {"Cloud Jumper needs its moveSpace", [this] { Jumper().moveSpace = nullptr; }},
        {"Cloud Jumper needs its layerParent", [this] { Jumper().layerParent = nullptr; }},
        {"Cloud Jumper needs its creature", [this] { Jumper().creature = nullptr; }},
        {"Cloud Jumper needs its creatureRB", [this] { Jumper().creatureRB = nullptr; }},
        {"Cloud Jumper needs the menus' cloudJumpMenu", [this] { menus->cloudJumpMenu = nullptr; }},
    };
    // A message may name several parts although one is missing: clearing leftPad alone must bring
    // up the text that lists all four pads.
    const std::vector<Miswiring> battle = {
        {"Dance Battle needs its upPad, downPad, leftPad and rightPad",
         [this] { Battle().leftPad = nullptr; }},
        {"Dance Battle needs its playerStandPos and aiStandPos", [this] { Battle().aiStandPos = nullptr; }},
        {"Dance Battle needs its character", [this] { Battle().character = {}; }},
        {"Dance Battle needs its padAudio", [this] { Battle().padAudio = nullptr; }},
        {"Dance Battle needs the menus' danceBattleMenu", [this] { menus->danceBattleMenu = nullptr; }},
    };
    // The order matters: the world must exist before a part can be removed, and the part must be
    // gone before the run starts. EXPECT_DEATH treats the message as a regular expression, so a
    // new message with brackets or other special characters would need escaping.
    for (const Miswiring& c : jumper)
        EXPECT_DEATH(
            {
                OpenWorld();
                c.miswire();
                PlayCloudJumper();
            },
            c.message);
    for (const Miswiring& c : battle)
        EXPECT_DEATH(
            {
                OpenWorld();
                c.miswire();
                PlayDanceBattle();
            },
            c.message);
}

// The menus as the scene builds them, one taken away before the menu manager starts.
TEST(MiswiredMenusDeathTest, TheMenuManagerMissingAMenuStopsNamingItAsItStarts) {
#ifdef NDEBUG
    GTEST_SKIP() << "the wiring is checked by asserts, which this build leaves out";
#endif
    struct Case {
        const char* message;
        // Receives the menu manager as an argument because it is created inside the death
        // statement and there is no fixture to reach it through.
        std::function<void(MenuManager&)> miswire;
    };
    // The consentBtn case leaves the main menu in place and clears a button inside it, so the
    // check has to look one level deeper than the manager's own fields.
    const std::vector<Case> cases = {
        {"the menu manager needs its mainMenu", [](MenuManager& _m) { _m.mainMenu = nullptr; }},
        {"the menu manager needs the main menu's consentBtn",
         [](MenuManager& _m) { _m.mainMenu->consentBtn = nullptr; }},
        {"the menu manager needs its grownUpsMenu", [](MenuManager& _m) { _m.grownUpsMenu = nullptr; }},
        {"the menu manager needs its worldViewMenu", [](MenuManager& _m) { _m.worldViewMenu = nullptr; }},
        {"the menu manager needs its creatureCollectionMenu",
         [](MenuManager& _m) { _m.creatureCollectionMenu = nullptr; }},
        {"the menu manager needs its miniGameSelectMenu",
         [](MenuManager& _m) { _m.miniGameSelectMenu = nullptr; }},
        {"the menu manager needs its consentMenu", [](MenuManager& _m) { _m.consentMenu = nullptr; }},
    };
    // The part is removed between Build and the first frame, since that frame is when the manager
    // starts and checks its menus. Running a frame earlier would let the check pass with
    // everything still in place.
    for (const Case& c : cases)
        EXPECT_DEATH(
            {
                hk::test::TestRuntime rt;
                rt.CreateObject("AudioManager").AddComponent<AudioManager>();
                MenuManager& menus = MenuFactory::Build(rt, nullptr);
                c.miswire(menus);
                rt.RunFrames(1);
            },
            c.message);
}

}  // namespace
}  // namespace herd
