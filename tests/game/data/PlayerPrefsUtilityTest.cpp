/*
 * Checks how typed values are laid out in the preference store and how they come back. Values go
 * in through PlayerPrefsUtility and are inspected through Prefs(), or are planted through Prefs()
 * and loaded through the utility, so both directions are tested apart. Lists and dictionaries are
 * compared with base64 fixtures. Loads that can fail return a result to be checked, while a key
 * that is not there gives the default. The last test needs no store and covers the text form of
 * Decimal.
 */
#include <gtest/gtest.h>

#include "data/PlayerPrefsUtility.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/TestStore.h"
#include "tests/game/data/MonoFixtures.h"
#include "tests/game/data/TimeZoneForTest.h"

using engine::Prefs;
using engine::PrefType;

namespace {

class PlayerPrefsUtilityTest : public testing::Test {
protected:
    // Built anew for each test, as gtest creates one fixture object per test. Reopen() discards
    // what was not flushed.
    testsupport::ScopedTestStore _store;
};

// Lists are searched before dictionaries, so a name used in both would give the list. An unknown
// name gives an empty text and does not fail by itself.
std::string MonoBase64(const std::string& name) {
    for (const auto& c : monofixtures::Load().lists)
        if (c.name == name) return c.base64;
    for (const auto& c : monofixtures::Load().dicts)
        if (c.name == name) return c.base64;
    return "";
}

}  // namespace

TEST_F(PlayerPrefsUtilityTest, EachTypeIsStoredInItsForm) {
    // POSIX counts the offset westwards, so JST-9 is nine hours ahead of UTC. The stored form of a
    // local time depends on the zone, hence a fixed one.
    testsupport::TimeZoneForTest zone("JST-9");
    PlayerPrefsUtility::Save("INT", int32_t{-7});
    PlayerPrefsUtility::Save("FLOAT", 0.25f);
    // A literal converts to bool more readily than to std::string. Taken as a bool, this would
    // store the key "TEXT" instead of the text.
    PlayerPrefsUtility::Save("TEXT", "水滴");
    PlayerPrefsUtility::Save("DECIMAL", *Decimal::Parse("0012.50"));
    PlayerPrefsUtility::Save("UTC", *DateTime::FromCivil(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    PlayerPrefsUtility::Save("LOCAL", *DateTime::FromCivil(2000, 1, 1, 16, 32, 0, DateTimeKind::Local));
    PlayerPrefsUtility::Save("IS_MUTE_KEY", true);
    PlayerPrefsUtility::Save("OFF", false);

    EXPECT_EQ(Prefs().TypeOf("INT"), PrefType::Int);
    EXPECT_EQ(Prefs().GetInt("INT"), -7);
    EXPECT_EQ(Prefs().TypeOf("FLOAT"), PrefType::Float);
    EXPECT_EQ(Prefs().GetString("TEXT"), "水滴");
    EXPECT_EQ(Prefs().GetString("DECIMAL"), "12.50");
    // The top two bits hold the kind and the rest the ticks: 2^62 for UTC plus 630822816000000000.
    EXPECT_EQ(Prefs().GetString("UTC"), "5242508834427387904");
    // Local times are stored as UTC ticks with the top bit set, which makes the number negative.
    // 16:32 in this zone is 07:32 UTC, so the ticks are 630823087200000000, less 2^63.
    EXPECT_EQ(Prefs().GetString("LOCAL"), "-8592548949654775808");
    // True is stored as the key's own name and false as an empty text, not as integers.
    EXPECT_EQ(Prefs().GetString("IS_MUTE_KEY"), "IS_MUTE_KEY");
    EXPECT_EQ(Prefs().TypeOf("OFF"), PrefType::Text);
    // "absent" would come back if the key did not exist, so this tells a stored false from no
    // value.
    EXPECT_EQ(Prefs().GetString("OFF", "absent"), "");
}

TEST_F(PlayerPrefsUtilityTest, StoredValuesComeBackAndAbsentKeysGiveTheDefault) {
    // Has summer time, unlike the zone above: 09:05 in July is 13:05 UTC, four hours behind and
    // not five. Loading must apply the offset of that date to get the same local time back.
    testsupport::TimeZoneForTest zone("EST5EDT,M3.2.0,M11.1.0");
    const DateTime local = *DateTime::FromCivil(2024, 7, 15, 9, 5, 0, DateTimeKind::Local);
    const DateTime fallback = *DateTime::FromCivil(1999, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    PlayerPrefsUtility::Save("INT", int32_t{3});
    PlayerPrefsUtility::Save("FLOAT", 1.5f);
    PlayerPrefsUtility::Save("TEXT", std::string("t"));
    PlayerPrefsUtility::Save("DECIMAL", *Decimal::Parse("-3.14"));
    PlayerPrefsUtility::Save("DATE", local);
    PlayerPrefsUtility::Save("FALSE", false);

    // The defaults differ from the stored values throughout, so a load that wrongly fell back
    // would show.
    EXPECT_EQ(PlayerPrefsUtility::Load("INT", int32_t{9}), 3);
    EXPECT_EQ(PlayerPrefsUtility::Load("FLOAT", 9.0f), 1.5f);
    EXPECT_EQ(PlayerPrefsUtility::Load("TEXT", "d"), "t");
    // Decimal and DateTime are kept as text that may not parse, so their loads return a result
    // where the plain types return the value.
    EXPECT_EQ(PlayerPrefsUtility::Load("DECIMAL", Decimal()).Value().ToString(), "-3.14");
    EXPECT_EQ(PlayerPrefsUtility::Load("DATE", fallback).Value(), local);
    // The key exists and holds the empty text, so the default is not used.
    EXPECT_FALSE(PlayerPrefsUtility::Load("FALSE", true));

    EXPECT_EQ(PlayerPrefsUtility::Load("NONE", int32_t{9}), 9);
    EXPECT_EQ(PlayerPrefsUtility::Load("NONE", 9.0f), 9.0f);
    EXPECT_EQ(PlayerPrefsUtility::Load("NONE", "d"), "d");
    EXPECT_TRUE(PlayerPrefsUtility::Load("NONE", true));
    EXPECT_EQ(PlayerPrefsUtility::Load("NONE", *Decimal::Parse("2")).Value().ToString(), "2");
    EXPECT_EQ(PlayerPrefsUtility::Load("NONE", fallback).Value(), fallback);
    EXPECT_TRUE(PlayerPrefsUtility::LoadList("NONE").Value().Empty());
    EXPECT_TRUE(PlayerPrefsUtility::LoadDict("NONE").Value().Empty());
    EXPECT_EQ(Prefs().Entries().size(), 6u) << "a load must not create its key";
}

TEST_F(PlayerPrefsUtilityTest, NothingReachesTheFileWithoutAFlush) {
    PlayerPrefsUtility::Save("INT", int32_t{3});
    PlayerPrefsUtility::SaveList("LIST", StringList{"Game"});
    // Neither Save() nor SaveList() flushes. A caller that needs the value to survive must flush
    // the store itself.
    _store.Reopen();
    EXPECT_FALSE(Prefs().HasKey("INT"));
    EXPECT_FALSE(Prefs().HasKey("LIST"));
}

TEST_F(PlayerPrefsUtilityTest, CollectionsAreStoredAsTheOriginalAppStoresThem) {
    StringList group;
    // Filled through Add() one at a time because a serialized .NET list also carries its capacity
    // and a change count, which depend on how it was filled. The repeated "Game" must stay, in its
    // place.
    for (const char* scene : {"Game", "Game_2", "Game", "Load", "Game_4", "Game_3"}) group.Add(scene);
    PlayerPrefsUtility::SaveList("RANDOM_LEVEL", group);
    EXPECT_EQ(Prefs().GetString("RANDOM_LEVEL"), MonoBase64("scene group"));
    PlayerPrefsUtility::SaveDict("HIGH_SCORE_KEY", StringIntDict{{"1", 120}});
    EXPECT_EQ(Prefs().GetString("HIGH_SCORE_KEY"), MonoBase64("high score"));

    // And what the original app stored reads back, empty collections included.
    Prefs().SetString("EMPTY_LIST", MonoBase64("empty"));
    DecodeResult<StringList> empty = PlayerPrefsUtility::LoadList("EMPTY_LIST");
    ASSERT_TRUE(empty.Ok()) << empty.Error();
    EXPECT_TRUE(empty.Value().Empty());
    Prefs().SetString("JAPANESE", MonoBase64("japanese keys"));
    EXPECT_EQ(PlayerPrefsUtility::LoadDict("JAPANESE").Value().TryGetValue("こんにちは世界"), -3);
}

TEST_F(PlayerPrefsUtilityTest, UndecodableValuesAreReportedAndLeftAsTheyAre) {
    // Three stages of failure: text that is no base64, base64 whose three bytes are too short for
    // the 17-byte header, and a sound message that holds the wrong collection.
    struct Case {
        const char* key;
        std::string stored;
    } texts[] = {
        {"NOT_BASE64", "not base64!"},
        {"NOT_A_MESSAGE", "AAAA"},
        {"A_DICT_NOT_A_LIST", MonoBase64("high score")},
    };
    for (const Case& c : texts) {
        Prefs().SetString(c.key, c.stored);
        DecodeResult<StringList> list = PlayerPrefsUtility::LoadList(c.key);
        EXPECT_FALSE(list.Ok()) << c.key;
        // The key has to appear in the error, as the reader alone cannot tell which entry was bad.
        EXPECT_NE(list.Error().find(c.key), std::string::npos) << list.Error();
        EXPECT_EQ(Prefs().GetString(c.key), c.stored);
    }
    EXPECT_FALSE(PlayerPrefsUtility::LoadDict("NOT_A_MESSAGE").Ok());
    // The same text loads as a dictionary, so the refusal above came from the type and not from
    // damage.
    EXPECT_TRUE(PlayerPrefsUtility::LoadDict("A_DICT_NOT_A_LIST").Ok());

    Prefs().SetInt("AN_INTEGER", 5);
    // An entry of another type is an error, not an absent key.
    EXPECT_NE(PlayerPrefsUtility::LoadList("AN_INTEGER").Error().find("integer, not a text"),
              std::string::npos);

    const DateTime fallback;
    // In turn: an empty text, which is not the same as no key; trailing letters; a number beyond
    // 64 bits; and 2^62 - 1, which fits but holds more ticks than the last date has.
    for (const char* text : {"", "12x", "99999999999999999999", "4611686018427387903"}) {
        Prefs().SetString("DATE", text);
        EXPECT_FALSE(PlayerPrefsUtility::Load("DATE", fallback).Ok()) << text;
    }
    Prefs().SetString("DATE", " +5242508834427387904 ");  // the platform's integer parse allows these
    EXPECT_TRUE(PlayerPrefsUtility::Load("DATE", fallback).Ok());
    Prefs().SetString("DECIMAL", "1e5");
    EXPECT_FALSE(PlayerPrefsUtility::Load("DECIMAL", Decimal()).Ok());
}

TEST(Decimal, ParsesWhatThePlatformWritesAndRefusesTheRest) {
    // Input on the left, the text written back on the right. Leading zeros and the sign of zero
    // go, while trailing zeros stay because they are part of the scale. The longest digits are
    // 2^96 - 1, the largest magnitude, also with 28 decimal places.
    const std::pair<const char*, const char*> accepted[] = {
        {"1.50", "1.50"},
        {"007.10", "7.10"},
        {"-0.00", "0.00"},
        {" +42 ", "42"},
        {".5", "0.5"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"-7.9228162514264337593543950335", "-7.9228162514264337593543950335"}};
    for (const auto& [text, written] : accepted) {
        std::optional<Decimal> value = Decimal::Parse(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(value->ToString(), written);
    }
    // Includes 2^96, one above the limit, and a fraction with more than 28 places, which is
    // refused and not rounded.
    for (const char* text : {"", "-", ".", "1.2.3", "1,5", "1e3", "79228162514264337593543950336",
                             "0.00000000000000000000000000001", "0x10"})
        EXPECT_FALSE(Decimal::Parse(text).has_value()) << text;
}
