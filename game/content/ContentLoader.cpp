/*
 * Turns the content file's JSON into a Content, or into one error message and no content. LoadFile
 * reads the text and hands it to Parse, which goes through the sections with a reader function for
 * each. The readers check values as they take them and throw a ContentField::Refusal at the first
 * that does not fit, which Parse catches and words as the message. The order of the sections
 * matters because later checks use earlier results: places need the world's limits, the machine's
 * name is compared with the play objects' names, and the pairs need the number of creatures.
 */
#include "game/content/ContentLoader.h"

#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "engine/core/TextInput.h"
#include "game/core/ContentField.h"
#include "game/minigames/MinigameModule.h"
#include "game/world/PlayObjectKind.h"
#include "game/world/TutorialManager.h"

namespace herd {

namespace {

using json = nlohmann::json;
using Field = ContentField;
constexpr auto Range = &ContentField::Range;

// Kinds 0 to 4 are the tutorial's and the first breeding hints'.
constexpr size_t kMinCreatures = 5;
// The tutorial sends the player to play objects 0 and 1, and the growth hints of kinds 2 and 3 to pairs 1
// and 2.
constexpr size_t kMinPlayObjects = 2;
// Also the length of the egg list in ReadBreedingPairs: raised to 4 without a fourth entry there,
// the list would demand kind 0 as the fourth egg.
constexpr size_t kMinBreedingPairs = 3;
// Besides prices, this bounds the world's limits, on both sides of 0.
constexpr int kMaxPrice = 1000000;
constexpr int kMaxSeconds = 86400;

// A name's position is cast to CreatureData::UnlockMethod, so the order here must follow that
// enum.
constexpr std::array<const char*, 3> kUnlockMethodNames{"Free", "Breed", "Coins"};

void ReadWorld(const Field& _world, Content& _out) {
    _world.Object("an object with the world's limits xDistanceLeft and xDistanceRight");
    _out.xDistanceLeft = _world["xDistanceLeft"].Int(-kMaxPrice, kMaxPrice, "a whole number of canvas units");
    // At least one unit to the right of the left limit, so the world cannot be empty or reversed:
    // with -7000 on the left, the smallest right limit is -6999.
    _out.xDistanceRight = _world["xDistanceRight"].Int(_out.xDistanceLeft + 1, kMaxPrice,
                                                       "a whole number greater than xDistanceLeft");
}

// ReadWorld must have run first; otherwise places would be checked against the defaults in Content
// and not the file's own limits.
float ReadPlace(const Field& _x, const Content& _content) {
    return _x.Number(static_cast<float>(_content.xDistanceLeft), static_cast<float>(_content.xDistanceRight),
                     [&] {
                         return "a position" + Range(_content.xDistanceLeft, _content.xDistanceRight) +
                                " (the world's limits)";
                     });
}

void ReadCreatures(const Field& _list, Content& _out) {
    const size_t count = _list.List(kMinCreatures, [] {
        return "a list of at least " + std::to_string(kMinCreatures) +
               " creature records (the tutorial and the first breeding pairs use kinds 0 to 4)";
    });
    for (size_t i = 0; i < count; ++i) {
        const Field record = _list.At(i);
        record.Object("a creature record");
        CreatureData data;
        // The smallest and largest values are the same, so the record at index 2 must carry ID 2.
        // Gaps, repeats and a changed order are refused, which lets a kind's number serve as its
        // index in creatures.
        data.ID = record["ID"].Int(static_cast<int>(i), static_cast<int>(i),
                                   [i] { return "the record's index in the list, " + std::to_string(i); });
        const Field skin = record["skinName"];
        const auto skinName = CreatureData::ParseSkinName(skin.Text("a skin name from C1 to C10"));
        if (!skinName) skin.Refuse("a skin name from C1 to C10");
        data.skinName = *skinName;
        data.unlockMethod = static_cast<CreatureData::UnlockMethod>(
            record["unlockMethod"].OneOf(kUnlockMethodNames, "how the creature is obtained"));
        // A kind sold for coins costs at least 1; with the other methods a price of 0 is accepted.
        const int minPrice = data.unlockMethod == CreatureData::UnlockMethod::Coins ? 1 : 0;
        data.purchasePrice = record["purchasePrice"].Int(minPrice, kMaxPrice, [minPrice] {
            return "a price in coins" + Range(minPrice, kMaxPrice) +
                   (minPrice ? " (the creature is bought)" : "");
        });
        data.timeForEggToHatch = record["timeForEggToHatch"].Int(
            0, kMaxSeconds, [] { return "a hatch time in whole seconds" + Range(0, kMaxSeconds); });
        _out.creatures.push_back(std::move(data));
    }
    // The tutorial has the player buy kind 1 with the coins it gives at step two.
    const Field second = _list.At(1);
    // Index 1 exists because the list has at least kMinCreatures records. The check comes after
    // the loop, so a record's own bad fields are reported before this one.
    if (_out.creatures[1].unlockMethod != CreatureData::UnlockMethod::Coins)
        second["unlockMethod"].Refuse("Coins (the tutorial has the player buy kind 1)");
    if (_out.creatures[1].purchasePrice > TutorialManager::kStepTwoCoins)
        second["purchasePrice"].Refuse(
            "a price the tutorial's gift of " + std::to_string(TutorialManager::kStepTwoCoins) +
            " coins pays, at most " + std::to_string(TutorialManager::kStepTwoCoins));
}

// The play-object kinds are the registered ones.
std::string ReadKind(const Field& _type) {
    // One text serves both refusals, a value that is not text and a name that is not registered.
    // It is built from the registry, so a newly registered kind is accepted and listed without a
    // change here.
    const auto expected = [] {
        std::vector<const char*> names;
        for (const PlayObjectKind& kind : PlayObjectKinds::All()) names.push_back(kind.name);
        return Field::OneOfWords("a kind of play object", names);
    };
    const PlayObjectKind* kind = PlayObjectKinds::Find(_type.Text(expected));
    if (!kind) _type.Refuse(expected);
    return kind->name;
}

void ReadPlayObjects(const Field& _list, Content& _out) {
    const size_t count =
        _list.List(kMinPlayObjects, "a list of play objects with the bath at 0 and the bed at 1");
    std::set<std::string> names;
    for (size_t i = 0; i < count; ++i) {
        const Field entry = _list.At(i);
        entry.Object("a play object");
        Content::PlayObject obj;
        obj.name = entry["name"].Text("a name (the play object's saved keys are built from it)");
        // The second part of insert's result is false for a name already taken, so the later of
        // two equal names is refused. The comparison is exact: "Swing" and "swing" are two names.
        if (!names.insert(obj.name).second) entry["name"].Refuse("a name no other play object has");
        obj.type = ReadKind(entry["type"]);
        obj.interactionTime = entry["interactionTime"].Int(
            0, kMaxSeconds, [] { return "whole seconds" + Range(0, kMaxSeconds); });
        obj.x = ReadPlace(entry["x"], _out);
        _out.interactableObjects.push_back(std::move(obj));
    }
    // The tutorial opens play object 0 as the bath and 1 as the bed.
    if (_out.interactableObjects[0].type != "Bath")
        _list.At(0)["type"].Refuse("Bath (play object 0 is the bath)");
    if (_out.interactableObjects[1].type != "Bed")
        _list.At(1)["type"].Refuse("Bed (play object 1 is the bed)");
}

void ReadMachine(const Field& _machine, Content& _out) {
    _machine.Object("an object with the breeding machine's name and x");
    _out.breedingMachine.name = _machine["name"].Text("a name (the machine's saved keys are built from it)");
    // Saved keys are built from both sorts of name, so a shared one could mix the machine's saved
    // values with a play object's. ReadPlayObjects must have filled the list before this.
    for (const auto& obj : _out.interactableObjects)
        if (obj.name == _out.breedingMachine.name) _machine["name"].Refuse("a name no play object has");
    _out.breedingMachine.x = ReadPlace(_machine["x"], _out);
}

void ReadBreedingPairs(const Field& _list, Content& _out) {
    const size_t count = _list.List(kMinBreedingPairs, [] {
        return "a list of at least " + std::to_string(kMinBreedingPairs) + " breeding pairs";
    });
    // Ten creatures let a pair name kinds 0 to 9. ReadCreatures has to run first: with no
    // creatures this would be -1 and no kind would fit.
    const int lastKind = static_cast<int>(_out.creatures.size()) - 1;
    const auto kind = [lastKind] { return "a creature kind" + Range(0, lastKind); };
    for (size_t i = 0; i < count; ++i) {
        const Field entry = _list.At(i);
        entry.Object("a breeding pair");
        // The sprite names are not set here; BreedingPictures::WithPortraits fills them in.
        BreedingPairs pair;
        pair.creatureA = entry["creatureA"].Int(0, lastKind, kind);
        pair.creatureB = entry["creatureB"].Int(0, lastKind, kind);
        pair.eggType = entry["eggType"].Int(0, lastKind, kind);
        _out.breedingPairs.push_back(pair);
    }
    // The tour breeds kinds 0 and 1 into kind 2 first; kinds 2 and 3 growing up point at pairs 1 and 2.
    const BreedingPairs& first = _out.breedingPairs[0];
    // Either order of the two kinds will do. The refusal points at creatureB even when creatureA
    // is the wrong one, so its text names both fields.
    if (!((first.creatureA == 0 && first.creatureB == 1) || (first.creatureA == 1 && first.creatureB == 0)))
        _list.At(0)["creatureB"].Refuse(
            "kinds 0 and 1 as creatureA and creatureB (the tutorial's first breeding)");
    const std::array<int, kMinBreedingPairs> eggs{2, 3, 4};
    for (size_t i = 0; i < kMinBreedingPairs; ++i)
        if (_out.breedingPairs[i].eggType != eggs[i])
            _list.At(i)["eggType"].Refuse("kind " + std::to_string(eggs[i]) + " (the tour's breeding order)");
}

}  // namespace

ContentLoader::Result ContentLoader::LoadFile(const std::filesystem::path& _path) {
    std::string text, error;
    if (!hk::ReadTextFile(_path, text, error))
        return {std::nullopt, _path.string() + ": cannot be read: " + error};
    return Parse(text, _path.string());
}

ContentLoader::Result ContentLoader::Parse(std::string_view _text, const std::string& _fileName) {
    json doc;
    // A key written twice would otherwise be read as the second one without a word.
    if (std::string error; !hk::ParseJson(_text, doc, error, {.refuseRepeatedKeys = true}))
        return {std::nullopt, _fileName + ": " + error};
    try {
        // The root's path is empty, so paths in messages begin with a field's own name, as in
        // creatures[3].skinName.
        const Field root(&doc, "");
        const auto modules = MinigameModules::All();
        root.Object([&] {
            std::string expected =
                "an object with world, creatures, interactableObjects, breedingMachine, breedingPairs";
            // Joins the modules' fields to the sentence: two modules A and B add ", A and B", a
            // single one adds " and A".
            for (size_t i = 0; i < modules.size(); ++i)
                expected += std::string(i + 1 == modules.size() ? " and " : ", ") + modules[i]->contentField;
            return expected;
        });
        Content content;
        ReadWorld(root["world"], content);
        ReadCreatures(root["creatures"], content);
        ReadPlayObjects(root["interactableObjects"], content);
        ReadMachine(root["breedingMachine"], content);
        ReadBreedingPairs(root["breedingPairs"], content);
        for (const MinigameModule* module : modules)
            content.miniGames.push_back(module->readContent(root[module->contentField], content));
        return {std::move(content), {}};
    } catch (const ContentField::Refusal& r) {
        // A refusal from any depth of the readers ends here. The half-filled content was local to
        // the try block and is already gone, so none of it reaches the caller.
        return {std::nullopt, _fileName + ": " + r.path + ": expected " + r.expected + ", found " + r.found};
    }
}

}  // namespace herd
