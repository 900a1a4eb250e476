// The main file of saved progress is never more than a minute of play behind its journal, so a copy of it
// (or a journal lost after a kill) loses at most that minute; a minute in which nothing was written costs
// no checkpoint.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/store/DataFolder.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "game/core/GameManager.h"
#include "game/core/SaveKeeper.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MessageBox.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/TempFolder.h"

namespace herd {
namespace {

struct SaveKeeperOnDisk : test::MainSceneRun {
    void SetUp() override {
        auto store = hk::SqliteStore::Open(hk::StoreFile(folder.Path()), rt.GetLog());
        ASSERT_NE(store, nullptr);
        onDisk = store.get();
        rt.Platform().SetStore(std::move(store));
        Save().TutorialDone().AgePicked().Coins(5);
        Open();
        Tap(menus->mainMenu->playBtn.Get());
    }
    // The coins a copy of the main file alone holds, as after its journal was lost (once the checkpoint
    // that runs beside the game has ended).
    int CoinsInACopyOfTheFile() {
        onDisk->WaitForCheckpoint();
        hk::test::TempFolder copy;
        std::filesystem::copy_file(hk::StoreFile(folder.Path()), hk::StoreFile(copy.Path()));
        hk::Log log;
        auto store = hk::SqliteStore::Open(hk::StoreFile(copy.Path()), log);
        return store ? store->GetInt(GameData::kCoinsKey, -1) : -2;
    }

    hk::test::TempFolder folder;
    hk::SqliteStore* onDisk = nullptr;
};

TEST_F(SaveKeeperOnDisk, AMinuteOfPlayAfterAChangeTheFileItselfHoldsIt) {
    GameManager::Instance().AddCoins(3);
    rt.RunSeconds(SaveKeeper::kCheckpointSeconds / 2);
    EXPECT_NE(CoinsInACopyOfTheFile(), 8) << "only in the journal for now";
    rt.RunSeconds(SaveKeeper::kCheckpointSeconds / 2 + 1.0);
    EXPECT_EQ(CoinsInACopyOfTheFile(), 8);
}

// Counts the checkpoints the game starts while it plays.
struct CountedCheckpoints : hk::MemoryStore {
    int started = 0;

protected:
    bool StartSync() override {
        ++started;
        return true;
    }
};

struct SaveKeeperCounting : test::MainSceneRun {
    void SetUp() override {
        auto store = std::make_unique<CountedCheckpoints>();
        counted = store.get();
        rt.Platform().SetStore(std::move(store));
        Save().TutorialDone().AgePicked().Coins(5);
        Open();
        Tap(menus->mainMenu->playBtn.Get());
    }
    CountedCheckpoints* counted = nullptr;
};

TEST_F(SaveKeeperCounting, AMinuteInWhichNothingWasWrittenStartsNoCheckpoint) {
    rt.RunSeconds(SaveKeeper::kCheckpointSeconds + 1.0);
    ASSERT_EQ(counted->started, 1) << "the game wrote as it opened";
    rt.RunSeconds(3 * SaveKeeper::kCheckpointSeconds);
    EXPECT_EQ(counted->started, 1) << "nothing written since";
    GameManager::Instance().AddCoins(3);
    rt.RunSeconds(SaveKeeper::kCheckpointSeconds);
    EXPECT_EQ(counted->started, 2);
}

// A save found damaged as the game starts is told once, over the first page, and then the game goes on.
struct DamagedSaveAtStart : test::MainSceneRun {
    void SetUp() override {
        std::ofstream(hk::StoreFile(folder.Path()), std::ios::binary)
            << "not saved progress " << std::string(3000, '\x01');
        auto store = hk::SqliteStore::Open(hk::StoreFile(folder.Path()), rt.GetLog());
        ASSERT_NE(store, nullptr);
        rt.Platform().SetStore(std::move(store));
    }
    hk::test::TempFolder folder;
};

TEST_F(DamagedSaveAtStart, IsToldOnceAndTheGameGoesOn) {
    OpenAtAgePage();
    MessageBox& box = MessageBox::Instance();
    ASSERT_TRUE(box.IsShowingDialog());
    EXPECT_EQ(box.currentMessage->title, SaveKeeper::kDamagedTitle);
    EXPECT_EQ(box.currentMessage->message, SaveKeeper::kAfreshMessage);
    Tap(box.okayBtn.Get());
    rt.RunFrames(5);
    EXPECT_FALSE(box.IsShowingDialog()) << "told once";
    AnswerAgePage(kParentsAnswer);
    EXPECT_TRUE(menus->mainMenu->playBtn->Object().ActiveInHierarchy());
}

}  // namespace
}  // namespace herd
