// The player's saved progress, as typed accessors over the preference store, each through its key's one
// description (SavedKey). Nothing is cached: every read goes to the store and every write is stored at
// once, so progress survives the app being killed. Each minigame's accessors are defined in its folder.
#pragma once

#include <span>
#include <string>

#include "engine/store/PreferenceStore.h"
#include "game/core/SavedKey.h"

namespace herd {

class GameData {
public:
    static constexpr const char* kDeviceQualityKey = "DeviceQuality";
    static constexpr const char* kPlayerAgeKey = "PlayerAge";
    static constexpr const char* kHasPickedAgeKey = "hasPickedAge";
    static constexpr const char* kCompleteTutorialKey = "CompleteTutorial";
    static constexpr const char* kCoinsKey = "Coins";
    static constexpr const char* kVibrationsAllowedKey = "VibrationsAllowed";
    static constexpr const char* kUnlockedSuffix = "Unlocked";
    static constexpr const char* kUnpackedSuffix = "Unpacked";
    static constexpr const char* kBreedingMachineUnlockedKey = "BreedingMachineUnlocked";
    static constexpr const char* kBreedingPairNoKey = "BreedingPairNo";
    static constexpr const char* kCloudJumperUnlockedKey = "CloudJumperUnlocked";
    static constexpr const char* kCloudJumperLevelKey = "CloudJumperLevel";
    static constexpr const char* kCloudJumperHighScoreKey = "CloudJumperHighScore";
    static constexpr const char* kCloudJumperGentleKey = "CloudJumperGentle";
    static constexpr const char* kDanceBattleUnlockedKey = "DanceBattleUnlocked";
    static constexpr const char* kDanceBattleLevelsCompleteKey = "DanceBattleLevelsComplete";
    static constexpr const char* kDanceBattleStarsPrefix = "DanceBattle";
    static constexpr const char* kDanceBattleStarsSuffix = "Stars";
    static constexpr const char* kMusicMutedKey = "MusicMuted";
    static constexpr const char* kSFXMutedKey = "SFXMuted";
    static constexpr const char* kTutorialStepKey = "TutorialStep";
    static constexpr const char* kHasSetAgeKey = "HasSetAge";
    static constexpr const char* kHasPickedConsentKey = "hasPickedConsent";
    static constexpr const char* kHasPickedConsentManuallyKey = "hasPickedConsentManually";
    static constexpr const char* kPersonalisedAdsAllowedKey = "personalisedAdsAllowed";
    // The tour's steps run from 0 to this.
    static constexpr int kLastTutorialStep = 8;

    // A stored value outside what the game writes (a damaged or edited save) is read as the nearest value
    // in range, with this and "<key> = <stored>, read as <value>" in the log.
    static constexpr const char* kOutOfRangeWarning = "Saved value out of range: ";
    static constexpr int kMaxDanceBattleStars = 3;
    // Far beyond any list of Cloud Jumper levels, and room to count on without overflowing.
    static constexpr int kMaxCloudJumperLevel = 9999;

    static int TutorialStep();
    static void SetTutorialStep(int _step);
    static void SetHasSetAge();
    // The consent form's answers.
    static bool HasPickedConsent();
    static void SetHasPickedConsent(bool _picked);
    static bool HasPickedConsentManually();
    static void SetHasPickedConsentManually(bool _picked);
    static bool PersonalisedAdsAllowed();
    static void SetPersonalisedAdsAllowed(bool _allowed);

    // The game's own keys ({key, type, default, range}); the creatures' are in CreatureData, each
    // minigame's in its module.
    struct Saved {
        static constexpr SavedKey kDeviceQuality = SavedKey::Number(kDeviceQualityKey, 0, 1);
        static constexpr SavedKey kPlayerAge = SavedKey::Number(kPlayerAgeKey, 0, SavedKey::kMaxInt);
        static constexpr SavedKey kHasPickedAge = SavedKey::Flag(kHasPickedAgeKey);
        static constexpr SavedKey kCompleteTutorial = SavedKey::Flag(kCompleteTutorialKey);
        static constexpr SavedKey kCoins = SavedKey::Number(kCoinsKey, 0, SavedKey::kMaxInt);
        static constexpr SavedKey kVibrationsAllowed = SavedKey::Flag(kVibrationsAllowedKey);
        static constexpr SavedKey kBreedingMachineUnlocked = SavedKey::Flag(kBreedingMachineUnlockedKey);
        static constexpr SavedKey kBreedingPairNo =
            SavedKey::Number(kBreedingPairNoKey, 0, SavedKey::kMaxInt);
        static constexpr SavedKey kMusicMuted = SavedKey::Flag(kMusicMutedKey);
        static constexpr SavedKey kSFXMuted = SavedKey::Flag(kSFXMutedKey);
        static constexpr SavedKey kTutorialStep = SavedKey::Number(kTutorialStepKey, 0, kLastTutorialStep);
        static constexpr SavedKey kHasSetAge = SavedKey::Flag(kHasSetAgeKey);
        static constexpr SavedKey kHasPickedConsent = SavedKey::Flag(kHasPickedConsentKey);
        static constexpr SavedKey kHasPickedConsentManually = SavedKey::Flag(kHasPickedConsentManuallyKey);
        static constexpr SavedKey kPersonalisedAdsAllowed = SavedKey::Flag(kPersonalisedAdsAllowedKey);
        // A play object's, by its scene-object name.
        static constexpr SavedKey kObjectUnlocked{
            "", SavedKey::Type::Flag, 0, 0, 1, SavedKey::Shape::Named, kUnlockedSuffix};
        static constexpr SavedKey kObjectUnpacked{
            "", SavedKey::Type::Flag, 0, 0, 1, SavedKey::Shape::Named, kUnpackedSuffix};
    };
    // Every key above but the named families, which match what no other key does.
    static std::span<const SavedKey* const> Keys();
    static std::span<const SavedKey* const> NamedKeys();

    GameData() = delete;

    // _value read from _key, pulled into [_min, _max] with a warning when it is outside.
    static int InRange(const std::string& _key, int _value, int _min, int _max);

    // Holds the writes made while it lives and stores them in one transaction, so changes that belong
    // together land together or not at all: `const auto together = GameData::Together();`.
    static hk::PreferenceStore::Group Together();

    // 0 on devices with plenty of memory, 1 on small ones; kept for information, never read back.
    static void SetDeviceQuality(int _quality);

    static int PlayerAge();
    static void SetPlayerAge(int _age);
    static bool HasPickedAge();
    static void SetHasPickedAge(bool _picked);
    static bool CompleteTutorial();
    static void SetCompleteTutorial(bool _complete);
    // Never negative.
    static int Coins();
    static void SetCoins(int _coins);
    static bool VibrationsAllowed();
    static void SetVibrationsAllowed(bool _allowed);

    // Play objects are saved under their scene-object name: "Bath" is kept as "BathUnlocked".
    static std::string InteractableObjectUnlockedKey(const std::string& _objName);
    static bool GetInteractableObjectUnlocked(const std::string& _objName);
    static void SetInteractableObjectUnlocked(const std::string& _objName, bool _value);

    // A gift box opened for good is saved under its object's name: "Bath" is kept as "BathUnpacked".
    static std::string UnpackedKey(const std::string& _objName);

    static bool BreedingMachineUnlocked();
    static void SetBreedingMachineUnlocked(bool _unlocked);
    static int BreedingPairNo();
    static void SetBreedingPairNo(int _pairNo);

    static bool CloudJumperUnlocked();
    static void SetCloudJumperUnlocked(bool _unlocked);
    static int CloudJumperLevel();
    static void SetCloudJumperLevel(int _level);
    static int CloudJumperHighScore();
    static void SetCloudJumperHighScore(int _score);
    // Whether Cloud Jumper plays gently: as a grown-up set it, else on for a player under seven.
    static bool CloudJumperGentle();
    static void SetCloudJumperGentle(bool _gentle);

    static bool DanceBattleUnlocked();
    static void SetDanceBattleUnlocked(bool _unlocked);
    static int DanceBattleLevelsComplete();
    static void SetDanceBattleLevelsComplete(int _levels);
    // Level 3's stars live under "DanceBattle3Stars".
    static std::string DanceBattleLevelStarsKey(int _level);
    static int GetDanceBattleLevelStars(int _level);
    static void SetDanceBattleLevelStars(int _level, int _value);

    static bool MusicMuted();
    static void SetMusicMuted(bool _muted);
    static bool SFXMuted();
    static void SetSFXMuted(bool _muted);

    // For keys without a property of their own; a described number reads pulled into its range.
    static int GetInt(const std::string& _val);
    static void SetInt(const std::string& _val, int _num);
    static bool GetBool(const std::string& _val);
    // _default is the stored integer assumed for a missing key, so GetBool(key, 1) reads a missing key as
    // true.
    static bool GetBool(const std::string& _val, int _default);
    static void SetBool(const std::string& _val, bool _flag);
    static bool HasKey(const std::string& _val);
};

}  // namespace herd
