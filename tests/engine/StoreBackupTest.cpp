/*
 * Checks the text forms of a preference store: a readable dump, a JSON export, and the import that
 * reads the export back. Progress goes from a MemoryStore through the JSON into a SqliteStore and
 * must come out with the same keys, values and types. Import merges key by key, but only when the
 * whole backup is well formed; otherwise it returns false, explains why in the error string and
 * leaves the store as it was.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/store/DataFolder.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreBackup.h"
#include "tests/support/StorePrinting.h"
#include "tests/support/TempFolder.h"

namespace hk {
namespace {

using Entries = std::vector<PreferenceStore::Entry>;

// Progress as a family might have it, with the values that are easy to get wrong on the way through text.
const Entries kProgress = {
    {"Coins", 1234},
    {"CompleteTutorial", 1},
    {"Debt", INT_MIN},
    {"Empty", std::string()},
    {"Five", std::string("5")},
    {"HighScore", INT_MAX},
    {"creature0pos", std::string("-732,0")},
    {"name", std::string("Ünïcorn \"Sparkle\"\\\nsecond line")},
};

TEST(StoreBackup, DumpListsEveryKeySortedOneLineEachAndTellsIntegersFromTexts) {
    MemoryStore store;
    // Keys go in out of order so that the sorting shows. Capitals sort before small letters, which
    // puts "Five" ahead of "creature0pos".
    store.SetString("creature0pos", "-732,0");
    store.SetInt("Coins", 30);
    store.SetString("Five", "5");
    store.SetInt("Debt", -4);
    store.SetString("two\nlines", "a\nb");
    // Quotes mark a text, so "5" cannot be taken for the integer 5, and line breaks are escaped in
    // keys as well as values to keep one entry to a line.
    EXPECT_EQ(DumpStore(store),
              "Coins=30\n"
              "Debt=-4\n"
              "Five=\"5\"\n"
              "creature0pos=\"-732,0\"\n"
              "two\\nlines=\"a\\nb\"\n");
    EXPECT_EQ(DumpStore(*std::make_unique<MemoryStore>()), "");
}

TEST(StoreBackup, ExportThenImportIntoAnEmptyStoreGivesTheSameProgressWithItsTypes) {
    MemoryStore source;
    source.SetMany(kProgress);
    const std::string backup = ExportStore(source);

    const auto json = nlohmann::json::parse(backup);
    EXPECT_EQ(json[kBackupFormatMember], kBackupFormat);
    EXPECT_EQ(json[kBackupVersionMember], kBackupVersion);
    // The JSON type carries the stored type: an integer is written as a number, while the text "5"
    // stays a string.
    EXPECT_TRUE(json[kBackupValuesMember]["Coins"].is_number_integer());
    EXPECT_TRUE(json[kBackupValuesMember]["Five"].is_string());

    test::TempFolder folder;
    Log log;
    auto target = SqliteStore::Open(StoreFile(folder.Path()), log);
    // Open can hand back null, and the lines below dereference the result, so the test has to stop
    // here.
    ASSERT_NE(target, nullptr);
    std::string error;
    ASSERT_TRUE(ImportStore(*target, backup, error)) << error;
    EXPECT_EQ(error, "");
    // Compares order as well as content: kProgress is listed in the sorted order that All returns,
    // so a key added there must go in its sorted place.
    EXPECT_EQ(target->All(), kProgress);
    EXPECT_EQ(ExportStore(*target), backup) << "a second round trip changes nothing";
}

TEST(StoreBackup, ImportOverwritesTheKeysItBringsAndLeavesTheOthers) {
    MemoryStore store;
    store.SetInt("Coins", 5);
    // Kind starts as an integer and the import brings a text, so the old type has to give way
    // along with the old value.
    store.SetInt("Kind", 1);
    store.SetString("Keep", "me");
    std::string error;
    ASSERT_TRUE(ImportStore(store, R"({"format": "herdkeeper-progress", "version": 1,
                                       "values": {"Coins": 80, "Kind": "now a text", "New": -3}})",
                            error))
        << error;
    EXPECT_EQ(
        store.All(),
        (Entries{
            {"Coins", 80}, {"Keep", std::string("me")}, {"Kind", std::string("now a text")}, {"New", -3}}));
    // A backup without values is still well formed; it imports successfully and removes nothing,
    // so the four keys remain.
    ASSERT_TRUE(ImportStore(store, R"({"format":"herdkeeper-progress","version":1,"values":{}})", error));
    EXPECT_EQ(store.All().size(), 4u);
}

TEST(StoreBackup, AnImportThatIsNotAWellFormedBackupIsRefusedAndChangesNothing) {
    // The text is spliced in unescaped after "values", so a case can close that object early and
    // add outer members of its own, as the "extra" and second "format" cases do.
    const auto wrap = [](const std::string& _values) {
        return R"({"format": "herdkeeper-progress", "version": 1, "values": )" + _values + "}";
    };
    struct Case {
        std::string json;
        // A fragment that the error must contain. A case that checks two parts of one message is
        // listed twice with the same JSON.
        std::string errorPart;
    };
    std::string manyZeros;
    // With the 0 already in the array this makes 1000001 elements. The outer object, format,
    // version, the values object and the array take the first five places in the count, so element
    // [i] is value i + 6 and [999995] is number 1000001, the first past the limit.
    for (int i = 0; i < 1'000'000; ++i) manyZeros += ",0";
    // Many cases put a valid "Coins": 99 before the faulty part: an import that wrote entries as
    // it read them would replace the stored 1234 and be caught. Whole numbers spelled 2.0 or 1e3
    // are refused like 1.5, and 2147483648 and -2147483649 lie just one step outside the 32-bit
    // range.
    const std::vector<Case> cases = {
        {"", "not valid JSON"},
        {"{\"format\": ", "not valid JSON"},
        {wrap(R"({"Coins": 1})") + " trailing", "not valid JSON"},
        {wrap(R"({"Coins": 1, /* note */ "Kind": 2})"), "not valid JSON"},
        {wrap("{\"name\": \"\xff\xfe\"}"), "not valid JSON"},
        {wrap("{\"name\": \"\xff\xfe\"}"), "last read: '\"\\xff'"},  // raw bytes come back escaped
        {R"([{"Coins": 1}])", "a backup is a JSON object"},
        {R"("herdkeeper-progress")", "a backup is a JSON object"},
        {R"({"version": 1, "values": {"Coins": 1}})", "not a progress backup"},
        {R"({"format": "other-game", "version": 1, "values": {"Coins": 1}})", "not a progress backup"},
        {R"({"format": "herdkeeper-progress", "values": {"Coins": 1}})", "version missing"},
        {R"({"format": "herdkeeper-progress", "version": 2, "values": {"Coins": 1}})",
         "version 2 is not supported"},
        {R"({"format": "herdkeeper-progress", "version": "1", "values": {"Coins": 1}})", "is not supported"},
        {R"({"format": "herdkeeper-progress", "version": 1.0, "values": {"Coins": 1}})", "is not supported"},
        {R"({"format": "herdkeeper-progress", "version": 1})", "\"values\" should be an object"},
        {wrap(R"([["Coins", 1]])"), "\"values\" should be an object"},
        {wrap(R"({"Coins": 1}, "extra": true)"), "unexpected member \"extra\""},
        {wrap(R"({"Coins": 1}, "format": "herdkeeper-progress")"),
         "the key \"format\" appears more than once"},
        {wrap(R"({"Coins": 99, "": 1})"), "a key in \"values\" is empty"},
        {wrap(R"({"Coins": 99, "Kind": 2, "Coins": 3})"), "the key \"Coins\" appears more than once"},
        {wrap(R"({"Coins": 99, "Kind": 1.5})"), "\"Kind\" is neither a 32-bit integer nor a text: 1.5"},
        {wrap(R"({"Coins": 99, "Kind": 2.0})"), "neither a 32-bit integer nor a text"},
        {wrap(R"({"Coins": 99, "Kind": 1e3})"), "neither a 32-bit integer nor a text"},
        {wrap(R"({"Coins": 2147483648})"), "neither a 32-bit integer nor a text: 2147483648"},
        {wrap(R"({"Coins": -2147483649})"), "neither a 32-bit integer nor a text"},
        {wrap(R"({"Coins": 99999999999999999999999})"), "neither a 32-bit integer nor a text"},
        {wrap(R"({"Coins": 99, "Kind": true})"), "neither a 32-bit integer nor a text: true"},
        {wrap(R"({"Coins": 99, "Kind": null})"), "nor a text: null"},
        {wrap(R"({"Coins": 99, "Kind": [1]})"), "nor a text: an array"},
        {wrap(R"({"Coins": 99, "Kind": {"value": 1}})"), "nor a text: an object"},
        // What the reader would build is counted as it reads: a backup can neither nest nor grow without end.
        {wrap(R"({"Kind": )" + std::string(100, '[')), "values.Kind[0][0]"},
        {wrap(R"({"Kind": )" + std::string(100, '[')), "nested deeper than 64 levels"},
        {wrap(R"({"Kind": [0)" + manyZeros + "]}"), "values.Kind[999995]: more than 1000000 values"},
    };
    test::TempFolder folder;
    Log log;
    auto store = SqliteStore::Open(StoreFile(folder.Path()), log);
    ASSERT_NE(store, nullptr);
    // One filled store serves the whole list, so a refused import has existing progress to spoil,
    // and a change would show in the very case that made it.
    store->SetMany(kProgress);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Fresh for each case, so a message left by the previous one cannot satisfy the search
        // below.
        std::string error;
        EXPECT_FALSE(ImportStore(*store, c.json, error));
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        EXPECT_EQ(store->All(), kProgress);
    }
    // Refusals are told through the error string alone; the store's log stays empty.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace hk
