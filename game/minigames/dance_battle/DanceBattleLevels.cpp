/*
 * Turns the content file's list into DanceBattle::Level values, checking each field as it goes.
 * The first value that does not fit ends the reading with a refusal made on that very field, so
 * the message can point at it, and no partly read list is returned.
 */
#include "game/minigames/dance_battle/DanceBattleLevels.h"

#include <array>
#include <string>

#include "game/core/CreatureData.h"

namespace herd {

namespace {

// In the order of PadType, because a step's place in this list is cast straight to the enum:
// "Left" is at 2, which is PadType::Left.
constexpr std::array<const char*, DanceBattle::kPadCount> kPadNames{"Up", "Down", "Left", "Right"};
constexpr const char* kSkin = "a skin name from C1 to C10";

std::string ReadSkin(const ContentField& _field) {
    std::string name = _field.Text(kSkin);
    // Parsing serves as the check alone; the level keeps the name as text.
    if (!CreatureData::ParseSkinName(name)) _field.Refuse(kSkin);
    return name;
}

}  // namespace

std::vector<DanceBattle::Level> DanceBattleLevels::Read(const ContentField& _list) {
    const size_t wanted = DanceBattle::kLevelCount;
    const std::string count = std::to_string(wanted);
    const size_t found = _list.List(
        wanted, [&] { return "a list of " + count + " levels (the level select offers " + count + ")"; });
    // Places count from 0, so At(20) is the first level too many.
    if (found != wanted) _list.At(wanted).Refuse("the end of the list after " + count + " levels");
    std::vector<DanceBattle::Level> levels;
    for (size_t i = 0; i < found; ++i) {
        const ContentField entry = _list.At(i);
        entry.Object("a level with rewardAmount, playerSkin, aiSkin and steps");
        DanceBattle::Level level;
        level.rewardAmount = entry["rewardAmount"].Int(
            0, kMaxReward, [] { return "a reward in coins" + ContentField::Range(0, kMaxReward); });
        level.playerSkin = ReadSkin(entry["playerSkin"]);
        level.aiSkin = ReadSkin(entry["aiSkin"]);
        const ContentField steps = entry["steps"];
        const size_t length = steps.List(1, "a list of at least one step");
        // Likewise, with 65 steps or more the refusal falls on the 65th, at place 64.
        if (length > static_cast<size_t>(kMaxSteps))
            steps.At(kMaxSteps).Refuse("at most " + std::to_string(kMaxSteps) + " steps");
        for (size_t s = 0; s < length; ++s)
            level.steps.push_back(static_cast<DanceBattle::PadType>(steps.At(s).OneOf(kPadNames, "a pad")));
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace herd
