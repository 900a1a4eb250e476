/*
 * Turns the content file's level list into the Level records the game plays, checking each entry
 * as it goes. Read walks the list in order and carries two things from entry to entry: the fewest
 * rows the next finite level may have, and the play objects already given away. Order is therefore
 * part of the meaning, and a bad value is refused at its own field.
 */
#include "game/minigames/cloud_jumper/CloudJumperLevels.h"

#include <array>
#include <set>
#include <string>

#include "game/core/Content.h"

namespace herd {

namespace {

using Level = CloudJumper::Level;
// The position of a name is cast straight to Level::RewardsType, so this order must match the
// enum's.
constexpr std::array<const char*, 3> kRewardNames{"InteractableObject", "Coins", "None"};

// Finds the play object by scene name and returns its index in the content's list. The set
// remembers indices across levels: a failed insert means an earlier level already gives this
// object.
int PlayObjectNumber(const ContentField& _name, const Content& _content, std::set<int>& _rewarded) {
    constexpr const char* expected = "the scene name of a play object that no earlier level gives";
    const std::string name = _name.Text(expected);
    for (size_t n = 0; n < _content.interactableObjects.size(); ++n) {
        if (_content.interactableObjects[n].name != name) continue;
        if (!_rewarded.insert(static_cast<int>(n)).second) _name.Refuse(expected);
        return static_cast<int>(n);
    }
    // Reached when no name matched. There is no value to return here, so the function relies on
    // Refuse not coming back.
    _name.Refuse(expected);
}

}  // namespace

std::vector<CloudJumper::Level> CloudJumperLevels::Read(const ContentField& _list, const Content& _content) {
    // At least two entries: one finite level and the endless one.
    const size_t count = _list.List(2, "a list of Cloud Jumper levels: finite ones, then the endless one");
    std::vector<Level> levels;
    std::set<int> rewarded;
    int shortest = kMinRows;
    for (size_t i = 0; i < count; ++i) {
        const ContentField entry = _list.At(i);
        entry.Object("a Cloud Jumper level");
        Level level;
        const ContentField infinite = entry["isInfinite"];
        // A missing field counts as false, so finite levels may leave it out.
        level.isInfinite = infinite.Present() && infinite.Bool("true for the endless level, else false");
        const bool last = i + 1 == count;
        // Only a won finite level moves the player on, so the endless level must end the list.
        if (level.isInfinite != last)
            infinite.Refuse(last ? "true (the last level is the endless one)"
                                 : "false (only the last level is endless)");
        level.rewardType = static_cast<Level::RewardsType>(
            entry["reward"].OneOf(kRewardNames, "what winning the level gives"));
        if (level.isInfinite) {
            // The endless level has no last row to win.
            if (level.rewardType != Level::RewardsType::None)
                entry["reward"].Refuse("None (the endless level cannot be won)");
        } else {
            level.layerAmount = entry["layerAmount"].Int(shortest, kMaxRows, [&] {
                return "a number of rows" + ContentField::Range(shortest, kMaxRows) +
                       (i == 0 ? " (the game shows ten rows at a time)" : " (longer than the level before)");
            });
            // Makes each finite level strictly longer: after one of 12 rows the next needs at
            // least 13.
            shortest = level.layerAmount + 1;
        }
        // The amount and the object are read only for the reward kind that uses them; otherwise
        // the level keeps its defaults.
        if (level.rewardType == Level::RewardsType::Coins)
            level.rewardAmount = entry["rewardAmount"].Int(
                1, kMaxCoins, [] { return "a number of coins" + ContentField::Range(1, kMaxCoins); });
        if (level.rewardType == Level::RewardsType::InteractableObject)
            level.interactableObjNo = PlayObjectNumber(entry["interactableObject"], _content, rewarded);
        levels.push_back(level);
    }
    return levels;
}

}  // namespace herd
