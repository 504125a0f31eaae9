/*
 * Exercises the preference store in memory, on disk and as the process-wide instance. Most tests
 * change values through one store, save, and open a second store on the same path, which plays the
 * part of a restart; whatever the second one reports must have come from the file. Other tests put
 * damaged bytes or a folder at the path and check the log, the files left behind and the values
 * still held. The kill test forks children that save without pause and inspects the file after
 * each one dies. The last test changes the environment and the global store, and so puts both
 * back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/TestStore.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PreferenceStore;
using engine::PrefType;
using testsupport::TempFolder;

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so existence has to be checked separately.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

// The stream closes on return, so the bytes are in place before a store opens the path.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

// Returns bare names, not paths, for entries directly in the folder whose name has the text
// anywhere in it. The order is whatever the file system gives.
std::vector<std::string> FilesIn(const std::string& folder, const std::string& containing) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.find(containing) != std::string::npos) names.push_back(name);
    }
    return names;
}

// Comparing with == would take -0 for 0 and would never match a NaN; comparing the bytes tells
// them apart.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// GoogleTest builds a new fixture for each test, so each gets a folder of its own. The folder must
// be declared before the path, because members are initialised in that order and the path is made
// from it.
class PreferenceStoreFile : public testing::Test {
protected:
    TempFolder _folder;
    std::string _path = _folder.File("prefs.json");
};

}  // namespace

TEST_F(PreferenceStoreFile, WritesAreReadAtOnceButReachTheFileOnlyOnSave) {
    PreferenceStore store(_path);
    store.SetInt("LEVEL_COUNT", 7);
    EXPECT_EQ(store.GetInt("LEVEL_COUNT"), 7);
    EXPECT_FALSE(fs::exists(_path));
    // A second store on the same path sees only the file, so the unsaved value is missing there.
    EXPECT_FALSE(PreferenceStore(_path).HasKey("LEVEL_COUNT"));

    ASSERT_TRUE(store.Save());
    store.SetInt("LEVEL_COUNT", 8);  // after the flush: lost on a restart
    PreferenceStore reopened(_path);
    EXPECT_EQ(reopened.GetInt("LEVEL_COUNT"), 7);
    EXPECT_TRUE(FilesIn(_folder.Path(), ".tmp").empty());
}

TEST_F(PreferenceStoreFile, EachKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
    PreferenceStore store(_path);
    store.SetInt("A", -5);
    store.SetFloat("B", 2.5f);
    store.SetString("C", "text");
    // Nothing is converted between types: the integer -5 read as a float gives the caller's 9, not
    // -5.
    EXPECT_EQ(store.GetFloat("A", 9.0f), 9.0f);
    EXPECT_EQ(store.GetString("A", "d"), "d");
    EXPECT_EQ(store.GetInt("B", 9), 9);
    EXPECT_EQ(store.GetInt("C", 9), 9);
    EXPECT_EQ(store.GetInt("MISSING", 4), 4);

    // A new value of another type replaces the old one and keeps the key's place.
    store.SetString("A", "now text");
    EXPECT_EQ(store.GetInt("A", 1), 1);
    ASSERT_TRUE(store.Save());
    PreferenceStore reopened(_path);
    std::vector<engine::PrefEntry> entries = reopened.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "A");
    EXPECT_EQ(entries[0].type, PrefType::Text);
    EXPECT_EQ(entries[1].type, PrefType::Float);
    EXPECT_EQ(entries[2].type, PrefType::Text);
    EXPECT_EQ(reopened.GetString("A"), "now text");
    EXPECT_EQ(reopened.GetFloat("B"), 2.5f);
}

TEST_F(PreferenceStoreFile, ValuesSurviveTheFileExactly) {
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::lowest(),
                            16777217.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    // The text with a nul byte needs its length, 8, spelled out; built from the literal alone it
    // would end after "nul".
    const std::string texts[] = {"",
                                 "颜色と水滴",
                                 "quote \" backslash \\ newline \n tab \t",
                                 std::string("nul\0byte", 8),
                                 "\xff\xfe not UTF-8 \xc0\x80",
                                 "\x7f\x01"};
    const int32_t ints[] = {std::numeric_limits<int32_t>::min(), -1, 0, std::numeric_limits<int32_t>::max()};
    {
        PreferenceStore store(_path);
        for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat("F" + std::to_string(i), floats[i]);
        // The text goes into the key as well, so keys must survive quotes, control characters and
        // invalid UTF-8 just as values do.
        for (size_t i = 0; i < std::size(texts); ++i) store.SetString(texts[i] + "#key", texts[i]);
        for (size_t i = 0; i < std::size(ints); ++i) store.SetInt("I" + std::to_string(i), ints[i]);
        // NaN is kept out of the table because only its being NaN is checked, not its exact bits.
        store.SetFloat("NAN", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reopened(_path);
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_TRUE(SameBits(reopened.GetFloat("F" + std::to_string(i)), floats[i])) << floats[i];
    // The default "absent" tells a lost key from a stored empty text.
    for (const std::string& text : texts) EXPECT_EQ(reopened.GetString(text + "#key", "absent"), text);
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(reopened.GetInt("I" + std::to_string(i)), ints[i]);
    EXPECT_TRUE(std::isnan(reopened.GetFloat("NAN")));
}

TEST_F(PreferenceStoreFile, EntriesKeepTheOrderKeysWereFirstSetIn) {
    PreferenceStore store(_path);
    for (const char* key : {"Z", "A", "M", "B"}) store.SetInt(key, 1);
    store.SetInt("A", 2);
    store.DeleteKey("M");
    store.DeleteKey("NOT_THERE");
    std::vector<std::string> keys;
    for (const auto& entry : store.Entries()) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Z", "A", "B"}));
    EXPECT_FALSE(store.HasKey("M"));
    // Deleting M moves B from the fourth place to the third, so any lookup by position has to
    // follow.
    EXPECT_EQ(store.GetInt("B"), 1);  // positions after a deletion still resolve

    store.DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_FALSE(store.HasKey("Z"));
}

TEST_F(PreferenceStoreFile, ADamagedFileIsKeptAsideWithAWarningAndTheStoreStartsEmpty) {
    std::string valid;
    {
        PreferenceStore store(_path);
        for (int i = 0; i < 20; ++i)
            store.SetString("KEY_" + std::to_string(i), "value " + std::to_string(i));
        ASSERT_TRUE(store.Save());
        valid = ReadFile(_path);
    }
    // Each entry breaks reading in another way: cut-off or foreign bytes, valid JSON of the wrong
    // form, or a single bad entry, which condemns the whole file. 4294967296 is 2 to the 32nd and
    // must be refused, not wrapped to 0. The 100000 nested brackets would exhaust the stack of a
    // reader that recurses without a limit.
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"empty", ""},
        {"binary noise", std::string("\x00\x9f\xff\x01garbage", 12)},
        {"another document", "{\"entries\": 5}"},
        {"integer out of range", "{\"huefallPrefs\":1,\"entries\":[{\"key\":\"A\",\"int\":4294967296}]}"},
        {"entry without a value", "{\"huefallPrefs\":1,\"entries\":[{\"key\":\"A\"}]}"},
        {"bad hex", "{\"huefallPrefs\":1,\"entries\":[{\"keyHex\":\"zz\",\"int\":1}]}"},
        {"deeply nested", std::string(100000, '[') + std::string(100000, ']')},
    };
    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        TempFolder folder;
        std::string path = folder.File("prefs.json");
        WriteFile(path, bytes);

        // The capture has to be in place before the store opens the file, or the warning would be
        // missed.
        LogCapture capture;
        PreferenceStore store(path);
        EXPECT_TRUE(store.Entries().empty());
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
        EXPECT_NE(capture.Lines()[0].text.find("damaged"), std::string::npos);

        // The damaged file is moved, not copied: its bytes turn up unchanged under the new name
        // and the original path is free again.
        std::vector<std::string> aside = FilesIn(folder.Path(), "prefs.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(folder.File(aside[0])), bytes);
        EXPECT_FALSE(fs::exists(path));

        // The game carries on: the next save writes a fresh file that reads back.
        store.SetInt("AFTER", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(path).GetInt("AFTER"), 1);
    }
}

TEST_F(PreferenceStoreFile, ASaveThatCannotBeWrittenReportsItAndLeavesNoTemporaryFile) {
    fs::create_directories(_path);  // a folder where the file should be: the rename must fail
    LogCapture capture;
    PreferenceStore store(_path);
    store.SetInt("A", 1);
    // Opening a store on a folder may log something of its own; clearing leaves just what the save
    // reports.
    capture.Clear();
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_FALSE(fs::exists(_path + ".tmp"));
    // A failed save does not cost the values held in memory.
    EXPECT_EQ(store.GetInt("A"), 1);
}

namespace {

// A generation of a large store: every value names the generation, so a file mixing two
// generations is told apart from a whole one.
constexpr int PAYLOAD_KEYS = 200;

// Neighbouring generations differ in their letter, but the letter repeats every 26: for key 0,
// generations 0 and 26 both fill with "a". The number at the end, "0" against "26", tells those
// apart.
std::string Payload(int generation, int k) {
    return std::string(300, static_cast<char>('a' + (generation + k) % 26)) + std::to_string(generation);
}

// Sets the same keys each time, so a later generation replaces the earlier one and the store does
// not grow. The 200 texts come to more than 60000 bytes, which gives a kill some time to land
// inside a save.
void WriteGeneration(PreferenceStore& store, int generation) {
    for (int k = 0; k < PAYLOAD_KEYS; ++k)
        store.SetString("PAYLOAD_" + std::to_string(k), Payload(generation, k));
    store.SetFloat("HALF", static_cast<float>(generation) * 0.5f);
    store.SetInt("GENERATION", generation);
}

// The two extra entries are HALF and GENERATION. GENERATION itself is not compared, since the
// caller has just read the number from it.
bool IsWholeGeneration(const PreferenceStore& store, int generation) {
    if (store.Entries().size() != PAYLOAD_KEYS + 2) return false;
    for (int k = 0; k < PAYLOAD_KEYS; ++k)
        if (store.GetString("PAYLOAD_" + std::to_string(k)) != Payload(generation, k)) return false;
    return store.GetFloat("HALF") == static_cast<float>(generation) * 0.5f;
}

}  // namespace

TEST_F(PreferenceStoreFile, AKillAtAnyMomentOfASaveLeavesTheOldOrTheNewContents) {
    {
        // Generation 0 is saved first, so even a child killed before its first save leaves a
        // complete file to check.
        PreferenceStore store(_path);
        WriteGeneration(store, 0);
        ASSERT_TRUE(store.Save());
    }
    // The fixed seed repeats the same delays, from 0.2 to 25 milliseconds, on each run; where in a
    // save a kill lands still depends on the machine.
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> delayMicros(200, 25000);
    int lastGeneration = 0;
    int roundsThatMovedOn = 0;
    int killsDuringAWrite = 0;  // a temporary file left behind: the kill came mid-save
    for (int round = 0; round < 100; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves new generations as fast as it can until it is killed.
            PreferenceStore store(_path);
            // The child carries on from the generation in the file, so numbers keep rising from
            // round to round and a step back can be noticed.
            int generation = store.GetInt("GENERATION");
            for (int i = 0; i < 100000; ++i) {
                WriteGeneration(store, ++generation);
                store.Save();
            }
            // Leaves without running destructors or exit handlers; otherwise the child could
            // delete the folder the parent is using or go on to run the remaining tests.
            _exit(0);
        }
        usleep(static_cast<useconds_t>(delayMicros(random)));
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing writes while the file is examined, and
        // no zombie is left behind.
        waitpid(child, &status, 0);
        if (fs::exists(_path + ".tmp")) ++killsDuringAWrite;

        LogCapture capture;
        PreferenceStore reopened(_path);
        // A torn file would make the store log a warning as it opens, so silence is part of the
        // result.
        EXPECT_TRUE(capture.Lines().empty()) << "round " << round;
        int generation = reopened.GetInt("GENERATION", -1);
        // Equal is fine, as the child may die before completing a save. A lower number would mean
        // that contents already in place were lost.
        EXPECT_GE(generation, lastGeneration) << "round " << round;
        EXPECT_TRUE(IsWholeGeneration(reopened, generation))
            << "round " << round << ", generation " << generation;
        if (generation > lastGeneration) ++roundsThatMovedOn;
        lastGeneration = generation;
    }
    // Recorded but not required, because whether a kill lands inside a write is a matter of
    // timing.
    RecordProperty("KillsDuringAWrite", killsDuringAWrite);
    EXPECT_TRUE(FilesIn(_folder.Path(), ".damaged-").empty());
    EXPECT_GT(roundsThatMovedOn, 0) << "no child got as far as one save: the kills tested nothing";
}

TEST(PreferenceStoreGlobal, TheProcessStoreIsTheInstalledOneOrTheDefaultPath) {
    TempFolder folder;
    const char* before = std::getenv("HUEFALL_STORE");
    // Copied at once, because later changes to the environment may invalidate the pointer getenv
    // returned.
    std::string saved = before ? before : "";

    setenv("HUEFALL_STORE", folder.File("chosen.json").c_str(), 1);
    EXPECT_EQ(PreferenceStore::DefaultPath(), folder.File("chosen.json"));
    // With no store installed, the next call to Prefs() has to open one at the default path.
    engine::SetPrefs(nullptr);
    EXPECT_EQ(engine::Prefs().Path(), folder.File("chosen.json"));

    // The variable is still set here, so this also shows that an installed store takes precedence
    // over it.
    engine::SetPrefs(std::make_unique<PreferenceStore>(folder.File("installed.json")));
    engine::Prefs().SetInt("A", 3);
    EXPECT_EQ(engine::Prefs().Path(), folder.File("installed.json"));
    EXPECT_EQ(engine::Prefs().GetInt("A"), 3);

    unsetenv("HUEFALL_STORE");
    engine::Device::SetPersistentDataPath(folder.File("data"));
    EXPECT_EQ(PreferenceStore::DefaultPath(), folder.File("data") + "/prefs.json");
    engine::Device::SetPersistentDataPath("");

    // Drops the global store while the folder still exists; the folder is removed when the test
    // returns. The checks above are all EXPECTs, which do not end the test, so this clean-up runs
    // even after one fails.
    engine::SetPrefs(nullptr);
    // If the variable was not set before, the unsetenv above has already restored that state.
    if (before) setenv("HUEFALL_STORE", saved.c_str(), 1);
}
