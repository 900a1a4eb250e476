#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/creatures/AdultCreature.h"
#include "game/world/EmojiPictures.h"
#include "game/world/GossipManager.h"
#include "tests/support/CreatureScene.h"

namespace herd {
namespace {

using State = Creature::State;

// Adults far enough apart not to meet on their own while a test runs, and the scene's gossip manager with
// the game's emoji.
struct Gossip : test::CreatureScene {
    // A turn in frames of the fixed step; the next speaker's bubble goes up in the frame the last one's
    // comes down.
    static constexpr int kTurn = static_cast<int>(GossipManager::kTurnSeconds * 60.0);

    void SetUp() override {
        Save().TutorialDone();
        Save().Own(1, Creature::Form::Adult, {-3000, 0});
        Save().Own(2, Creature::Form::Adult, {0, 0});
        Save().Own(3, Creature::Form::Adult, {3000, 0});
        Start();
        gossip = &GossipManager::Instance();
        for (int id : {1, 2, 3}) adults.push_back(Find<AdultCreature>(id));
    }

    struct Turn {
        int id;
        std::string emoji;
        int fromFrame;
        int toFrame = -1;
    };
    // Runs the conversation to its end, noting every bubble that goes up and when it comes down; each
    // frame first lets _during act (a late joiner). Returns the frame it ended on.
    int Watch(std::vector<Turn>& _turns, const std::function<void(int)>& _during = {}) {
        int frame = 0;
        Note(_turns, frame);
        while (gossip->conversation.active && frame < 60 * 20) {
            if (_during) _during(frame);
            rt.RunFrames(1);
            Note(_turns, ++frame);
        }
        return frame;
    }
    void Note(std::vector<Turn>& _turns, int _frame) {
        for (AdultCreature* a : adults) {
            const bool up = a->gossipStats.speechBubble->ActiveSelf();
            Turn* open = nullptr;
            for (Turn& t : _turns)
                if (t.id == a->ID && t.toFrame < 0) open = &t;
            if (up && !open) _turns.push_back({a->ID, a->gossipStats.sprite->picture, _frame});
            if (!up && open) open->toFrame = _frame;
        }
    }
    static std::vector<int> Order(const std::vector<Turn>& _turns) {
        std::vector<int> ids;
        for (const Turn& t : _turns) ids.push_back(t.id);
        return ids;
    }
    void ExpectAllRoamingAgain() {
        for (AdultCreature* a : adults) {
            SCOPED_TRACE(a->ID);
            EXPECT_EQ(a->state, State::FreeRoam);
            EXPECT_FALSE(a->gossipStats.hasSpoke);
            EXPECT_FALSE(a->gossipStats.speechBubble->ActiveSelf());
        }
        EXPECT_TRUE(gossip->conversation.creatures.empty());
        EXPECT_FALSE(gossip->conversation.active);
    }

    GossipManager* gossip = nullptr;
    std::vector<AdultCreature*> adults;
};

TEST_F(Gossip, ALoneGossiperWaitsThenEachSpeaksTwoSecondsInTheOrderTheyJoined) {
    AdultCreature& first = *adults[0];
    AdultCreature& second = *adults[1];
    first.SetStatus(State::Gossiping);
    rt.RunSeconds(5.0);
    EXPECT_FALSE(gossip->conversation.active);
    EXPECT_EQ(gossip->conversation.creatures.size(), 1u);
    EXPECT_FALSE(first.gossipStats.speechBubble->ActiveSelf());

    // The first speaker draws the last emoji of the list, the second the first one.
    rt.GetRandom().ScriptInts({static_cast<int>(gossip->emojiis.size()) - 1, 0});
    second.SetStatus(State::Gossiping);
    EXPECT_TRUE(gossip->conversation.active);
    std::vector<Turn> turns;
    const int end = Watch(turns);
    ASSERT_EQ(Order(turns), (std::vector<int>{1, 2}));
    EXPECT_EQ(turns[0].emoji, EmojiPictures::kSun);
    EXPECT_EQ(turns[1].emoji, EmojiPictures::kHeart);
    EXPECT_EQ(turns[0].fromFrame, 0);
    EXPECT_EQ(turns[0].toFrame, kTurn);
    EXPECT_EQ(turns[1].fromFrame, kTurn);
    EXPECT_EQ(turns[1].toFrame, 2 * kTurn);
    EXPECT_EQ(end, 2 * kTurn);
    ExpectAllRoamingAgain();
    EXPECT_EQ(adults[2]->state, State::FreeRoam);
}

TEST_F(Gossip, ALateJoinerSpeaksBeforeTheConversationEnds) {
    struct Case {
        const char* what;
        int joinFrame;  // frames after the conversation began
    };
    // The second of two speakers has its bubble up for the second turn.
    for (const Case& c : {Case{"while the first speaks", kTurn / 2},
                          Case{"while the last speaker has its bubble up", kTurn * 3 / 2}}) {
        SCOPED_TRACE(c.what);
        adults[0]->SetStatus(State::Gossiping);
        adults[1]->SetStatus(State::Gossiping);
        std::vector<Turn> turns;
        const int end = Watch(turns, [&](int _frame) {
            if (_frame == c.joinFrame) adults[2]->SetStatus(State::Gossiping);
        });
        ASSERT_EQ(Order(turns), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(turns[2].fromFrame, 2 * kTurn);
        EXPECT_EQ(end, 3 * kTurn);
        ExpectAllRoamingAgain();
    }
}

}  // namespace
}  // namespace herd
