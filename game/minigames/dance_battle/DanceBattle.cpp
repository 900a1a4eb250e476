#include "game/minigames/dance_battle/DanceBattle.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/minigames/dance_battle/DanceBattleModule.h"
#include "game/minigames/dance_battle/MenuDanceBattle.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"

namespace herd {

namespace {
size_t Index(DanceBattle::PadType _type) { return static_cast<size_t>(_type); }
}  // namespace

void DanceBattle::ExpectWired() const {
    assert(upPad && downPad && leftPad && rightPad &&
           "Dance Battle needs its upPad, downPad, leftPad and rightPad");
    assert(playerStandPos && aiStandPos && "Dance Battle needs its playerStandPos and aiStandPos");
    assert(character && "Dance Battle needs its character");
    assert(padAudio && "Dance Battle needs its padAudio");
    assert(MenuManager::Instance().danceBattleMenu && "Dance Battle needs the menus' danceBattleMenu");
}

MenuDanceBattle& DanceBattle::PlayPanel() const { return *MenuManager::Instance().danceBattleMenu; }

void DanceBattle::Start() {
    ExpectWired();
    // The pad notes are sound effects: the switch covers them from the first one on.
    AudioManager& audio = AudioManager::Instance();
    audio.AddSFXAudio(padAudio);
    if (audio.sfxMuted) padAudio->SetVolume(0.0f);
    for (PadType type : {PadType::Up, PadType::Down, PadType::Left, PadType::Right})
        padConnections.push_back(Pad(type)->onClick.Add([this, type] { PadOnClick(type); }));
}

hk::Button* DanceBattle::Pad(PadType _type) const {
    switch (_type) {
        case PadType::Up:
            return upPad.Get();
        case PadType::Down:
            return downPad.Get();
        case PadType::Left:
            return leftPad.Get();
        case PadType::Right:
            return rightPad.Get();
    }
    return nullptr;
}

bool DanceBattle::LitForRival(PadType _type) const {
    const auto* image = Pad(_type)->Object().GetComponent<hk::Image>();
    return image && image->picture == Sprite(true, _type);
}

const std::string& DanceBattle::UnlitSprite(PadType _type) const {
    // The pointers follow the order of PadType, as Index turns the type straight into a position.
    // The two lists in Sprite do the same.
    const std::array<const std::string*, kPadCount> unlit{&disabledUp, &disabledDown, &disabledLeft,
                                                          &disabledRight};
    return *unlit[Index(_type)];
}

const std::string& DanceBattle::Sprite(bool _isAI, PadType _type) const {
    const std::array<const std::string*, kPadCount> ai{&aiUp, &aiDown, &aiLeft, &aiRight};
    const std::array<const std::string*, kPadCount> player{&playerUp, &playerDown, &playerLeft, &playerRight};
    return *(_isAI ? ai : player)[Index(_type)];
}

void DanceBattle::StartGame() {
    // Whatever the last battle still had on its way belongs to it.
    StopBattle();
    battleOver = false;
    currentStep = 0;
    livesLeft = kStartLives;
    if (levels.empty()) return;
    ExpectWired();
    currentLevel = std::clamp(currentLevel, 0, static_cast<int>(levels.size()) - 1);
    const Level& level = levels[static_cast<size_t>(currentLevel)];
    playerChar = MakeDancer(*playerStandPos, level.playerSkin);
    aiChar = MakeDancer(*aiStandPos, level.aiSkin);

    // A fresh battle shows its three lives from the start.
    PlayPanel().ShowStars(livesLeft);
    AudioManager& audio = AudioManager::Instance();
    audio.PlayMusic(DanceBattleModule::Get().theme(), true);
    PlayBattle();
}

void DanceBattle::EndGame() {
    StopBattle();
    battleOver = true;
    DisablePadLight();
    // After a result the main theme is already on; left mid-battle, the dance music gives way to it.
    AudioManager& audio = AudioManager::Instance();
    if (audio.musicSource->Clip() == DanceBattleModule::Get().theme()) audio.PlayMusic(audio.mainTheme, true);
}

void DanceBattle::StopBattle() {
    battleRoutine.Stop();
    pressRoutine.Stop();
    buttonClicked = false;
    for (hk::Ref<hk::SkeletonAnimator>* dancer : {&playerChar, &aiChar}) {
        if (!*dancer) continue;
        hk::GameObject& old = (*dancer)->Object();
        old.SetActive(false);
        GetRuntime().Destroy(old);
        *dancer = {};
    }
}

hk::SkeletonAnimator* DanceBattle::MakeDancer(hk::GameObject& _stand, const std::string& _skin) {
    hk::GameObject& dancer = GetRuntime().Instantiate(character, &_stand, [](hk::GameObject& _o) {
        _o.SetLocalPosition({});
        _o.SetLocalScale({kDancerScale, kDancerScale});
    });
    hk::SkeletonAnimator* animator = dancer.GetComponent<hk::SkeletonAnimator>();
    if (animator) {
        animator->SetSkin(_skin);
        animator->State().SetAnimation(0, kHappyAnimation, true);
    }
    return animator;
}

// Only picks the level and opens the panel; the dancing itself begins in StartGame.
void DanceBattle::PlayBattle(int _level) {
    currentLevel = _level;
    MenuManager::Instance().DisplayDanceBattleMinigame();
}

// Plays the current step, for a new step as well as for a repeat after a wrong press. The level
// must have a step at currentStep.
void DanceBattle::PlayBattle() {
    DisablePadLight();
    const std::vector<PadType>& steps = levels[static_cast<size_t>(currentLevel)].steps;
    battleRoutine = StartRoutine(Battle(steps[static_cast<size_t>(currentStep)]));
}

hk::Routine DanceBattle::Battle(PadType _padType) {
    while (true) {
        LightUpPad(true, _padType);
        co_await hk::Wait::Seconds(lightTime);
        // A press made during the move keeps its own light.
        if (LitForRival(_padType)) Unlight(_padType);
        // There is no hurry: the step waits for the player's press however long it takes, and shows
        // itself again now and then for a child who looked away.
        const double again = GetTime().time + kRepeatSeconds;
        co_await hk::Wait::Until([this, again] { return buttonClicked || GetTime().time >= again; });
        if (buttonClicked) co_return;
    }
}

void DanceBattle::PadOnClick(PadType _type) {
    // A press is taken while the rival still dances; while an earlier press is still shown it is not, so
    // a double tap does not answer a step the rival has not shown yet.
    if (battleOver || levels.empty() || pressRoutine.Running()) return;
    const std::vector<PadType>& steps = levels[static_cast<size_t>(currentLevel)].steps;
    const bool correct = steps[static_cast<size_t>(currentStep)] == _type;
    buttonClicked = true;
    pressRoutine = StartRoutine(LightPlayerPress(_type, correct));
}

hk::Routine DanceBattle::LightPlayerPress(PadType _type, bool _correct) {
    if (_correct) {
        LightUpPad(false, _type);
        co_await hk::Wait::Seconds(lightTime);
    } else {
        co_await ShowWrongPress(_type);
    }
    DisablePadLight();
    clickedCorrectPad = _correct;
    CheckWinState();
}

hk::Routine DanceBattle::ShowWrongPress(PadType _type) {
    hk::Button& pad = *Pad(_type);
    if (auto* image = pad.Object().GetComponent<hk::Image>()) image->picture = wrongPictures[Index(_type)];
    if (oopsSound) {
        padAudio->SetClip(oopsSound);
        padAudio->Play();
    }
    // Side to side, settling as the second runs out; unlighting stands the pad straight again.
    for (float t = 0.0f; t < lightTime; t += GetTime().deltaTime) {
        const float settle = 1.0f - t / lightTime;
        const float turn = kWobbleDegrees * settle *
                           static_cast<float>(std::sin(t * kWobblesPerSecond * 2.0 * std::numbers::pi));
        pad.Object().SetLocalRotation(turn);
        co_await hk::Wait::NextFrame();
    }
}

void DanceBattle::CheckWinState() {
    if (battleOver) return;
    const std::vector<PadType>& steps = levels[static_cast<size_t>(currentLevel)].steps;
    if (clickedCorrectPad) {
        ++currentStep;
        if (currentStep < static_cast<int>(steps.size())) {
            PlayBattle();
        } else {
            SaveWin();
            EndBattle();
        }
    } else if (livesLeft < 1) {
        EndBattle();  // lost: nothing is saved
    } else {
        --livesLeft;
        PlayPanel().ShowStars(livesLeft);
        PlayBattle();  // the same step again
    }
    buttonClicked = false;
}

void DanceBattle::SaveWin() {
    // The stars, the level opened and the coins land as one, so a close at any moment leaves none of them
    // without the others.
    const auto together = GameData::Together();
    if (currentLevel >= GameData::DanceBattleLevelsComplete())
        GameData::SetDanceBattleLevelsComplete(GameData::DanceBattleLevelsComplete() + 1);
    // A worse replay leaves the best result, and its medal, as they were.
    if (livesLeft > GameData::GetDanceBattleLevelStars(currentLevel))
        GameData::SetDanceBattleLevelStars(currentLevel, livesLeft);
    // A level completed with no life left keeps its 0 stars but pays nothing.
    GameManager& game = GameManager::Instance();
    if (livesLeft > 0) game.AddCoins(levels[static_cast<size_t>(currentLevel)].rewardAmount);
    game.levelWon.Raise(GameManager::MiniGames::DanceBattle, currentLevel);
}

// Ends the battle with a result and leaves the dancers on their stands. It does not clear
// pressRoutines, as it is itself reached from one of them; the others stop at CheckWinState's
// battleOver test.
void DanceBattle::EndBattle() {
    battleOver = true;
    battleRoutine.Stop();
    DisablePadLight();
    MenuManager::Instance().DisplayDanceBattleEnd();
}

void DanceBattle::LightUpPad(bool _isAI, PadType _type) {
    if (auto* image = Pad(_type)->Object().GetComponent<hk::Image>()) image->picture = Sprite(_isAI, _type);
    hk::SkeletonAnimator* dancer = _isAI ? aiChar.Get() : playerChar.Get();
    if (dancer) dancer->State().SetAnimation(0, kDanceAnimations[Index(_type)], false);
    if (padNotes[Index(_type)]) {
        padAudio->SetClip(padNotes[Index(_type)]);
        padAudio->Play();
    }
}

void DanceBattle::DisablePadLight() {
    for (PadType type : {PadType::Up, PadType::Down, PadType::Left, PadType::Right}) Unlight(type);
}

void DanceBattle::Unlight(PadType _type) {
    hk::Button& pad = *Pad(_type);
    if (auto* image = pad.Object().GetComponent<hk::Image>()) image->picture = UnlitSprite(_type);
    pad.Object().SetLocalRotation(0.0f);
}

// A dancer whose move has ended goes back to bouncing happily until its next move.
void DanceBattle::Update() {
    for (const hk::Ref<hk::SkeletonAnimator>& dancer : {playerChar, aiChar}) {
        if (!dancer) continue;
        const auto entry = dancer->State().Current(0);
        // The happy animation is left out of the test, or it would be started afresh each frame
        // once its time had passed its end.
        if (entry && entry->AnimationTime() >= entry->AnimationEnd() &&
            entry->AnimationName() != kHappyAnimation)
            dancer->State().SetAnimation(0, kHappyAnimation, true);
    }
}

}  // namespace herd
