/*
 * Turns creature records into live objects under the floor and lists them in the game manager's
 * activeCreatures. Restoring a saved record and giving a new egg both go through PlaceCreature,
 * which fills in the new object while it is being instantiated. The callers add the result to the
 * list, and the spawn search, the form check and the resume all work from that list, skipping
 * entries whose creature is gone.
 */
#include "game/creatures/Herd.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/EggCreature.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"

namespace herd {

namespace {
constexpr const char* kMissingFormWarning = "Creature template has no creature component: ";
}  // namespace

void Herd::Start() {
    backInWorld_ =
        GameManager::Instance().returnedToWorld.Add([this](GameManager::MiniGames) { ResumeAll(); });
}

void Herd::PlaceSaved() {
    const size_t records = GameManager::Instance().creatures.size();
    for (size_t i = 0; i < records; ++i) InitCreatures(static_cast<int>(i));
}

void Herd::InitCreatures(int _i) {
    GameManager& game = GameManager::Instance();
    if (_i < 0 || static_cast<size_t>(_i) >= game.creatures.size()) return;
    CreatureData& record = game.creatures[static_cast<size_t>(_i)];
    // Loading comes first because the checks below read the record's ownership, position and
    // level.
    record.LoadData();
    if (!record.purchased) return;
    // The corrected spot goes back into the record, so record and creature agree on where it
    // stands.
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
    if (Creature* c = PlaceCreature(*form, record, record.position)) game.activeCreatures.emplace_back(c);
}

void Herd::AddCreature(CreatureData& _creature) {
    GameManager& game = GameManager::Instance();
    // The search runs before the egg joins activeCreatures, so the egg cannot block its own spot.
    const hk::Vec2 spot = _creature.ID == 0 ? hk::Vec2{0, 0} : SetCreatureSpawnPos();
    _creature.position = spot;
    Creature* egg = PlaceCreature(_creature.levels.egg, _creature, spot);
    _creature.purchased = true;
    // The egg saves the record again when it starts; saving now as well means a game closed before that
    // (the same frame) still finds the creature the player was given or paid for.
    _creature.SaveData();
    AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kCharacterUnlock,
                                          AnalyticsEvents::CreatureParameter(_creature.ID), 1);
    // Without a creature component there is nothing to list or announce, but the record stays
    // purchased and saved.
    if (!egg) return;
    game.activeCreatures.emplace_back(egg);
    // Raised after the egg is listed, so a listener that looks through activeCreatures finds it
    // there.
    game.creatureAppeared.Raise(*egg);
}

hk::Vec2 Herd::InWorld(const CreatureData& _record) const {
    const GameManager& game = GameManager::Instance();
    const std::string key = _record.PositionKey();
    const auto inside = [&](const char* _axis, float _value, int _min, int _max) {
        const float clamped = std::clamp(_value, static_cast<float>(_min), static_cast<float>(_max));
        // The clamp hands back an inside value unchanged, so an exact comparison is enough: with
        // limits of -500 and 500, 620 becomes 500 and is logged, while 500 passes silently.
        if (clamped != _value)
            GetLog().Warning(GameData::kOutOfRangeWarning + key + " " + _axis + " = " +
                             std::to_string(_value) + ", read as " + std::to_string(clamped));
        return clamped;
    };
    return {inside("x", _record.position.x, game.xDistanceLeft, game.xDistanceRight),
            inside("y", _record.position.y, AdultCreature::kTargetMinY, AdultCreature::kTargetMaxY)};
}

Creature* Herd::PlaceCreature(const hk::Template& _form, const CreatureData& _record, hk::Vec2 _spot) {
    hk::GameObject* parent = GameManager::Instance().floor.Get();
    // Cancels the floor's own turn so the creature ends up with the herd object's world rotation:
    // herd at 0 and floor at 10 give a local rotation of -10.
    const float rotation = Object().WorldRotation() - (parent ? parent->WorldRotation() : 0.0f);
    // The fields are set inside the callback because EggCreature::Start reads timer and
    // timeToHatch; they must not be left until Instantiate has returned.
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

hk::Vec2 Herd::SetCreatureSpawnPos() {
    hk::Vec2 spot;
    // Stops at the first free spot; if every try is taken, the last one drawn is returned although
    // it overlaps.
    for (int attempt = 0; attempt < kMaxSpawnTries; ++attempt) {
        spot = {static_cast<float>(GetRandom().Range(kSpawnMinX, kSpawnMaxX)), 0.0f};
        if (!CheckCreatureSpawnOverlap(spot)) break;
    }
    return spot;
}

bool Herd::CheckCreatureSpawnOverlap(hk::Vec2 _potentialPos) const {
    for (const auto& ref : GameManager::Instance().activeCreatures) {
        const Creature* c = ref.Get();
        if (!c || c->form == Creature::Form::Adult) continue;
        // Both ends count as taken: an egg at x 100 blocks from -150 to 350, and 351 is free.
        // Height plays no part.
        if (c->position.x - kSpawnClearance <= _potentialPos.x &&
            _potentialPos.x <= c->position.x + kSpawnClearance)
            return true;
    }
    return false;
}

bool Herd::CheckForCreatureType(Creature::Form _form) const {
    for (const auto& ref : GameManager::Instance().activeCreatures)
        if (ref && ref->form == _form) return true;
    return false;
}

// OnResume must not add or remove creatures, since this loop is walking the list they would
// change.
void Herd::ResumeAll() {
    // Hiding the world stopped what the creatures were doing.
    for (const hk::Ref<Creature>& creature : GameManager::Instance().activeCreatures)
        if (creature) creature->OnResume();
}

}  // namespace herd
