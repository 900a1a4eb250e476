#include "game/core/GameManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/core/GameData.h"
#include "game/core/Minigame.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/BabyCreature.h"
#include "game/creatures/EggCreature.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"
#include "game/world/BreedingMachine.h"
#include "game/world/InteractableObject.h"
#include "game/world/TutorialManager.h"

namespace herd {

namespace {
constexpr const char* kMissingFormWarning = "Creature template has no creature component: ";
// Coin sums stop at the ends of an int instead of wrapping round to a negative total.
int SaturatingSum(int _coins, long long _amount) {
    return static_cast<int>(std::clamp<long long>(_coins + _amount, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

void GameManager::Start() {
    GameData::SetVibrationsAllowed(true);

    for (size_t i = 0; i < creatures.size(); ++i) InitCreatures(static_cast<int>(i));

    for (size_t n = 0; n < interactableObjects.size(); ++n) {
        if (!interactableObjects[n]) continue;
        const std::string& name = interactableObjects[n]->Object().Name();
        if (GameData::HasKey(GameData::InteractableObjectUnlockedKey(name)) &&
            GameData::GetInteractableObjectUnlocked(name))
            UnlockInteractableObject(static_cast<int>(n));
    }

    if (GameData::HasKey(GameData::kBreedingMachineUnlockedKey) && GameData::BreedingMachineUnlocked())
        UnlockBreedingMachine();

    if (!GameData::CompleteTutorial()) TutorialManager::Instance().StepOne();

    coins = GameData::Coins();

    if (!GameData::HasPickedAge()) {
        if (agePage) agePage->SetActive(true);
        AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kAgeSelectActivated);
    }

    if (GameData::HasKey(GameData::kPlayerAgeKey)) playerAge = GameData::PlayerAge();

    AudioManager::Instance().MuteSFX(GameData::SFXMuted());
    AudioManager::Instance().MuteMusic(GameData::MusicMuted());
}

void GameManager::InitCreatures(int _i) {
    if (_i < 0 || static_cast<size_t>(_i) >= creatures.size()) return;
    CreatureData& record = creatures[static_cast<size_t>(_i)];
    record.LoadData();
    if (!record.purchased) return;
    record.position = InWorld(record);

    const hk::Template* form = nullptr;
    switch (static_cast<Creature::Form>(record.currentLevel)) {
        case Creature::Form::Adult:
            form = &record.levels.adult;
            break;
        case Creature::Form::Baby:
            form = &record.levels.bairn;
            break;
        case Creature::Form::Egg:
            form = &record.levels.egg;
            break;
        default:
            return;  // a level the game never stores places nothing
    }
    if (Creature* c = PlaceCreature(*form, record, record.position)) activeCreatures.emplace_back(c);
}

void GameManager::AddCreature(CreatureData& _creature) {
    const hk::Vec2 spot = _creature.ID == 0 ? hk::Vec2{0, 0} : SetCreatureSpawnPos();
    _creature.position = spot;
    Creature* egg = PlaceCreature(_creature.levels.egg, _creature, spot);
    _creature.purchased = true;
    // The egg saves the record again when it starts; saving now as well means a game closed before that
    // (the same frame) still finds the creature the player was given or paid for.
    _creature.SaveData();
    AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kCharacterUnlock,
                                          AnalyticsEvents::CreatureParameter(_creature.ID), 1);
    if (!egg) return;
    activeCreatures.emplace_back(egg);
    creatureAppeared.Raise(*egg);
}

hk::Vec2 GameManager::InWorld(const CreatureData& _record) const {
    const std::string key = _record.PositionKey();
    const auto inside = [&](const char* _axis, float _value, int _min, int _max) {
        const float clamped = std::clamp(_value, static_cast<float>(_min), static_cast<float>(_max));
        if (clamped != _value)
            GetLog().Warning(GameData::kOutOfRangeWarning + key + " " + _axis + " = " +
                             std::to_string(_value) + ", read as " + std::to_string(clamped));
        return clamped;
    };
    return {inside("x", _record.position.x, xDistanceLeft, xDistanceRight),
            inside("y", _record.position.y, AdultCreature::kTargetMinY, AdultCreature::kTargetMaxY)};
}

Creature* GameManager::PlaceCreature(const hk::Template& _form, const CreatureData& _record, hk::Vec2 _spot) {
    hk::GameObject* parent = floor.Get();
    const float rotation = Object().WorldRotation() - (parent ? parent->WorldRotation() : 0.0f);
    hk::GameObject& placed = GetRuntime().Instantiate(_form, parent, [&](hk::GameObject& _o) {
        if (auto* c = _o.GetComponent<Creature>()) {
            c->ID = _record.ID;
            c->skinName = CreatureData::SkinName(_record.skinName);
            c->position = _spot;
        }
        if (auto* egg = _o.GetComponent<EggCreature>()) {
            egg->timeToHatch = static_cast<float>(_record.timeForEggToHatch);
            // The countdown goes on where the last launch left it.
            egg->timer = std::min(static_cast<float>(_record.EggSecondsCounted()), egg->timeToHatch);
        }
        _o.SetLocalPosition(_spot);
        _o.SetLocalRotation(rotation);
        _o.SetLocalScale({1, 1});
    });
    Creature* creature = placed.GetComponent<Creature>();
    if (!creature) GetLog().Warning(kMissingFormWarning + placed.Name());
    return creature;
}

hk::Vec2 GameManager::SetCreatureSpawnPos() {
    hk::Vec2 spot;
    for (int attempt = 0; attempt < kMaxSpawnTries; ++attempt) {
        spot = {static_cast<float>(GetRandom().Range(kSpawnMinX, kSpawnMaxX)), 0.0f};
        if (!CheckCreatureSpawnOverlap(spot)) break;
    }
    return spot;
}

bool GameManager::CheckCreatureSpawnOverlap(hk::Vec2 _potentialPos) const {
    for (const auto& ref : activeCreatures) {
        const Creature* c = ref.Get();
        if (!c || c->form == Creature::Form::Adult) continue;
        if (c->position.x - kSpawnClearance <= _potentialPos.x &&
            _potentialPos.x <= c->position.x + kSpawnClearance)
            return true;
    }
    return false;
}

bool GameManager::CheckForCreatureType(Creature::Form _form) const {
    for (const auto& ref : activeCreatures)
        if (ref && ref->form == _form) return true;
    return false;
}

void GameManager::AddCoins(int _amount) {
    coins = SaturatingSum(coins, _amount);
    GameData::SetCoins(coins);
    coinsChanged.Raise(coins);
}

void GameManager::RemoveCoins(int _amount) {
    coins = SaturatingSum(coins, -static_cast<long long>(_amount));
    GameData::SetCoins(coins);
    coinsChanged.Raise(coins);
}

void GameManager::UnlockInteractableObject(int _objNo) {
    if (_objNo < 0 || static_cast<size_t>(_objNo) >= interactableObjects.size()) return;
    InteractableObject* obj = interactableObjects[static_cast<size_t>(_objNo)].Get();
    if (!obj) return;
    obj->Object().SetActive(true);
    obj->Pack();
    const std::string name = obj->Object().Name();
    const bool fresh = !GameData::GetInteractableObjectUnlocked(name);
    AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kInteractableUnlocked, name, 1);
    GameData::SetInteractableObjectUnlocked(name, true);
    if (fresh) playObjectUnlocked.Raise(*obj);
}

bool GameManager::GetInteractableUnlocked(const std::string& _objName) const {
    return GameData::GetInteractableObjectUnlocked(_objName);
}

void GameManager::UnlockBreedingMachine() {
    if (breedingMachine) {
        breedingMachine->Object().SetActive(true);
        breedingMachine->Pack();
    }
    GameData::SetBreedingMachineUnlocked(true);
}

void GameManager::RegisterMiniGame(MiniGames _kind, Minigame& _miniGame) {
    const auto index = static_cast<size_t>(_kind);
    if (miniGames_.size() <= index) miniGames_.resize(index + 1);
    miniGames_[index] = _miniGame;
}

Minigame* GameManager::MiniGame(MiniGames _kind) const {
    const auto index = static_cast<size_t>(_kind);
    return index < miniGames_.size() ? miniGames_[index].Get() : nullptr;
}

void GameManager::EnableMiniGame(MiniGames _miniGame, bool _active) {
    if (overWorld) overWorld->SetActive(!_active);
    currentMiniGame_ = _active ? std::optional(_miniGame) : std::nullopt;
    Minigame* game = MiniGame(_miniGame);
    if (!game) return;
    game->Object().SetActive(_active);
    if (_active) game->StartGame();
}

void GameManager::ReturnToWorld() {
    if (!currentMiniGame_) return;
    const MiniGames kind = *currentMiniGame_;
    if (Minigame* game = MiniGame(kind)) game->EndGame();
    EnableMiniGame(kind, false);
    MenuManager::Instance().ClearToWorld(true);
    // The world's own tune comes back with it.
    AudioManager& audio = AudioManager::Instance();
    if (audio.musicSource && audio.musicSource->Clip() != audio.mainTheme)
        audio.PlayMusic(audio.mainTheme, true);
    // Hiding the world stopped what the creatures were doing.
    for (const hk::Ref<Creature>& creature : activeCreatures)
        if (creature) creature->OnResume();
}

void GameManager::Update() {
    // The front end stops the clock while the app is in the background.
    const bool paused = GetRuntime().GetTime().paused;
    if (paused == sawPaused_) return;
    sawPaused_ = paused;
    if (!currentMiniGame_) return;
    if (Minigame* game = MiniGame(*currentMiniGame_)) game->PauseGame(paused);
}

}  // namespace herd
