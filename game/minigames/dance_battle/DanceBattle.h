// The Dance Battle minigame: the player repeats a rival's dance steps on four pads. For every step the
// rival's pad lights up in its colour while it dances that pad's move; the player then presses a pad,
// which lights up in the player's colour while the player's dancer dances it, and is judged. A wrong
// press lights red and wobbles with a soft "oops" instead; it costs one of three lives and the step is
// shown again; a wrong press with no life left loses. A step left unanswered for a few seconds is shown
// again, for a child who looked away.
// Answering the last step completes the level: the lives left are its stars, and the next level opens.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "game/core/Minigame.h"

namespace herd {

class MenuDanceBattle;

class DanceBattle : public Minigame {
public:
    enum class PadType { Up = 0, Down = 1, Left = 2, Right = 3 };
    static constexpr size_t kPadCount = 4;
    // The dance each pad stands for, by PadType.
    static constexpr std::array<const char*, kPadCount> kDanceAnimations{
        "DanceAnimation4", "DanceAnimation5", "DanceAnimation6", "DanceAnimation7"};
    // What a dancer does between moves.
    static constexpr const char* kHappyAnimation = "Happy";
    static constexpr int kStartLives = 3;
    // The level select offers this many levels, and the content holds exactly as many.
    static constexpr size_t kLevelCount = 20;
    // The dancers stand at this scale under their stand positions.
    static constexpr float kDancerScale = 0.15f;
    // Seconds without a press after the rival's move before it shows the step again.
    static constexpr float kRepeatSeconds = 3.0f;
    // A wrong press's wobble: how far the pad turns either way, and how many times a second.
    static constexpr float kWobbleDegrees = 12.0f;
    static constexpr float kWobblesPerSecond = 4.0f;

    struct Level {
        int rewardAmount = 0;  // coins the result panel pays for a win
        std::string playerSkin;
        std::string aiSkin;
        std::vector<PadType> steps;  // at least one
    };

    // Set on the scene.
    hk::Ref<hk::GameObject> game;  // the minigame's root, shown and hidden by the game manager
    std::vector<Level> levels;
    hk::Ref<hk::Button> upPad, downPad, leftPad, rightPad;
    // Pad pictures: unlit, lit for the rival's move, lit for the player's press.
    std::string disabledUp, disabledDown, disabledLeft, disabledRight;
    std::string aiUp, aiDown, aiLeft, aiRight;
    std::string playerUp, playerDown, playerLeft, playerRight;
    // Each pad lit for a wrong press, by PadType.
    std::array<std::string, kPadCount> wrongPictures;
    hk::Ref<hk::GameObject> playerStandPos, aiStandPos;
    hk::Template character;  // the dancer, dressed in the level's skins
    // Each pad's note, by PadType, rung on padAudio when the pad lights up.
    std::array<hk::ClipPtr, kPadCount> padNotes;
    hk::Ref<hk::AudioPlayer> padAudio;
    // Played on padAudio for a wrong press instead of the pad's note.
    hk::ClipPtr oopsSound;

    int currentLevel = 0;
    int currentStep = 0;  // the step the player has to answer
    int livesLeft = kStartLives;
    bool buttonClicked = false;      // a press waits to be judged
    bool clickedCorrectPad = false;  // whether the press being judged matched its step

    // Sets up a battle of the current level with three lives and the dance music, and shows its first
    // step. Called when the minigame is shown.
    void StartGame() override;
    // The battle is left for the world: its routines stop, its dancers go and the main theme plays again.
    void EndGame() override;
    void RestartGame() { StartGame(); }
    // Opens the minigame on level _level.
    void PlayBattle(int _level);
    // Shows the current step.
    void PlayBattle();
    void PadOnClick(PadType _type);
    // Judges the press that has just been shown.
    void CheckWinState();
    void LightUpPad(bool _isAI, PadType _type);
    void DisablePadLight();

    // The two dancers of the battle, or nullptr before the first one.
    hk::SkeletonAnimator* PlayerChar() const { return playerChar.Get(); }
    hk::SkeletonAnimator* AiChar() const { return aiChar.Get(); }
    hk::Button* Pad(PadType _type) const;
    // Whether the pad shows the rival's light.
    bool LitForRival(PadType _type) const;
    // True once the battle has been won or lost: presses and judgements still on their way are dropped.
    bool BattleOver() const { return battleOver; }

protected:
    void Start() override;
    void Update() override;

private:
    // What the scene builder always sets, checked as the battle starts: a miswired scene stops with the
    // name.
    void ExpectWired() const;
    MenuDanceBattle& PlayPanel() const;
    hk::Routine Battle(PadType _padType);
    hk::Routine LightPlayerPress(PadType _type, bool _correct);
    // The wrong press's look: the pad red and wobbling, the "oops" heard, the dancer not dancing.
    hk::Routine ShowWrongPress(PadType _type);
    hk::SkeletonAnimator* MakeDancer(hk::GameObject& _stand, const std::string& _skin);
    // A level won: what it gives is saved.
    void SaveWin();
    void EndBattle();
    // Stops what the battle has on its way and takes its dancers down.
    void StopBattle();
    const std::string& Sprite(bool _isAI, PadType _type) const;
    const std::string& UnlitSprite(PadType _type) const;
    void Unlight(PadType _type);

    float lightTime = 1.0f;  // seconds a pad stays lit and a move is shown
    hk::Ref<hk::SkeletonAnimator> playerChar, aiChar;
    bool battleOver = false;
    hk::RoutineHandle battleRoutine;
    // The press being shown; no other is taken until it has been judged.
    hk::RoutineHandle pressRoutine;
    std::vector<hk::Subscription> padConnections;

public:
    // The creature whose growing up unlocks the battle, heard while the battle's object lives.
    hk::Subscription unlockHeard;
};

}  // namespace herd
