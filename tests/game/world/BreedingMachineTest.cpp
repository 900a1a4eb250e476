/*
 * Runs the breeding machine inside a live play world: adults are carried into its two seats, the
 * pair is judged against the current entry of a three-pair progression, and the breed button
 * either gives an egg and moves on or sends the sitters back. Saved progress has to be in the
 * store before the game starts, so tests write it first and leave the start, the unlock and the
 * first frame to Open(). They then compare the machine's seats, counter and animation with the
 * creatures' own state and the stored keys. Tests that loop over cases call Fresh() before each
 * one, so that nothing saved carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/MemoryStore.h"
#include "engine/ui/Image.h"
#include "game/content/BreedingPictures.h"
#include "game/creatures/BabyCreature.h"
#include "game/world/TutorialManager.h"
#include "tests/support/PlayWorld.h"

namespace herd {
namespace {

using State = Creature::State;
using MachineAnim = BreedingMachine::AnimationStates;

// Four adults of kinds 0 to 3, far from the machine, and the progression 0+1, 1+2, 2+3, whose eggs are
// the kinds not owned yet: 4, 5 and 4 again.
struct Breeding : test::PlayWorld {
    // The nearest adult starts at x = -3000, 4000 units away, so roaming does not bring one into
    // the machine while a test runs.
    static constexpr float kMachineX = 1000.0f;

    // Cases name just the fields they change by designated initializers, which must keep the order
    // of declaration here.
    struct Setup {
        // Stored as given, even outside the list; the startup test relies on that with 7 and -3.
        int savedPairNo = 0;
        bool unpacked = true;
        bool tutorialComplete = true;  // so that no first egg is given
        bool adults = true;            // kinds 0 to 3, far from the machine
    };
    // An overload rather than a default argument: compilers reject Setup() there, because its
    // member initializers are not usable until the enclosing class is complete.
    void Open() { Open(Setup()); }
    void Open(Setup _setup) {
        if (_setup.tutorialComplete) Save().TutorialDone();
        // Kind 3 ends up at -3000 - 3 * 400 = -4200. The loop overwrites what a test saved earlier
        // for kinds 0 to 3.
        if (_setup.adults)
            for (int id = 0; id < 4; ++id)
                Save().Own(id, Creature::Form::Adult, {-3000.0f - 400.0f * static_cast<float>(id), 0.0f});
        rt.Platform().Store().SetInt("BreedingPairNo", _setup.savedPairNo);
        if (_setup.unpacked) Save().Unpacked(test::SavedGame::kBreedingMachine);
        // The second entry, for example, is a pair not bred yet: kinds 1 and 2 give an egg of kind
        // 5, with the pictures left empty. Kind 4 is the egg of both the first and the last entry,
        // so owning it matters to the last pair.
        PlaceMachine(
            {{false, 0, {}, 1, {}, 4, {}}, {false, 1, {}, 2, {}, 5, {}}, {false, 2, {}, 3, {}, 4, {}}},
            kMachineX);
        Start();
        WorldProgress::Instance().UnlockBreedingMachine();
        rt.RunFrames(1);
    }
    // Closes the game and forgets the saved progress, for the next case of a table.
    void Fresh() {
        Reset();
        // A warning left over from one case could satisfy Contains() in the next.
        rt.GetLog().Clear();
    }
    // Looked up on each call, so it follows the game through Fresh() and a new Open(). A reference
    // kept across Fresh() would belong to the closed game.
    BreedingMachine& Machine() { return *game->breedingMachine; }
    AdultCreature& Adult(int _id) { return *Find<AdultCreature>(_id); }
    // The qualified name is needed, as this one-argument function hides the base's. True means
    // that the machine took the creature, even if a wrong pair was sent back straight afterwards.
    bool Bring(int _id) { return PlayWorld::Bring(Machine(), Adult(_id)); }
    // Back on the floor below where it sat, roaming and touchable.
    void ExpectReleased(int _id) {
        AdultCreature& a = Adult(_id);
        EXPECT_EQ(a.Object().Parent(), game->floor.Get()) << _id;
        // Put down on the ground line; roaming takes its first step at once.
        EXPECT_NEAR(a.Object().LocalPosition().y, 0.0f, 1.0f) << _id;
        EXPECT_EQ(a.state, State::FreeRoam) << _id;
        EXPECT_TRUE(a.anims->raycastTarget) << _id;
    }
    // Checks the link from both ends: the seat records the object and its creature, and the
    // creature hangs at the seat's origin, out of reach of touches.
    void ExpectSeated(int _id, const BreedingMachine::CollidedCreature& _seat) {
        AdultCreature& a = Adult(_id);
        EXPECT_EQ(_seat.collidedObj.Get(), &a.Object()) << _id;
        EXPECT_EQ(_seat.creatureData.Get(), &a) << _id;
        EXPECT_EQ(a.Object().Parent(), _seat.location.Get()) << _id;
        EXPECT_EQ(a.Object().LocalPosition(), hk::Vec2(0, 0)) << _id;
        EXPECT_EQ(a.state, State::Breeding) << _id;
        EXPECT_FALSE(a.anims->raycastTarget) << _id;
    }
    size_t Eggs() const {
        size_t n = 0;
        // The list can hold null entries, which are skipped.
        for (const auto& c : game->activeCreatures)
            if (c && c->form == Creature::Form::Egg) ++n;
        return n;
    }
};

TEST_F(Breeding, OnlyTheExpectedPairMatchesInEitherOrder) {
    struct Case {
        int savedPairNo;
        int first, second;
        bool match;
    };
    const std::vector<Case> cases = {
        {0, 0, 1, true},  {0, 1, 0, true},                    // either order
        {0, 1, 2, false},                                     // a later pair, out of its turn
        {1, 1, 2, true},  {1, 2, 1, true}, {1, 0, 1, false},  // an earlier pair once the list has moved on
        {0, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.savedPairNo) + ": " + std::to_string(c.first) + "+" +
                     std::to_string(c.second));
        Fresh();
        Open({.savedPairNo = c.savedPairNo});
        ASSERT_TRUE(Bring(c.first));
        // A lone creature is seated without being judged; the verdict comes with the second one.
        EXPECT_EQ(Machine().creaturesCollided, 1);
        ExpectSeated(c.first, Machine().creature1);
        ASSERT_TRUE(Bring(c.second));
        EXPECT_EQ(Machine().canBreed, c.match);
        if (c.match) {
            EXPECT_EQ(Playing(Machine().anims), MachineAnim::Correct);
            EXPECT_EQ(Machine().creaturesCollided, 2);
            ExpectSeated(c.second, Machine().creature2);
        } else {
            // A wrong pair leaves both seats by itself, without the breed button.
            EXPECT_EQ(Playing(Machine().anims), MachineAnim::Wrong);
            EXPECT_EQ(Machine().creaturesCollided, 0);
            EXPECT_TRUE(Machine().creature1.Empty() && Machine().creature2.Empty());
            ExpectReleased(c.first);
            ExpectReleased(c.second);
        }
    }
}

TEST_F(Breeding, TheBreedButtonGivesTheEggAndMovesTheProgressionOn) {
    Open();
    ASSERT_TRUE(Bring(1));
    ASSERT_TRUE(Bring(0));
    ASSERT_EQ(Eggs(), 0u);
    // Raised through the button's event, so this also covers its connection to the machine; other
    // tests call Breed() directly.
    Machine().breedButton->onClick.Raise();
    ASSERT_EQ(Eggs(), 1u);
    // The newest creature is at the end of the list, and pair 0 gives kind 4.
    EXPECT_EQ(game->activeCreatures.back()->ID, 4);
    EXPECT_EQ(Machine().breedingNo, 1);
    EXPECT_EQ(rt.Platform().Store().GetInt("BreedingPairNo"), 1);
    EXPECT_TRUE(Machine().breedingPairs[0].bred);
    EXPECT_FALSE(Machine().canBreed);
    EXPECT_EQ(Machine().creaturesCollided, 0);
    EXPECT_EQ(Playing(Machine().anims), MachineAnim::Idle);
    ExpectReleased(0);
    ExpectReleased(1);
    EXPECT_EQ(AudioManager::Instance().sfxSource->Clip(), AudioManager::Instance().buttonClick);

    // The next pair is now the one that matches.
    ASSERT_TRUE(Bring(2));
    ASSERT_TRUE(Bring(1));
    EXPECT_TRUE(Machine().canBreed);
}

// The position cannot step past index 2, so by itself it would still match 2+3. The second attempt
// must therefore be refused on other grounds, and the wrong answer has to release both creatures
// as usual.
TEST_F(Breeding, TheLastPairBreedsOncePerRunAndTheProgressionStaysAtTheEnd) {
    Open({.savedPairNo = 2});
    ASSERT_TRUE(Bring(2));
    ASSERT_TRUE(Bring(3));
    Machine().Breed();
    EXPECT_EQ(Eggs(), 1u);
    EXPECT_EQ(Machine().breedingNo, 2);
    EXPECT_EQ(rt.Platform().Store().GetInt("BreedingPairNo"), 2);

    ASSERT_TRUE(Bring(3));
    ASSERT_TRUE(Bring(2));
    EXPECT_FALSE(Machine().canBreed);
    EXPECT_EQ(Playing(Machine().anims), MachineAnim::Wrong);
    ExpectReleased(2);
    ExpectReleased(3);
    // Both seats are empty by now, so the call must add no egg to the one already there.
    Machine().Breed();
    EXPECT_EQ(Eggs(), 1u);
}

// After a relaunch the last pair is expected again, but its egg's kind is owned already: a second egg of
// that kind would overwrite the grown creature's saved form. The machine answers as for a wrong pair.
TEST_F(Breeding, APairWhoseEggKindIsOwnedAnswersAsAWrongPair) {
    Save().Own(4, Creature::Form::Adult, {-6000.0f, 0.0f});
    Open({.savedPairNo = 2});
    ASSERT_TRUE(Bring(2));
    ASSERT_TRUE(Bring(3));
    EXPECT_FALSE(Machine().canBreed);
    EXPECT_EQ(Playing(Machine().anims), MachineAnim::Wrong);
    ExpectReleased(2);
    ExpectReleased(3);
    Machine().breedButton->onClick.Raise();
    EXPECT_EQ(Eggs(), 0u);
    // Still the grown form written by Own() at the top; an egg would have replaced it.
    EXPECT_EQ(rt.Platform().Store().GetInt("creature4"), 2);
}

TEST_F(Breeding, AFullMachineTakesNoThirdCreature) {
    Open();
    ASSERT_TRUE(Bring(0));
    ASSERT_TRUE(Bring(1));
    EXPECT_EQ(Machine().FreeSlot(), nullptr);
    // Refused without disturbing the pair already seated, which stays ready to breed.
    EXPECT_FALSE(Bring(2));
    EXPECT_EQ(Adult(2).Object().Parent(), game->floor.Get());
    EXPECT_EQ(Machine().creaturesCollided, 2);
    EXPECT_TRUE(Machine().canBreed);
}

TEST_F(Breeding, TheBreedButtonWithoutAPairSendsTheWaitingCreatureBack) {
    Open();
    ASSERT_TRUE(Bring(3));
    // With a single sitter there is nothing to breed, so the button works as a release.
    Machine().Breed();
    ExpectReleased(3);
    EXPECT_EQ(Machine().creaturesCollided, 0);
    EXPECT_TRUE(Machine().creature1.Empty());
    EXPECT_EQ(Eggs(), 0u);
}

TEST_F(Breeding, ACreatureLeavingTheMachineGivesUpItsSeatAndTheButtonReleasesTheOther) {
    Open();
    ASSERT_TRUE(Bring(0));
    ASSERT_TRUE(Bring(1));
    rt.RunFrames(2);  // both sit inside the machine's area
    hk::GameObject& first = Adult(0).Object();
    // Reparented first, because the local position set next is measured from the parent: under the
    // seat, -5000 would mean another place. The frames after it let the machine notice the exit.
    first.SetParent(game->floor.Get(), true);
    first.SetLocalPosition({-5000.0f, 0.0f});
    rt.RunFrames(2);
    EXPECT_TRUE(Machine().creature1.Empty());
    EXPECT_FALSE(Machine().canBreed);
    EXPECT_EQ(Machine().creaturesCollided, 1);
    EXPECT_EQ(Adult(0).state, State::FreeRoam);
    // The remaining creature is not moved up: it keeps the second seat while the first is empty.
    ExpectSeated(1, Machine().creature2);

    // With the first seat empty the second creature would be stuck; the button lets it go too.
    Machine().Breed();
    ExpectReleased(1);
    EXPECT_TRUE(Machine().creature2.Empty());
    EXPECT_EQ(Machine().creaturesCollided, 0);
    EXPECT_EQ(Eggs(), 0u);
}

TEST_F(Breeding, UnpackingShowsTheFirstPairsHintOnlyDuringTheTutorial) {
    for (bool tutorialComplete : {false, true}) {
        SCOPED_TRACE(tutorialComplete);
        Fresh();
        Save().TourStep(5);
        // Position 1 makes the two candidates differ: the current pair would show an egg of kind
        // 5, pair 0 shows kind 4.
        Open({.savedPairNo = 1, .unpacked = false, .tutorialComplete = tutorialComplete});
        ASSERT_TRUE(Machine().packed);
        EXPECT_TRUE(Machine().giftBox->ActiveInHierarchy());
        EXPECT_FALSE(Machine().machine->ActiveSelf());
        TapAt(Machine().giftBox->WorldPosition() + hk::Vec2{0.0f, 100.0f});
        EXPECT_FALSE(Machine().packed);
        EXPECT_TRUE(Machine().machine->ActiveInHierarchy());
        EXPECT_EQ(rt.Platform().Store().GetInt("BreedingMachineUnpacked"), 1);
        EXPECT_EQ(AudioManager::Instance().sfxSource->Clip(), AudioManager::Instance().presentClaim);
        const BreedingMachine::BreedingHint& hint = Machine().hint;
        EXPECT_EQ(hint.hintObj->ActiveSelf(), !tutorialComplete);
        if (!tutorialComplete) {
            // Pair 0, whatever the progression's position.
            EXPECT_EQ(hint.breeder1->picture, BreedingPictures::AdultPortrait(0));
            EXPECT_EQ(hint.breeder2->picture, BreedingPictures::AdultPortrait(1));
            EXPECT_EQ(hint.egg->picture, BreedingPictures::EggPortrait(4));
        }
    }
}

TEST_F(Breeding, ACorrectPairHidesTheHintAndAWrongPairLeavesIt) {
    for (bool correct : {true, false}) {
        SCOPED_TRACE(correct);
        Fresh();
        Open();
        const BreedingPairs& first = Machine().breedingPairs[0];
        // Shown by hand, since Open() marks the tutorial complete and unpacking then brings up no
        // hint.
        Machine().hint.ShowHint(first.creatureASprite, first.creatureBSprite, first.eggSprite);
        ASSERT_TRUE(Bring(0));
        // 0+3 is nowhere in the progression, so it is wrong at any position.
        ASSERT_TRUE(Bring(correct ? 1 : 3));
        EXPECT_EQ(Machine().hint.hintObj->ActiveSelf(), !correct);
    }
}

TEST_F(Breeding, TheTourShowsPairZeroAtStepSixOnlyOnceTheMachineIsUnpacked) {
    for (bool unpacked : {false, true}) {
        SCOPED_TRACE(unpacked);
        Fresh();
        Save().TourStep(5);
        Open({.unpacked = unpacked, .tutorialComplete = false});
        // The step moves from 5 to 6 either way; the hint alone depends on the unpacking.
        tutorial->StepSix();
        EXPECT_EQ(Machine().hint.hintObj->ActiveSelf(), unpacked);
        EXPECT_EQ(TutorialManager::Step(), 6);
        if (unpacked) {
            EXPECT_EQ(Machine().hint.egg->picture, BreedingPictures::EggPortrait(4));
        }
    }
}

TEST_F(Breeding, GrowingKindsTwoAndThreeShowTheirPairsHints) {
    struct Case {
        int kind;
        int eggShown;  // the hint's egg: pair 1 gives kind 5, pair 2 kind 4
    };
    for (const Case& c : {Case{2, 5}, Case{3, 4}}) {
        SCOPED_TRACE(c.kind);
        Fresh();
        Save().TourStep(5);
        Save().Own(c.kind, Creature::Form::Baby, {-400, 0});
        // Without adults = false, Open() would save kinds 2 and 3 as adults over the baby stored
        // just above.
        Open({.tutorialComplete = false, .adults = false});
        // Grown as the player grows it: fed its bottle, napping, fed again, tapped.
        auto* baby = Find<BabyCreature>(c.kind);
        ASSERT_NE(baby, nullptr);
        DragBottleOnto(*baby);
        // Lets the nap between the two feeds run out.
        rt.RunSeconds(4.1);
        DragBottleOnto(*baby);
        Tap(*baby);
        EXPECT_TRUE(Machine().hint.hintObj->ActiveSelf());
        EXPECT_EQ(Machine().hint.egg->picture, BreedingPictures::EggPortrait(c.eggShown));
    }
}

TEST_F(Breeding, StartingUpRestoresThePackingAndKeepsTheSavedPositionInTheList) {
    struct Case {
        int saved;
        int position;
        bool warned;
    };
    // Positions outside 0 to 2 go to the nearest end: 7 becomes 2 and -3 becomes 0, each with a
    // warning. The case saved as 0 doubles as the packed one.
    const std::vector<Case> cases = {{0, 0, false}, {2, 2, false}, {7, 2, true}, {-3, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Fresh();
        Open({.savedPairNo = c.saved, .unpacked = c.saved != 0});
        EXPECT_EQ(Machine().packed, c.saved == 0);
        EXPECT_EQ(Machine().breedingNo, c.position);
        // The message names the position used, not the one saved, so -3 is looked for as "using
        // 0".
        const bool warned = rt.GetLog().Contains("Saved breeding position is not in the progression, using " +
                                                 std::to_string(c.position));
        EXPECT_EQ(warned, c.warned);
    }
}

}  // namespace
}  // namespace herd
