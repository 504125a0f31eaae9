/*
 * Runs the static accessors of UserData against a store made for the test, and checks their keys,
 * defaults, flushes and announcements. Direct values go to the store as they are set, and some
 * setters also flush it. Play count, mute, button time, high score and glass are cached in static
 * state instead, and reach the store through UserData::Save(). Restart() shows which values
 * survived. As static state outlives a test object, it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/PlayerPrefsUtility.h"
#include "data/UserData.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/TestStore.h"
#include "tests/game/data/MonoFixtures.h"
#include "tests/game/data/TimeZoneForTest.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

namespace {

// A fresh install: an empty store of its own and the static state of a new process. Restart()
// is the process being killed and started again: unflushed writes and the caches are gone.
class UserDataTest : public testing::Test {
protected:
    // The fixture's members are built before this runs, so the reset takes place with the test's
    // own store and zone already there.
    void SetUp() override { UserData::ResetForTests(); }
    // Also drops event listeners. Some tests add lambdas that refer to their local variables, and
    // a later test raising the event would call them after those are gone.
    void TearDown() override { UserData::ResetForTests(); }

    void Restart() {
        // The store comes first, so that caches emptied by the reset can fill only from what was
        // flushed.
        _store.Reopen();
        UserData::ResetForTests();
    }

    // Local times are expected as fixed clock readings below, so the machine's own zone must not
    // matter.
    testsupport::TimeZoneForTest _zone{"JST-9"};
    testsupport::ScopedTestStore _store;
};

// Searches the lists only. An unknown name gives an empty text.
std::string MonoBase64(const std::string& name) {
    for (const auto& c : monofixtures::Load().lists)
        if (c.name == name) return c.base64;
    return "";
}

// The date must be a real one, as the optional is dereferenced directly.
int64_t PackedUtc(int year, int month, int day, int hour) {
    return DateTime::FromCivil(year, month, day, hour, 0, 0, DateTimeKind::Utc)->ToBinary();
}

}  // namespace

TEST_F(UserDataTest, AFreshInstallReadsTheDefaultsAndWritesNothing) {
    struct Case {
        const char* name;
        // One return type lets flags, counts and times share the table; false and true arrive as 0
        // and 1.
        std::function<int64_t()> read;
        int64_t expected;
    };
    const Case cases[] = {
        {"LevelCount", [] { return UserData::LevelCount(); }, 1},
        {"LevelCount1", [] { return UserData::LevelCount1(); }, 0},
        {"LevelCount2", [] { return UserData::LevelCount2(); }, 1},
        {"LevelCount3", [] { return UserData::LevelCount3(); }, 1},
        {"LevelCount4", [] { return UserData::LevelCount4(); }, 1},
        {"CurrentLevel", [] { return UserData::CurrentLevel(); }, 0},
        {"Level", [] { return UserData::Level(); }, 0},
        {"Line", [] { return UserData::Line(); }, 0},
        {"LastMode", [] { return UserData::LastMode(); }, 1},
        {"GetSelectedSkin", [] { return UserData::GetSelectedSkin(); }, 1},
        {"GetSkinStatus(1)", [] { return UserData::GetSkinStatus(1); }, 1},
        {"GetSkinStatus(2)", [] { return UserData::GetSkinStatus(2); }, 0},
        {"GetTotalGem", [] { return UserData::GetTotalGem(); }, 0},
        {"GetUnlockAllSkin", [] { return UserData::GetUnlockAllSkin(); }, 1},
        {"GetLevelByMode(2)", [] { return UserData::GetLevelByMode(2); }, 0},
        {"GetLevelModeStatus(1, 3)", [] { return UserData::GetLevelModeStatus(1, 3); }, 0},
        {"GetCollectionStatus(4)", [] { return UserData::GetCollectionStatus(4); }, 0},
        {"PlayCount", [] { return UserData::PlayCount(); }, 0},
        {"HighScore", [] { return UserData::HighScore(); }, 0},
        {"Glass", [] { return UserData::Glass(); }, 0},
        {"IsMute", [] { return UserData::IsMute(); }, false},
        {"IsTutorial", [] { return UserData::IsTutorial(); }, true},
        {"IsFadeIn", [] { return UserData::IsFadeIn(); }, false},
        {"IsFirstTime", [] { return UserData::IsFirstTime(); }, true},
        {"CollectionReady", [] { return UserData::CollectionReady(); }, false},
        {"NewStage", [] { return UserData::NewStage(); }, true},
        {"IsVibrate", [] { return UserData::IsVibrate(); }, true},
        {"CanSendFacebookEvent", [] { return UserData::CanSendFacebookEvent(); }, true},
        {"RandomLevel size", [] { return UserData::RandomLevel().Count(); }, 0},
        {"RandomLevelBK size", [] { return UserData::RandomLevelBK().Count(); }, 0},
        {"InteruptionTime", [] { return UserData::InteruptionTime(); }, UserData::INTERUPTION_TIME_NONE},
    };
    // Also serves the check at the end: these reads go through the getters on an empty store, so a
    // getter that stored its default would leave a key behind.
    for (const Case& c : cases) EXPECT_EQ(c.read(), c.expected) << c.name;

    DateTime::Civil pushed = UserData::TimeOfPushedHouseAdButton().ToCivil();
    // The kind is checked apart from the clock reading, since ToCivil() fields alone would look
    // the same for a UTC time.
    EXPECT_EQ(UserData::TimeOfPushedHouseAdButton().Kind(), DateTimeKind::Local);
    EXPECT_EQ((std::vector<int>{pushed.year, pushed.month, pushed.day, pushed.hour, pushed.minute}),
              (std::vector<int>{2000, 1, 1, 16, 32}));
    EXPECT_TRUE(Prefs().Entries().empty()) << "reading must not create keys";
}

TEST_F(UserDataTest, VibrationIsOffByDefaultOnlyOnAnIPad) {
    engine::Device::SetModel("iPad8,1");
    EXPECT_FALSE(UserData::IsVibrate());
    // Once a choice is stored it wins over the default that follows from the model.
    UserData::SetIsVibrate(true);
    EXPECT_TRUE(UserData::IsVibrate());
    // The model is set through a static call and is not part of the fixture, so it is put back by
    // hand for the tests that follow.
    engine::Device::SetModel("Desktop");
}

TEST_F(UserDataTest, SkinCostsStartPerSkinAndFallOneAtATimeWithoutFloor) {
    // Skin and starting cost: 19 and 23 cost 3, then 20, 21, 24 and 25 cost 2, and the remaining
    // ones listed cost 1.
    const std::pair<int, int> initial[] = {{19, 3}, {23, 3}, {20, 2}, {21, 2}, {24, 2},
                                           {25, 2}, {1, 1},  {18, 1}, {22, 1}, {27, 1}};
    for (const auto& [skin, cost] : initial) EXPECT_EQ(UserData::GetSkinCost(skin), cost) << skin;
    UserData::UpdateSkinCost(23);
    EXPECT_EQ(UserData::GetSkinCost(23), 2);
    // Starts at 1, so two updates give 0 and then -1: the cost is not held at zero.
    UserData::UpdateSkinCost(7);
    UserData::UpdateSkinCost(7);
    EXPECT_EQ(UserData::GetSkinCost(7), -1);
}

// Every direct value: the key and stored integer or text, and whether the setter flushed.
TEST_F(UserDataTest, DirectValuesUseTheirKeysAndFlushAsTheGameExpects) {
    struct Case {
        const char* name;
        std::function<void()> write;
        std::string key;
        int stored;  // for integer keys
        bool flushes;
    };
    // A row starts from an empty store, so the stored number may be a result and not the argument:
    // UpdateTotalGem(40) gives 0 + 40, and UpdateSkinCost(19) gives 3 - 1 = 2. The two mode status
    // rows share one key, and the reset writes 0 there instead of deleting it.
    const std::vector<Case> cases = {
        {"IsVibrate", [] { UserData::SetIsVibrate(false); }, "VIBRATE_TEMPLATE", 0, true},
        {"SetLevelByMode", [] { UserData::SetLevelByMode(2, 7); }, "LEVEL_MODE_KEY_2", 7, true},
        {"UpdateLevelModeStatus", [] { UserData::UpdateLevelModeStatus(4, 12); }, "LEVEL_MODE_STATUS_4_12", 1,
         true},
        {"ResetLevelModeStatus", [] { UserData::ResetLevelModeStatus(4, 12); }, "LEVEL_MODE_STATUS_4_12", 0,
         true},
        {"Level", [] { UserData::SetLevel(3); }, "LEVEL_KEY", 3, true},
        {"CurrentLevel", [] { UserData::SetCurrentLevel(9); }, "CURRENT_LEVEL_KEY", 9, true},
        {"LevelCount", [] { UserData::SetLevelCount(10); }, "LEVEL_COUNT", 10, false},
        {"LevelCount1", [] { UserData::SetLevelCount1(5); }, "LEVEL_COUNT_1", 5, false},
        {"LevelCount2", [] { UserData::SetLevelCount2(5); }, "LEVEL_COUNT_2", 5, false},
        {"LevelCount3", [] { UserData::SetLevelCount3(5); }, "LEVEL_COUNT_3", 5, false},
        {"LevelCount4", [] { UserData::SetLevelCount4(5); }, "LEVEL_COUNT_4", 5, false},
        {"Line", [] { UserData::SetLine(2); }, "LINE_KEY", 2, true},
        {"IsTutorial", [] { UserData::SetIsTutorial(false); }, "TUTORIAL", 0, true},
        {"IsFadeIn", [] { UserData::SetIsFadeIn(true); }, "FADE_IN", 1, true},
        {"UpdateTotalGem", [] { UserData::UpdateTotalGem(40); }, "TOTAL_GEM", 40, false},
        {"SetSkinStatus", [] { UserData::SetSkinStatus(5); }, "SKIN_STATUS_5", 1, true},
        {"SetSelectedSkin", [] { UserData::SetSelectedSkin(4); }, "SELECTED_SKIN", 4, false},
        {"UpdateSkinCost", [] { UserData::UpdateSkinCost(19); }, "SKIN_COST_19", 2, false},
        {"IsFirstTime", [] { UserData::SetIsFirstTime(false); }, "FIRST_TIME", 0, true},
        {"CollectionReady", [] { UserData::SetCollectionReady(true); }, "COLLECTION_READY", 1, true},
        {"LastMode", [] { UserData::SetLastMode(4); }, "LAST_MODE", 4, true},
        {"NewStage", [] { UserData::SetNewStage(false); }, "NEW_STAGE", 0, true},
        {"UpdateCollectionStatus", [] { UserData::UpdateCollectionStatus(17); }, "COLLECTION_STATUS_17", 1,
         true},
        {"SetCanSendFacebookEvent", [] { UserData::SetCanSendFacebookEvent(false); }, "FACEBOOK_EVENT", 0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().DeleteAll();
        // The emptied store is flushed too. Otherwise Restart() would bring back keys that earlier
        // rows had flushed, and the file would not show this row's write alone.
        Prefs().Save();
        c.write();
        // No row stores -99, so a key that was never written cannot pass for a stored 0.
        EXPECT_EQ(Prefs().GetInt(c.key, -99), c.stored);
        Restart();
        // Nothing else flushes between the write and Restart(), so the key is still there only if
        // the setter flushed it.
        EXPECT_EQ(Prefs().HasKey(c.key), c.flushes);
    }
}

TEST_F(UserDataTest, FlagsReadTrueOnlyForTheIntegersTheGameTreatsAsTrue) {
    // The value 2 separates two readings of a flag. Vibration and collection take it as false, so
    // being non-zero is not enough for them, while CanSendFacebookEvent() takes it as true.
    // Replacing one test by the other would change how such stored values read.
    Prefs().SetInt("VIBRATE_TEMPLATE", 2);
    Prefs().SetInt("FACEBOOK_EVENT", 2);
    Prefs().SetInt("COLLECTION_READY", 2);
    EXPECT_FALSE(UserData::IsVibrate());
    EXPECT_TRUE(UserData::CanSendFacebookEvent());
    EXPECT_FALSE(UserData::CollectionReady());
}

TEST_F(UserDataTest, OwnedSkinsAreCountedAmongTheTwentySevenOnly) {
    UserData::SetSkinStatus(5);
    UserData::SetSkinStatus(27);
    // Stored like the others but outside the counted range.
    UserData::SetSkinStatus(28);
    Prefs().SetInt("SKIN_STATUS_1", 0);  // skin 1 is owned whatever the store says
    // Skins 1, 5 and 27.
    EXPECT_EQ(UserData::GetUnlockAllSkin(), 3);
}

TEST_F(UserDataTest, GemsMayGoBelowZeroAndEveryChangeIsAnnounced) {
    int raised = 0;
    // Holds a reference to a local variable and is never removed here; the reset in TearDown()
    // clears it.
    UserData::OnGemUpdate.Add([&] { ++raised; });
    UserData::UpdateTotalGem(3);
    UserData::UpdateTotalGem(-5);
    // 0 + 3 - 5: the argument is a change, not a new total, and the sum is not held at zero.
    EXPECT_EQ(UserData::GetTotalGem(), -2);
    EXPECT_EQ(raised, 2);
}

TEST_F(UserDataTest, EveryMuteAssignmentIsAnnouncedWithTheNewState) {
    std::vector<bool> seen;
    engine::Event<bool>::Token token =
        UserData::OnChangeMuteSetting.Add([&](bool mute) { seen.push_back(mute); });
    UserData::SetIsMute(true);
    // Assigns the state it already has. Listeners must hear it all the same, so a setter that
    // skipped equal values would fail.
    UserData::SetIsMute(true);
    UserData::SetIsMute(false);
    UserData::OnChangeMuteSetting.Remove(token);
    // Comes after the removal, so the list below holds three calls and not four.
    UserData::SetIsMute(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
}

TEST_F(UserDataTest, CachedValuesReachTheFileOnlyThroughSave) {
    const DateTime pushed = *DateTime::FromCivil(2024, 5, 1, 12, 0, 0, DateTimeKind::Local);
    // Each value is read before it is set, because a first read after a set would load the stored
    // value over it. That is why the time getter is called with its result unused. Written as
    // increments, the changes also show which starting value was found.
    auto writeAll = [&] {
        UserData::SetPlayCount(UserData::PlayCount() + 4);
        UserData::SetIsMute(!UserData::IsMute());
        UserData::TimeOfPushedHouseAdButton();
        UserData::SetTimeOfPushedHouseAdButton(pushed);
        UserData::SetHighScore(UserData::HighScore() + 250);
        UserData::SetGlass(UserData::Glass() + 1);
    };
    writeAll();
    UserData::SetCurrentLevel(1);  // a flush of the store does not write the cached values
    // Drops the caches before anything saved them, so the reads that follow must find the defaults
    // again.
    Restart();
    EXPECT_EQ(UserData::PlayCount(), 0);
    EXPECT_FALSE(UserData::IsMute());
    EXPECT_EQ(UserData::HighScore(), 0);
    EXPECT_EQ(UserData::Glass(), 0);

    // Starts from the defaults once more, which is why the results below are 4, true, 250 and 1
    // and not twice as much.
    writeAll();
    // Set up just before Save(), so that its log line is caught.
    LogCapture capture;
    UserData::Save();
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "Save PlayerPrefs"));
    std::vector<std::string> keys;
    for (const auto& entry : Prefs().Entries()) keys.push_back(entry.key);
    // Also fixes the order in which Save() writes. The level key comes first because it was
    // flushed before the restart, and the five cached values follow.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"CURRENT_LEVEL_KEY", "PLAY_COUNT_KEY", "IS_MUTE_KEY",
                                        "TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", "HIGH_SCORE_KEY", "GLASS_KEY"}));
    Restart();
    EXPECT_EQ(UserData::PlayCount(), 4);
    EXPECT_TRUE(UserData::IsMute());
    EXPECT_EQ(Prefs().GetString("IS_MUTE_KEY"), "IS_MUTE_KEY");
    EXPECT_EQ(UserData::TimeOfPushedHouseAdButton(), pushed);
    EXPECT_EQ(UserData::HighScore(), 250);
    // The single score is kept in a dictionary, under the key "1".
    EXPECT_EQ(UserData::HighScoreDict().Entries(), (std::vector<StringIntDict::Entry>{{"1", 250}}));
    EXPECT_EQ(UserData::Glass(), 1);
}

TEST_F(UserDataTest, SaveWritesBackValuesNeverReadAsTheyWereStored) {
    Prefs().SetInt("PLAY_COUNT_KEY", 7);
    // The keys are deliberately out of order, so that sorting them on the way through would show.
    PlayerPrefsUtility::SaveDict("HIGH_SCORE_KEY", StringIntDict{{"3", 30}, {"1", 10}});
    Prefs().Save();
    // Leaves the caches empty, so that Save() meets values nobody has read. Writing the caches'
    // defaults at that point would wipe out the player's 7 plays and both scores.
    Restart();
    UserData::Save();
    Restart();
    EXPECT_EQ(UserData::PlayCount(), 7);
    EXPECT_EQ(UserData::HighScoreDict().Entries(), (std::vector<StringIntDict::Entry>{{"3", 30}, {"1", 10}}));
}

TEST_F(UserDataTest, ACachedValueSetBeforeItsFirstReadGivesWayToTheStoredOne) {
    Prefs().SetInt("PLAY_COUNT_KEY", 7);
    // Set while the cache has not been loaded. The first read then loads 7 from the store and the
    // 50 is lost, so callers must read before they set.
    UserData::SetPlayCount(50);
    EXPECT_EQ(UserData::PlayCount(), 7);
    UserData::SetPlayCount(50);  // once read, the cache holds what is set
    EXPECT_EQ(UserData::PlayCount(), 50);
}

TEST_F(UserDataTest, InteruptionTimeNeverMovesBack) {
    const int64_t noon = PackedUtc(2024, 5, 1, 12);
    UserData::SetInteruptionTime(noon);
    EXPECT_EQ(UserData::InteruptionTime(), noon);
    // The packed number is stored as text in base 2, without leading zeros. A UTC value has bit 62
    // as its highest set bit, which makes 63 digits.
    EXPECT_EQ(Prefs().GetString("INTERUPTION_TIME"),
              "100100011011100011010011101011000111010001100010110000000000000");

    // An hour earlier than the stored time, so it is ignored without an error.
    UserData::SetInteruptionTime(PackedUtc(2024, 5, 1, 11));
    EXPECT_EQ(UserData::InteruptionTime(), noon);
    // Later than noon, so it is taken.
    UserData::SetInteruptionTime(PackedUtc(2024, 5, 1, 13));
    Restart();  // each accepted set is flushed
    EXPECT_EQ(UserData::InteruptionTime(), PackedUtc(2024, 5, 1, 13));
}

TEST_F(UserDataTest, AMalformedInteruptionTimeReadsAsNoneAndTheNextSetReplacesIt) {
    // A digit other than 0 or 1, a space inside, a sign, and an overlong run of ones. None of them
    // may be read in part.
    for (const char* stored :
         {"2", "10 1", "-101", "11111111111111111111111111111111111111111111111111111111111111111"}) {
        Prefs().SetString("INTERUPTION_TIME", stored);
        EXPECT_EQ(UserData::InteruptionTime(), UserData::INTERUPTION_TIME_NONE) << stored;
    }
    // Earlier than the times used elsewhere, yet accepted: text that reads as none sets no lower
    // bound for the next value.
    UserData::SetInteruptionTime(PackedUtc(2000, 1, 1, 0));
    EXPECT_EQ(UserData::InteruptionTime(), PackedUtc(2000, 1, 1, 0));

    // A local (negative) value takes all 64 digits.
    Prefs().DeleteKey("INTERUPTION_TIME");
    const int64_t local = DateTime::FromCivil(2024, 5, 1, 12, 0, 0, DateTimeKind::Local)->ToBinary();
    UserData::SetInteruptionTime(local);
    // The top bit is set for a local time, so no leading zero is left to drop.
    EXPECT_EQ(Prefs().GetString("INTERUPTION_TIME").size(), 64u);
    EXPECT_EQ(UserData::InteruptionTime(), local);
}

TEST_F(UserDataTest, UpdateRandomLevelDropsTheLevelJustPlayedAsTheOriginalAppStoresIt) {
    StringList group;
    // "Game" is first and occurs again later. Only the first one may go, so a removal by name that
    // took both would fail.
    for (const char* scene : {"Game", "Game_2", "Game", "Load", "Game_4", "Game_3"}) group.Add(scene);
    UserData::SetRandomLevel(group);
    UserData::SetRandomLevelBK(group);
    UserData::UpdateRandomLevel();
    // Compares the whole stored text, which covers more than the items: the serialized form must
    // also match in what it records about the list itself.
    EXPECT_EQ(Prefs().GetString("RANDOM_LEVEL"), MonoBase64("scene group after a clear"));
    EXPECT_EQ(UserData::RandomLevel().Items(),
              (std::vector<std::string>{"Game_2", "Game", "Load", "Game_4", "Game_3"}));
    // The second list was given the same six scenes and must keep them.
    EXPECT_EQ(UserData::RandomLevelBK().Count(), 6);
    Restart();
    EXPECT_TRUE(UserData::RandomLevel().Empty()) << "the list is not flushed";
}

TEST_F(UserDataTest, UpdateRandomLevelOnAnEmptyListLogsAndChangesNothing) {
    LogCapture capture;
    UserData::UpdateRandomLevel();
    // Exactly one line, an error, and no key made: an empty list is not written back.
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_FALSE(Prefs().HasKey("RANDOM_LEVEL"));
}

TEST_F(UserDataTest, UndecodableStoredValuesReadAsDefaultsAndStayUntilReplaced) {
    // Decodes as base64, but the message ends inside its first object, so the failure comes from
    // the reader.
    const std::string damaged =
        "AAEAAAD/////AQAAAAAAAAAEAQAAAH9TeXN0ZW0uQ29sbGVjdGlvbnMuR2VuZXJp";  // a cut-off list
    Prefs().SetString("RANDOM_LEVEL", damaged);
    Prefs().SetString("HIGH_SCORE_KEY", damaged);
    Prefs().SetString("TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", "yesterday");
    // Flushed, as the restart would otherwise discard the damaged texts and the test would see an
    // empty store.
    Prefs().Save();
    Restart();

    LogCapture capture;
    EXPECT_TRUE(UserData::RandomLevel().Empty());
    // Reads the list again and so logs a second time. As nothing could be decoded, it must not
    // store an empty list over the damaged text.
    UserData::UpdateRandomLevel();
    EXPECT_EQ(UserData::HighScore(), 0);
    EXPECT_EQ(UserData::TimeOfPushedHouseAdButton().ToCivil().year, 2000);
    UserData::Save();
    EXPECT_EQ(capture.Lines().size(), 5u);  // two for the list, one each for the cached values, the save line
    int errors = 0;
    for (const auto& line : capture.Lines()) errors += line.level == LogLevel::Error;
    // The fifth line is the debug message from Save().
    EXPECT_EQ(errors, 4);
    // Checks the file itself and not just the store in memory.
    Restart();
    EXPECT_EQ(Prefs().GetString("RANDOM_LEVEL"), damaged);
    EXPECT_EQ(Prefs().GetString("HIGH_SCORE_KEY"), damaged);
    EXPECT_EQ(Prefs().GetString("TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY"), "yesterday");

    // The game's next assignment replaces them (the game reads a cached value before it sets it).
    UserData::TimeOfPushedHouseAdButton();
    // HighScore() has not been called since the restart, and 90 must still be what is saved.
    UserData::SetHighScore(90);
    UserData::SetTimeOfPushedHouseAdButton(DateTime::Now());
    UserData::SetRandomLevel(StringList{"Game"});
    UserData::Save();
    Restart();
    EXPECT_EQ(UserData::HighScore(), 90);
    EXPECT_EQ(UserData::RandomLevel().Items(), (std::vector<std::string>{"Game"}));
    // The time written is the present one and differs on each run, so only the change can be
    // checked.
    EXPECT_NE(Prefs().GetString("TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY"), "yesterday");
}

TEST_F(UserDataTest, ResetForTestsRestoresTheStaticState) {
    UserData::LastCatergory = 4;
    UserData::ShowGDPR = true;
    UserData::OnGemUpdate.Add([] {});
    // Planted and then read once, so that the cache holds 1 before the reset.
    Prefs().SetInt("GLASS_KEY", 1);
    EXPECT_EQ(UserData::Glass(), 1);
    UserData::ResetForTests();
    EXPECT_EQ(UserData::LastCatergory, 0);
    EXPECT_FALSE(UserData::ShowGDPR);
    EXPECT_EQ(UserData::OnGemUpdate.Count(), 0u);
    Prefs().SetInt("GLASS_KEY", 2);
    // The store was changed behind the cache. Reading 2 proves the reset dropped the cached 1,
    // where a cache left in place would still answer 1.
    EXPECT_EQ(UserData::Glass(), 2);
}
