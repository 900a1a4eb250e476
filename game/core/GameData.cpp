/*
 * Reads and writes the player's progress by handing each named accessor's call to the SavedKey
 * that describes the value. The general accessors take the key as text instead; of these just
 * GetInt looks up a description, the others go straight to the store. The key lists tell callers
 * which keys are described, and Together groups several writes. The store is reached through the
 * current Runtime, so one has to exist before any value is read or written.
 */
#include "game/core/GameData.h"

#include <algorithm>
#include <array>

#include "engine/core/Runtime.h"
#include "game/core/StoredValues.h"

namespace herd {

namespace {

using S = GameData::Saved;

// The size is written out: raising it without adding a key would leave a null pointer at the end
// for users of Keys() to meet.
constexpr std::array<const SavedKey*, 15> kKeys{&S::kDeviceQuality,
                                                &S::kPlayerAge,
                                                &S::kHasPickedAge,
                                                &S::kCompleteTutorial,
                                                &S::kCoins,
                                                &S::kVibrationsAllowed,
                                                &S::kBreedingMachineUnlocked,
                                                &S::kBreedingPairNo,
                                                &S::kMusicMuted,
                                                &S::kSFXMuted,
                                                &S::kTutorialStep,
                                                &S::kHasSetAge,
                                                &S::kHasPickedConsent,
                                                &S::kHasPickedConsentManually,
                                                &S::kPersonalisedAdsAllowed};
// Kept apart because a suffix can fit another key too: "BreedingMachineUnlocked" ends in
// "Unlocked" but has a description of its own above.
constexpr std::array<const SavedKey*, 2> kNamedKeys{&S::kObjectUnlocked, &S::kObjectUnpacked};

// Looked up on each call, so no reference to a store is held beyond its Runtime.
hk::PreferenceStore& Store() { return hk::Runtime::Current().Platform().Store(); }

}  // namespace

std::span<const SavedKey* const> GameData::Keys() { return kKeys; }
std::span<const SavedKey* const> GameData::NamedKeys() { return kNamedKeys; }

// With a range of 0 to 8, a stored 12 comes back as 8 and is logged. The stored value is not
// corrected here, so the next check of it warns again. std::clamp requires that _min is not above
// _max.
int GameData::InRange(const std::string& _key, int _value, int _min, int _max) {
    const int clamped = std::clamp(_value, _min, _max);
    if (clamped != _value)
        hk::Runtime::Current().GetLog().Warning(kOutOfRangeWarning + _key + " = " + std::to_string(_value) +
                                                ", read as " + std::to_string(clamped));
    return clamped;
}

// The caller has to keep the result in a variable; a discarded group ends with its own statement,
// and later writes are not part of it.
hk::PreferenceStore::Group GameData::Together() { return hk::PreferenceStore::Group(Store()); }

void GameData::SetDeviceQuality(int _quality) { S::kDeviceQuality.Write(_quality); }

int GameData::PlayerAge() { return S::kPlayerAge.Stored(); }
void GameData::SetPlayerAge(int _age) { S::kPlayerAge.Write(_age); }
bool GameData::HasPickedAge() { return S::kHasPickedAge.IsSet(); }
void GameData::SetHasPickedAge(bool _picked) { S::kHasPickedAge.Set(_picked); }
bool GameData::CompleteTutorial() { return S::kCompleteTutorial.IsSet(); }
void GameData::SetCompleteTutorial(bool _complete) { S::kCompleteTutorial.Set(_complete); }
int GameData::Coins() { return S::kCoins.Read(); }
void GameData::SetCoins(int _coins) { S::kCoins.Write(_coins); }
bool GameData::VibrationsAllowed() { return S::kVibrationsAllowed.IsSet(); }
void GameData::SetVibrationsAllowed(bool _allowed) { S::kVibrationsAllowed.Set(_allowed); }

std::string GameData::InteractableObjectUnlockedKey(const std::string& _objName) {
    return S::kObjectUnlocked.Key(_objName);
}
bool GameData::GetInteractableObjectUnlocked(const std::string& _objName) {
    // One description serves all play objects, so the full key has to be passed along with it.
    return S::kObjectUnlocked.IsSet(InteractableObjectUnlockedKey(_objName));
}
void GameData::SetInteractableObjectUnlocked(const std::string& _objName, bool _value) {
    S::kObjectUnlocked.Set(InteractableObjectUnlockedKey(_objName), _value);
}

std::string GameData::UnpackedKey(const std::string& _objName) { return S::kObjectUnpacked.Key(_objName); }

bool GameData::BreedingMachineUnlocked() { return S::kBreedingMachineUnlocked.IsSet(); }
void GameData::SetBreedingMachineUnlocked(bool _unlocked) { S::kBreedingMachineUnlocked.Set(_unlocked); }
int GameData::BreedingPairNo() { return S::kBreedingPairNo.Stored(); }
void GameData::SetBreedingPairNo(int _pairNo) { S::kBreedingPairNo.Write(_pairNo); }

bool GameData::MusicMuted() { return S::kMusicMuted.IsSet(); }
void GameData::SetMusicMuted(bool _muted) { S::kMusicMuted.Set(_muted); }
bool GameData::SFXMuted() { return S::kSFXMuted.IsSet(); }
void GameData::SetSFXMuted(bool _muted) { S::kSFXMuted.Set(_muted); }

int GameData::TutorialStep() { return S::kTutorialStep.Read(); }
void GameData::SetTutorialStep(int _step) { S::kTutorialStep.Write(_step); }
void GameData::SetHasSetAge() { S::kHasSetAge.Set(true); }
bool GameData::HasPickedConsent() { return S::kHasPickedConsent.Read() > 0; }
void GameData::SetHasPickedConsent(bool _picked) { S::kHasPickedConsent.Set(_picked); }
bool GameData::HasPickedConsentManually() { return S::kHasPickedConsentManually.Read() > 0; }
void GameData::SetHasPickedConsentManually(bool _picked) { S::kHasPickedConsentManually.Set(_picked); }
bool GameData::PersonalisedAdsAllowed() { return S::kPersonalisedAdsAllowed.Read() > 0; }
void GameData::SetPersonalisedAdsAllowed(bool _allowed) { S::kPersonalisedAdsAllowed.Set(_allowed); }

// A described key is read as its description says (a number pulled into its range); any other as stored.
int GameData::GetInt(const std::string& _val) {
    const SavedKey* described = StoredValues::Describe(_val);
    // Flags and positions have descriptions too, but only numbers are read through theirs. A null
    // description, for an unknown key, also ends in the plain read.
    return described && described->type == SavedKey::Type::Number ? described->Read(_val)
                                                                  : Store().GetInt(_val);
}
// Checks no range: a number outside it is stored as it is and pulled in when GetInt reads it
// through a description.
void GameData::SetInt(const std::string& _val, int _num) { Store().SetInt(_val, _num); }
bool GameData::GetBool(const std::string& _val) { return GetBool(_val, 0); }
// Only a 1 counts as true, whether stored or taken from _default; a stored 2 reads as false.
bool GameData::GetBool(const std::string& _val, int _default) { return Store().GetInt(_val, _default) == 1; }
void GameData::SetBool(const std::string& _val, bool _flag) { Store().SetInt(_val, _flag ? 1 : 0); }
// Tells a missing key from a stored 0, which a read cannot do when 0 is also the default.
bool GameData::HasKey(const std::string& _val) { return Store().HasKey(_val); }

}  // namespace herd
