// Plays the tour as a child would, with taps and drags only: it looks at the world, picks the next goal
// that is not reached yet, touches what that goal needs and waits to see what happened. It starts from
// wherever the saved game was left, since every goal is judged by what the world shows now.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/world/InteractableObject.h"

namespace herd {

class Creature;

class AutoPlayer : public hk::Component {
public:
    enum class Outcome { Playing = 0, Done = 1, Stuck = 2 };

    static constexpr const char* kObjectName = "AutoPlayer";

    // Milestones, in the order the tour reaches them.
    static constexpr const char* kAgePageAnswered = "Age page answered";
    static constexpr const char* kPlayPressed = "Play pressed";
    static constexpr const char* kFirstEggHatched = "First egg hatched";
    static constexpr const char* kFirstBabyGrown = "First baby grown";
    static constexpr const char* kBathUnpacked = "Bath unpacked";
    static constexpr const char* kCreatureOneBought = "Creature 1 bought";
    static constexpr const char* kCreatureOneGrown = "Creature 1 grown";
    static constexpr const char* kCreatureTwoBred = "Creature 2 bred";
    static constexpr const char* kCreatureTwoGrown = "Creature 2 grown";
    static constexpr const char* kCloudJumperUnlocked = "Cloud Jumper unlocked";
    static constexpr const char* kCloudJumperLevelWon = "Cloud Jumper level 0 won";
    static constexpr const char* kTourComplete = "Tour complete";
    static constexpr const char* kCreatureThreeBred = "Creature 3 bred";
    static constexpr const char* kCreatureThreeGrown = "Creature 3 grown";
    static constexpr const char* kCreatureFourBred = "Creature 4 bred";
    static constexpr const char* kDanceBattleUnlocked = "Dance Battle unlocked";
    static constexpr const char* kDanceBattleWon = "Dance Battle level 0 won with three stars";
    static constexpr const char* kBackFromDanceBattle = "Back in the world after Dance Battle";
    // Then one a play object as Cloud Jumper's rewards unlock it, its name followed by " unlocked", and one
    // a self-driving play object once it was used, its name followed by " used".
    static constexpr const char* kUnlockedSuffix = " unlocked";
    static constexpr const char* kUsedSuffix = " used";

    // Real seconds without a new milestone before the player gives up.
    double stuckSeconds = 240.0;
    // Real seconds to watch what a touch did before deciding on the next one.
    double thinkSeconds = 0.5;
    // Told each milestone as it is reached, and the reason when the player is stuck.
    std::function<void(const std::string&)> onMilestone;
    std::function<void(const std::string&)> onStuck;

    // Joins the main scene once it is open (nullptr before): the player for a run of the game.
    static AutoPlayer* Join(hk::Runtime& _runtime);

    Outcome GetOutcome() const { return outcome; }
    const std::string& Reason() const { return reason; }
    const std::vector<std::string>& Reached() const { return reached; }

protected:
    void Start() override;
    void Update() override;

private:
    struct Goal {
        std::string milestone;
        std::function<bool()> reached;
        // Touches what the goal needs next; returns what it is waiting for when it has nothing to touch.
        std::function<std::string()> act;
    };

    // An adult carried to the screen's edge, on its way to a target that is off screen.
    struct Carry {
        std::function<hk::Vec2()> target;
        hk::Vec2 edge;
        int framesLeft;
    };

    void Tap(hk::Vec2 _screen);
    void Drag(hk::Vec2 _from, hk::Vec2 _to);
    // The moves of a finger already down, from one point to another.
    void Slide(hk::Vec2 _from, hk::Vec2 _to);
    void SteerCarry();
    void Finish(Outcome _outcome, std::string _reason);

    // The goal script.
    // A five-year-old's parent slides the age page's unicorn to 5 and presses OK.
    std::string AnswerAgePage();
    std::string PressPlay();
    std::string RaiseCreature(int _id);
    std::string FeedBaby(hk::Vec2 _body, int _id);
    std::string CloseShop();
    std::string Bring(hk::Vec2 _screen, const std::string& _what);
    // Taps the arrow that points at the creature, when one does; empty when none does.
    std::string FollowArrow(const Creature& _creature, const std::string& _what);
    std::string UnpackPlayObject(int _objNo);
    std::string BuyCreature(int _id);
    std::string Breed(int _pair);
    std::string AnswerMessageBox();
    // The minigames, each played by its module's player: opened from the world view, _level played to a
    // win and back to the world; one touch a call, so a goal can call it until what it needs is unlocked.
    std::string WinMiniGame(GameManager::MiniGames _kind, int _level = 0);
    // The same, once the message box is answered and the shop closed.
    std::string WinMiniGameUndisturbed(GameManager::MiniGames _kind, int _level);
    std::string LeaveMiniGame(GameManager::MiniGames _kind);
    // Whether a run of _kind is being played or its result panel shows.
    static bool Playing(GameManager::MiniGames _kind);
    // The minigame whose won levels unlock the play objects.
    static constexpr GameManager::MiniGames kRewardingGame = GameManager::MiniGames::CloudJumper;
    // Taps a button that is on screen and can be pressed; false when it cannot.
    bool TapShown(const hk::Button* _button);
    // The finger a minigame's player touches with.
    class Finger;
    // Play objects (AutoPlayerPlayObjects.cpp): the self-driving ones, each unwrapped and used in turn: an
    // adult carried onto it (onto every seat of a ride), the piano's keys tapped, the slingshot pulled.
    void AddPlayObjectGoals();
    std::string UsePlayObject(std::string_view _kind);
    // Whether the object is seen in use now.
    bool InUse(InteractableObject& _object);
    // Picks up the adult and carries it onto a target, by way of the screen's edge when it is off screen.
    std::string CarryOnto(const hk::GameObject& _adult, std::function<hk::Vec2()> _target,
                          const std::string& _what);

    std::vector<Goal> goals;
    std::vector<std::string> reached;
    std::deque<hk::PointerInput> gesture;
    std::optional<Carry> carry;
    Outcome outcome = Outcome::Playing;
    std::string reason;
    std::string waitingFor;
    double lastProgress = 0.0;
    double nextThink = 0.0;
    // Set by a step whose next look must come at once instead of after thinkSeconds.
    bool hurry = false;
    // The play-object kinds seen in use, and a slingshot pulled with a rider in it.
    std::set<std::string_view> used;
    bool slingshotPulled = false;
    size_t nextKey = 0;
};

}  // namespace herd
