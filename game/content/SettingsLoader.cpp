/*
 * Turns the JSON text of the settings into a filled Settings or one error message. LoadFile reads
 * the file and hands its text to Parse, which builds the document and lets Read walk it through a
 * JsonCursor. The small readers check length and characters and refuse through Fail, whose
 * exception ends the walk at the first bad field; Parse turns it into the message, so no
 * half-filled Settings comes out.
 */
#include "game/content/SettingsLoader.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/anim/JsonCursor.h"
#include "engine/core/TextInput.h"

namespace herd {

namespace {

using hk::JsonCursor;

// Web pages are only ever opened over https: a file, a script or a program named here would be handed
// to the system as it stands.
constexpr std::string_view kSecureScheme = "https://";
// Also the limit in FilePath. The number is written out again in the messages of both readers, so
// they change together.
constexpr size_t kMaxAddress = 2048;
constexpr size_t kMaxId = 200;

// Accepts the bytes 0x21 to 0x7e. The cast makes the comparison the same whether char is signed or
// not: the UTF-8 byte 0xC3 counts as 195 and is refused as too high.
bool Printable(const std::string& _text) {
    for (const char c : _text)
        if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7f) return false;
    return true;
}

std::string Address(const JsonCursor& _field) {
    constexpr std::string_view kExpected =
        "a web address starting with https:// and a host, without spaces, at most 2048 characters";
    if (!_field.Exists()) _field.Fail(kExpected);
    const std::string text = _field.Text();
    if (!text.starts_with(kSecureScheme) || text.size() <= kSecureScheme.size() ||
        text.size() > kMaxAddress || text[kSecureScheme.size()] == '/' || !Printable(text))
        _field.Fail(kExpected);
    return text;
}

std::string Id(const JsonCursor& _field) {
    constexpr std::string_view kExpected =
        "an id of printable characters without spaces, at most 200 of them";
    if (!_field.Exists()) _field.Fail(kExpected);
    const std::string text = _field.Text();
    if (text.size() > kMaxId || !Printable(text)) _field.Fail(kExpected);
    return text;
}

// A path to a file: printable, no longer than an address.
std::string FilePath(const JsonCursor& _field) {
    constexpr std::string_view kExpected = "a file path of printable characters, at most 2048 of them";
    const std::string text = _field.Text();
    if (text.size() > kMaxAddress) _field.Fail(kExpected);
    // Unlike in Printable, a space passes here.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) >= 0x7f)
            _field.Fail(kExpected);
    return text;
}

int Milliseconds(const JsonCursor& _parent, std::string_view _key, int _fallback) {
    constexpr double kMin = 100.0, kMax = 60000.0;
    const JsonCursor field = _parent.Member(_key);
    if (!field.Exists()) return _fallback;
    // The cast drops a fraction: 250.9 becomes 250.
    return static_cast<int>(field.Number(kMin, kMax));
}

Settings Read(const JsonCursor& _root) {
    _root.Object({"webPages", "adverts", "consent", "parentalGate"});
    Settings s;
    const JsonCursor pages = _root.Member("webPages");
    pages.Object({"termsOfService", "privacyPolicy"});
    s.termsOfServiceUrl = Address(pages.Member("termsOfService"));
    s.privacyPolicyUrl = Address(pages.Member("privacyPolicy"));

    const JsonCursor adverts = _root.Member("adverts");
    adverts.Object({"applicationId", "rewardedAdUnit", "interstitialAdUnit", "testDevice", "managerObject"});
    s.advertApplicationId = Id(adverts.Member("applicationId"));
    s.rewardedAdUnitId = Id(adverts.Member("rewardedAdUnit"));
    s.interstitialAdUnitId = Id(adverts.Member("interstitialAdUnit"));
    s.testDeviceId = Id(adverts.Member("testDevice"));
    // Optional, although the list above names it: being listed does not make a key required. Left
    // out, the field keeps the value Settings starts with.
    if (adverts.Member("managerObject").Exists()) s.adManagerObjectName = Id(adverts.Member("managerObject"));

    const JsonCursor consent = _root.Member("consent");
    consent.Object({"configUrl", "caFile", "connectTimeoutMs", "timeoutMs"});
    s.consentConfigUrl = Address(consent.Member("configUrl"));
    // With an error_code, is_regular_file answers false on failure instead of throwing a
    // filesystem_error, which Parse does not catch. A relative path is looked up from the working
    // directory.
    if (const JsonCursor caFile = consent.Member("caFile"); caFile.Exists()) {
        s.consentCaFile = FilePath(caFile);
        // Found missing only at the first lookup, it would pass for a network that is down.
        if (std::error_code ec; !std::filesystem::is_regular_file(s.consentCaFile, ec))
            caFile.Fail("the path of a certificate file that exists");
    }
    // The field's own initial value is the fallback, so the defaults stay in Settings.
    s.consentConnectTimeoutMs = Milliseconds(consent, "connectTimeoutMs", s.consentConnectTimeoutMs);
    s.consentTimeoutMs = Milliseconds(consent, "timeoutMs", s.consentTimeoutMs);

    if (const JsonCursor gate = _root.Member("parentalGate"); gate.Exists()) {
        gate.Object({"enabled"});
        s.parentalGate = gate.Member("enabled").Bool();
    }
    return s;
}

}  // namespace

SettingsLoader::Result SettingsLoader::LoadFile(const std::filesystem::path& _path) {
    std::string text, error;
    if (!hk::ReadTextFile(_path, text, error))
        return {std::nullopt, _path.string() + ": cannot be read: " + error};
    return Parse(text, _path.string());
}

SettingsLoader::Result SettingsLoader::Parse(std::string_view _text, const std::string& _fileName) {
    nlohmann::json doc;
    // A key written twice would otherwise be read as the second one without a word.
    if (std::string error; !hk::ParseJson(_text, doc, error, {.refuseRepeatedKeys = true}))
        return {std::nullopt, _fileName + ": " + error};
    // The cursor points to doc, which must therefore live until Read returns.
    try {
        return {Read(JsonCursor(&doc, "")), {}};
    } catch (const JsonCursor::Error& e) {
        return {std::nullopt, _fileName + ": " + e.what()};
    }
}

}  // namespace herd
