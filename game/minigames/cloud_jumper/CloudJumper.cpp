#include "game/minigames/cloud_jumper/CloudJumper.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/minigames/cloud_jumper/Cloud.h"
#include "game/minigames/cloud_jumper/CloudJumperModule.h"
#include "game/minigames/cloud_jumper/CloudLayer.h"
#include "game/minigames/cloud_jumper/MenuCloudJump.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"
#include "game/world/WorldProgress.h"

namespace herd {

namespace {

// Column 2 is the middle, so column c lies at (c - 2) * 320: column 0 at -640, column 3 at 320.
constexpr int kColumnAt[]{0, 1, 2, 3, 4};
// The jump animation lingers in the air; this stretch of it is skipped.
constexpr float kCutFrom = 1.1f, kCutTo = 1.5f, kCutResume = 2.9f;
constexpr float kJumpAnimationSpeed = 2.0f;

// The column under a whole x, or -1 for an x between columns or off the side.
int ColumnOf(int _x) {
    // The match is exact, so Jump drops the fraction of the position first. A jump right from
    // column 4 ends at 960, which matches no column and gives -1.
    for (int c : kColumnAt)
        if (_x == static_cast<int>((c - 2) * CloudJumper::kColumnWidth)) return c;
    return -1;
}

std::string VectorText(hk::Vec2 _v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, 0.00)", _v.x, _v.y);
    return text;
}

}  // namespace

// StartGame uses levelData without a check, so it has to exist before the first run.
void CloudJumper::Awake() { levelData = std::make_unique<CJLevelData>(GetRandom()); }

void CloudJumper::Start() {
    if (creatureAnim)
        completeListener_ = creatureAnim->State().complete.Add(
            [this](hk::TrackEntry& _entry) { OnAnimationComplete(_entry.AnimationName()); });
}

const CloudJumper::Level& CloudJumper::CurrentLevel() const {
    // Static because a reference to it is returned. An empty list therefore plays as a finite
    // level of ten rows without a reward.
    static const Level kNoLevel{};
    if (levelsData.empty()) return kNoLevel;
    return levelsData[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(levelsData.size()) - 1))];
}

void CloudJumper::ExpectWired() const {
    assert(moveSpace && "Cloud Jumper needs its moveSpace");
    assert(layerParent && "Cloud Jumper needs its layerParent");
    assert(creature && "Cloud Jumper needs its creature");
    assert(creatureRB && "Cloud Jumper needs its creatureRB");
    assert(MenuManager::Instance().cloudJumpMenu && "Cloud Jumper needs the menus' cloudJumpMenu");
}

MenuCloudJump& CloudJumper::PlayPanel() const { return *MenuManager::Instance().cloudJumpMenu; }

void CloudJumper::StartGame() {
    // A Cloud Jumper without levels to play has no run to start.
    if (levelsData.empty()) return;
    ExpectWired();
    ++runNumber_;
    creature->SetLocalPosition({0.0f, kStartY});
    coinsCollected = coinsPaid_ = infiniteStep = infiniteTens = step = 0;
    _lastCreatureEnd = {0.0f, kStartY};
    _lastCameraEnd = {};
    lastLandedLayer_ = nullptr;
    moveSpace->SetLocalPosition({});
    creatureRB->SetUseGravity(false);
    creatureRB->SetVelocity({});
    alive = true;
    gentle_ = GameData::CloudJumperGentle();
    // A run left in mid-air must not leave the next one thinking it is still jumping.
    jumping = false;
    runOver_ = false;
    jump_.Stop();
    collidedCloud = nullptr;
    collidedLayer = nullptr;
    if (creatureAnim) creatureAnim->State().SetAnimation(0, kHappyAnimation, true);

    // A saved level past the list (an older or damaged save) plays the last one, the endless level.
    level = std::clamp(GameData::CloudJumperLevel(), 0, std::max(0, static_cast<int>(levelsData.size()) - 1));
    if (CurrentLevel().isInfinite) {
        StartInfiniteGame();
    } else {
        levels = CurrentLevel().layerAmount;
        levelData->levelAmount = levels;
        levelData->GenerateLevel();
    }
    SpawnLayer();
    watcher_ = StartRoutine(CheckCloudCollapse());
    MarkLandingSides();
    AudioManager& audio = AudioManager::Instance();
    audio.PlayMusic(CloudJumperModule::Get().theme(), true);
}

void CloudJumper::StartInfiniteGame() {
    // CheckWin also tests isInfinite, so ten landings do not win here.
    levels = CJLevelData::kRingRows;
    levelData->InfiniteGenerateStart(infiniteLayers);
}

void CloudJumper::SpawnLayer() {
    for (const auto& layer : layersPool) {
        if (!layer) continue;
        // Gone from the screen and the contacts at once, destroyed at the end of the frame.
        layer->SetActive(false);
        GetRuntime().Destroy(*layer);
    }
    layersPool.clear();
    const bool infinite = CurrentLevel().isInfinite;
    for (int i = 0; i < kPoolSize; ++i) {
        hk::GameObject& layer =
            GetRuntime().Instantiate(layerTemplate, layerParent.Get(), [&](hk::GameObject& _o) {
                _o.SetLocalPosition({0.0f, kRowHeight * static_cast<float>(i)});
                _o.SetLocalScale({1.0f, 1.0f});
            });
        auto* row = layer.GetComponent<CloudLayer>();
        if (row) {
            row->cloudJumperParent = *this;
            const auto index = static_cast<size_t>(i);
            // In a finite level shorter than the pool the surplus layers get no InitLayer. Only
            // row levelAmount - 1 is marked as the last; an endless row never is.
            if (infinite)
                row->InitLayer(infiniteLayers.at(index), false);
            else if (index < levelData->cloudLayers.size())
                row->InitLayer(levelData->cloudLayers[index], i == levelData->levelAmount - 1);
            // RepositionLayer works out the layer's next row from this id. In the endless level it
            // stays a ring index from 0 to 9; in a finite one it grows by ten.
            row->id = i;
        }
        layer.SetName(kLayerName + std::to_string(i));
        layersPool.emplace_back(layer);
    }
}

void CloudJumper::JumpLeft() { RequestJump(-kColumnWidth); }

void CloudJumper::JumpRight() { RequestJump(kColumnWidth); }

void CloudJumper::RequestJump(float _x) {
    GetLog().Write(kJumpLog);
    // A run that has ended waits for its result panel; the creature is falling or has won.
    if (jumping || runOver_) return;
    AudioManager::Instance().PlayJump();
    if (creatureAnim) {
        creatureAnim->State().SetAnimation(0, kJumpingAnimation, false);
        creatureAnim->SetTimeScale(kJumpAnimationSpeed);
    }
    PlayPanel().MarkSides(false, false);
    // The first jump of a run goes straight up onto the middle cloud of row 0.
    if (step == 0)
        jump_ = StartRoutine(Jump(0.0f, kFirstJump));
    else
        jump_ = StartRoutine(Jump(_x, kRowHeight));
}

hk::Routine CloudJumper::Jump(float _x, float _y) {
    if (creatureAnim) creatureAnim->State().SetAnimation(0, kJumpingAnimation, false);
    jumping = true;
    const hk::Vec2 from = creature->LocalPosition();
    _creatureEnd = from + hk::Vec2{_x, _y};
    const hk::Vec2 cameraFrom = moveSpace->LocalPosition();
    _cameraEnd = cameraFrom - hk::Vec2{0.0f, _y};
    float elapsed = 0.0f;
    while (creature->LocalPosition() != _creatureEnd && elapsed <= kJumpSeconds) {
        elapsed += GetTime().deltaTime;
        const float t = std::clamp(elapsed / kJumpSeconds, 0.0f, 1.0f);
        creature->SetLocalPosition(hk::Vec2::Lerp(from, _creatureEnd, t));
        moveSpace->SetLocalPosition(hk::Vec2::Lerp(cameraFrom, _cameraEnd, t));
        if (elapsed == kJumpSeconds) creature->SetLocalPosition(_creatureEnd);
        co_await hk::Wait::EndOfFrame();
    }
    const hk::Vec2 at = creature->LocalPosition();
    creature->SetLocalPosition({std::trunc(at.x), std::trunc(at.y)});
    CheckJumpIsValid();
    jumping = false;
    if (!runOver_) watcher_ = StartRoutine(CheckCloudCollapse());
    PlayPanel().RepositionCreatureIcon(static_cast<float>(step));
    MarkLandingSides();
}

void CloudJumper::ClearLanesBelow() {
    const float feet = creature->LocalPosition().y;
    for (const auto& layer : layersPool) {
        if (!layer || layer->LocalPosition().y >= feet - 1.0f) continue;
        auto* row = layer->GetComponent<CloudLayer>();
        for (const size_t outer : {size_t{0}, CloudLayer::kOuterRight})
            if (CloudLayer::Clouds& slot = row->slots[outer]; slot.active && slot.cloud)
                slot.EnableCloud(slot.cloud->Object(), false);
    }
}

void CloudJumper::MarkLandingSides() {
    MenuCloudJump& panel = PlayPanel();
    if (!gentle_ || runOver_ || !alive) {
        panel.MarkSides(false, false);
        return;
    }
    // The row a jump lands on stands one row above the feet (the first jump's row 0 a little higher), and
    // the first jump goes straight up whichever button is pressed.
    const hk::Vec2 feet = creature->LocalPosition();
    const float above = feet.y + (step == 0 ? kFirstJump : kRowHeight);
    const CloudLayer* next = nullptr;
    for (const auto& layer : layersPool)
        if (layer && std::abs(layer->LocalPosition().y - above) < 1.0f)
            next = layer->GetComponent<CloudLayer>();
    const int column = ColumnOf(static_cast<int>(feet.x));
    const auto landable = [&](int _column) {
        if (!next || _column < 0 || _column >= CJLevelData::kColumns) return false;
        const CloudLayer::Clouds& slot = next->slots[static_cast<size_t>(_column)];
        return slot.active && slot.cloud && slot.cloud->type != Cloud::Type::Thin;
    };
    if (step == 0) {
        const bool ahead = landable(2);
        panel.MarkSides(ahead, ahead);
        return;
    }
    panel.MarkSides(landable(column - 1), landable(column + 1));
}

void CloudJumper::Fall() {
    creatureRB->SetUseGravity(true);
    alive = false;
}

void CloudJumper::CheckJumpIsValid() {
    GetLog().Write(kCheckJumpLog);
    MenuCloudJump& panel = PlayPanel();
    if (Cloud* cloud = collidedCloud.Get(); cloud && cloud->coinActive) {
        if (cloud->coin) cloud->coin->SetActive(false);
        cloud->coinActive = false;
        ++coinsCollected;
        panel.UpdateCoins(coinsCollected);
    }

    const int x = static_cast<int>(creature->LocalPosition().x);
    const float edge = 2.0f * kColumnWidth;
    if (const int column = ColumnOf(x); column >= 0) {
        const CloudLayer* row = collidedLayer.Get();
        const CloudLayer::Clouds* slot = row ? &row->slots[static_cast<size_t>(column)] : nullptr;
        if (slot && slot->active && slot->cloud && slot->cloud->type != Cloud::Type::Thin) {
            ++step;
            ++infiniteStep;
            _lastCreatureEnd = _creatureEnd;
            _lastCameraEnd = _cameraEnd;
            lastLandedLayer_ = collidedLayer;
            ClearLanesBelow();
        } else {
            Fall();
        }
    } else if (static_cast<float>(x) > edge || static_cast<float>(x) < -edge) {
        Fall();
    }

    panel.AddScore(step);
    levelData->infiniteSpawned = true;
    if (CurrentLevel().isInfinite) InifniteGen();
    if (infiniteStep == CJLevelData::kRingRows) {
        infiniteStep = 0;
        infiniteTens += CJLevelData::kRingRows;
    }
    CheckWin(alive);
    CheckLayersOffScreen();
}

void CloudJumper::InifniteGen() {
    // Right after the counter wrapped there is no ring row before row 0 to prepare: a fall then regenerates
    // nothing.
    if (infiniteStep == 0) return;
    // The row just landed on becomes the one ten higher. The third landing labels row 2 with 3 + 0
    // + 9 = 12, and after one wrap with 3 + 10 + 9 = 22. The layer on the screen is refilled
    // later, by RepositionLayer.
    const int row = infiniteStep - 1;
    infiniteLayers.at(static_cast<size_t>(row)).canPass = std::to_string(infiniteStep + infiniteTens + 9);
    levelData->CreateRow(row, infiniteLayers);
}

void CloudJumper::CheckWin(bool _alive) {
    const Level& current = CurrentLevel();
    if (runOver_ || (_alive && (step != levels || current.isInfinite))) return;
    // A run ends once: what a collapse or a fall pays and opens does not happen again.
    runOver_ = true;
    MarkLandingSides();
    // The end of a run lands as one: the coins picked up, the best score and, for a win, the next level,
    // the reward and whatever the win moves on, so a close at any moment leaves no half of it behind.
    {
        const auto together = GameData::Together();
        GameManager& game = GameManager::Instance();
        game.AddCoins(coinsCollected - coinsPaid_);
        coinsPaid_ = coinsCollected;
        if (GameData::CloudJumperHighScore() < step) GameData::SetCloudJumperHighScore(step);
        // The endless level has no last row: a fall after exactly as many landings as its ring has rows is
        // a fall like any other.
        if (step == levels && !current.isInfinite) {
            GameData::SetCloudJumperLevel(GameData::CloudJumperLevel() + 1);
            switch (current.rewardType) {
                case Level::RewardsType::Coins:
                    game.AddCoins(current.rewardAmount);
                    break;
                case Level::RewardsType::InteractableObject:
                    WorldProgress::Instance().UnlockInteractableObject(current.interactableObjNo);
                    break;
                case Level::RewardsType::None:
                    break;
            }
            game.levelWon.Raise(GameManager::MiniGames::CloudJumper, level);
        }
    }
    MenuManager::Instance().DisplayCloudJumpEnd();
    if (step == levels && !current.isInfinite) AudioManager::Instance().PlayCloudJumpEnd();
}

// Between jumps this polls the cloud under the creature. A damaged or broken one is looked at
// every third frame; nothing is missed, because collapsed stays set after the timer has run out.
hk::Routine CloudJumper::CheckCloudCollapse() {
    while (!jumping) {
        if (const Cloud* cloud = collidedCloud.Get()) {
            if (cloud->type == Cloud::Type::Damaged || cloud->type == Cloud::Type::Broken) {
                if (cloud->collapsed) {
                    Fall();
                    // No jump follows a collapse to call this, so the watcher ends the run itself.
                    CheckWin(false);
                    co_return;
                }
                co_await hk::Wait::NextFrame();
            }
            co_await hk::Wait::NextFrame();
        }
        co_await hk::Wait::NextFrame();
    }
    co_await hk::Wait::NextFrame();
}

// Called once per landing, since the rows move only with a jump.
void CloudJumper::CheckLayersOffScreen() {
    if (!layersPool.empty() && layersPool[0])
        GetLog().Write("LayersPool[0] = " + VectorText(layersPool[0]->WorldPosition()));
    for (const auto& layer : layersPool)
        if (layer && layer->WorldPosition().y < kOffScreenY) RepositionLayer(*layer);
}

void CloudJumper::RepositionLayer(hk::GameObject& _layer) {
    auto* row = _layer.GetComponent<CloudLayer>();
    if (!row) return;
    // Puts dropped pieces back and clears collapsed, or a reused cloud would count as already
    // fallen.
    for (auto& slot : row->slots)
        if (slot.cloud) slot.cloud->ResetCloud();
    int rowNumber = 0;
    // Before the first wrap layer 2 goes to row 2 + 10 = 12, at height 2400. Layer 8 leaves after
    // it, when infiniteTens is already 10, and goes to row 18, at 3600.
    if (CurrentLevel().isInfinite) {
        const CJLevelData::Layer& ring = infiniteLayers.at(static_cast<size_t>(row->id));
        GetLog().Write("infiniteLayers[" + std::to_string(row->id) + "].canPass = " + ring.canPass);
        // The ring row ten above the one the layer showed: the counter may have wrapped in between.
        rowNumber = infiniteTens + (row->id < 7 ? row->id + CJLevelData::kRingRows : row->id);
        row->InitLayer(ring, false);
        _layer.SetName(kLayerName + ring.canPass);
    } else {
        row->id += kPoolSize;
        // The top rows of a level stay where they are once there is nothing above them to show.
        if (row->id >= levels) {
            // Restored because the layer is still off the screen and comes here again after the
            // next jump. With 15 rows layer 4 moves on to row 14, while layer 5 would become 15
            // and so stays 5.
            row->id -= kPoolSize;
            return;
        }
        rowNumber = row->id;
        row->InitLayer(levelData->cloudLayers.at(static_cast<size_t>(row->id)),
                       levelData->levelAmount == row->id + 1);
        _layer.SetName(kLayerName + std::to_string(row->id));
    }
    _layer.SetParent(layerParent.Get());
    _layer.SetLocalPosition({0.0f, kRowHeight * static_cast<float>(rowNumber)});
    _layer.SetLocalScale({1.0f, 1.0f});
    row->cloudJumperParent = *this;
}

void CloudJumper::ResetGame() {
    ++runNumber_;
    jump_.Stop();
    watcher_.Stop();
    jumping = false;
    for (const auto& layer : layersPool) {
        if (!layer) continue;
        layer->SetActive(false);
        GetRuntime().Destroy(*layer);
    }
    layersPool.clear();
    collidedCloud = nullptr;
    collidedLayer = nullptr;
    lastLandedLayer_ = nullptr;
    step = 0;
    PlayPanel().AddScore(0);
}

void CloudJumper::ContinueGame() {
    if (alive) return;
    creatureRB->SetUseGravity(false);
    creatureRB->SetVelocity({});
    alive = true;
    runOver_ = false;
    creature->SetLocalPosition(_lastCreatureEnd);
    moveSpace->SetLocalPosition(_lastCameraEnd);
    // The clouds the creature fell past say again what is under it once the physics has seen it back.
    collidedCloud = nullptr;
    collidedLayer = lastLandedLayer_;
    if (CloudLayer* row = lastLandedLayer_.Get()) row->ResetLayer();
    if (creatureAnim) creatureAnim->State().SetAnimation(0, kHappyAnimation, true);
    watcher_ = StartRoutine(CheckCloudCollapse());
    MarkLandingSides();
}

void CloudJumper::RestartGame() {
    // StartGame does not stop the old watcher; this does.
    ResetGame();
    StartGame();
}

void CloudJumper::Update() {
    if (!creatureAnim) return;
    const std::shared_ptr<hk::TrackEntry> entry = creatureAnim->State().Current(0);
    if (!entry || entry->AnimationName() != kJumpingAnimation) return;
    // At double speed 1.1 is reached after 0.55 s, the length of the jump. The window lasts 0.2 s,
    // so a shorter frame cannot step over it, and 2.9 lies beyond it, so the skip does not repeat.
    const float t = entry->AnimationTime();
    if (t >= kCutFrom && t <= kCutTo) entry->SetTrackTime(kCutResume);
}

void CloudJumper::OnAnimationComplete(const std::string& _name) {
    // The name test keeps other animations, such as the happy loop, from being restarted here.
    if (_name == kJumpingAnimation && creatureAnim)
        creatureAnim->State().SetAnimation(0, kHappyAnimation, true);
}

}  // namespace herd
