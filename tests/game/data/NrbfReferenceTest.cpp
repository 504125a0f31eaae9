/*
 * Holds the reader and writer of saved collections to payloads from the platform and to hand-built
 * messages laid out in other ways. Platform payloads are checked in both directions: replayed
 * operations must encode to the same text, and a decoded payload must give the expected values.
 * Hand-built messages are only decoded, since their layout need not be one that our writer
 * produces. The remaining tests cover how sizes grow and where a read ends.
 */
#include <gtest/gtest.h>

#include "data/Base64.h"
#include "data/NrbfReader.h"
#include "data/NrbfWriter.h"
#include "data/PlayerPrefsUtility.h"
#include "tests/game/data/MonoFixtures.h"
#include "tests/game/data/NrbfBuilder.h"

using monofixtures::Replay;
using nrbftest::Message;

namespace {

// For valid Base64 only: the result is used without looking at Ok.
std::vector<uint8_t> Bytes(const std::string& base64) {
    return Base64::Decode(base64).Value();
}

// The message alone: it always closes with the end record, so the padding is the zeros after it.
std::vector<uint8_t> WithoutPadding(std::vector<uint8_t> bytes) {
    while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
    return bytes;
}

template <typename T>
T Decoded(const std::vector<uint8_t>& bytes) {
    DecodeResult<NrbfObject> read = NrbfReader::Read(bytes);
    EXPECT_TRUE(read.Ok()) << read.Error();
    // A failed read or another type of collection gives an empty T, so the test goes on to report
    // its own mismatches instead of std::get throwing.
    if (!read.Ok() || !std::holds_alternative<T>(read.Value())) return T();
    return std::get<T>(read.Value());
}

}  // namespace

TEST(NrbfMonoReference, CollectionsBuiltByTheSameOperationsEncodeByteForByte) {
    for (const auto& c : monofixtures::Load().lists) {
        if (!c.reencode) continue;
        // Comparing the whole text also covers what the values don't show, such as the list's
        // capacity and version and the zeros after the message.
        EXPECT_EQ(PlayerPrefsUtility::Serialize(Replay(c)), c.base64) << "list: " << c.name;
    }
    for (const auto& c : monofixtures::Load().dicts)
        EXPECT_EQ(PlayerPrefsUtility::Serialize(Replay(c)), c.base64) << "dictionary: " << c.name;
}

TEST(NrbfMonoReference, EveryPayloadDecodesToItsValuesAndEncodesBackUnchanged) {
    for (const auto& c : monofixtures::Load().lists) {
        SCOPED_TRACE("list: " + c.name);
        auto decoded = PlayerPrefsUtility::Deserialize<StringList>(c.base64);
        ASSERT_TRUE(decoded.Ok()) << decoded.Error();
        // Ok alone does not promise a collection: the result holds an optional, which has to be
        // checked before it is dereferenced.
        ASSERT_TRUE(decoded.Value().has_value());
        EXPECT_EQ(decoded.Value()->Items(), c.values);
        // Capacity is the length of the stored array with its unused slots. It can't be worked out
        // from the values, so losing it would change the bytes written back.
        EXPECT_EQ(decoded.Value()->Capacity(), c.capacity);
        if (c.reencode) {
            EXPECT_EQ(PlayerPrefsUtility::Serialize(*decoded.Value()), c.base64);
        }
    }
    for (const auto& c : monofixtures::Load().dicts) {
        SCOPED_TRACE("dictionary: " + c.name);
        auto decoded = PlayerPrefsUtility::Deserialize<StringIntDict>(c.base64);
        ASSERT_TRUE(decoded.Ok()) << decoded.Error();
        ASSERT_TRUE(decoded.Value().has_value());
        // Both sides are vectors, so the order of the entries counts as well as their contents.
        EXPECT_EQ(decoded.Value()->Entries(), c.entries);
        EXPECT_EQ(PlayerPrefsUtility::Serialize(*decoded.Value()), c.base64);
    }
}

TEST(NrbfMonoReference, CapacityAndBucketsGrowThroughThePlatformsSizes) {
    const auto& fixtures = monofixtures::Load();
    StringList list;
    // The capacity of the empty list is the first entry; after that a size is noted only when it
    // changes.
    std::vector<int> capacities = {list.Capacity()};
    for (int i = 0; i < 1024; ++i) {
        list.Add("x");
        if (list.Capacity() != capacities.back()) capacities.push_back(list.Capacity());
    }
    EXPECT_EQ(capacities, fixtures.listCapacityGrowth);

    StringIntDict dict;
    std::vector<int> buckets;
    for (int i = 0; i < 200000; ++i) {
        dict.Add(std::to_string(i), i);
        // The first size is noted after the first key has been added, so the state of the empty
        // dictionary is not part of the sequence.
        if (buckets.empty() || dict.HashSize() != buckets.back()) buckets.push_back(dict.HashSize());
    }
    EXPECT_EQ(buckets, fixtures.dictBucketGrowth);
}

TEST(NrbfMonoReference, TheReadStopsAtTheMessageEndWhateverFollows) {
    for (const char* name : {"scene group", "japanese keys"}) {
        SCOPED_TRACE(name);
        std::string base64;
        for (const auto& c : monofixtures::Load().lists)
            if (c.name == name) base64 = c.base64;
        for (const auto& c : monofixtures::Load().dicts)
            if (c.name == name) base64 = c.base64;
        std::vector<uint8_t> padded = Bytes(base64);
        std::vector<uint8_t> exact = WithoutPadding(padded);
        // Makes sure there is padding to strip. It also stops the test if the name matched no
        // fixture, as both would then be empty.
        ASSERT_LT(exact.size(), padded.size());

        std::vector<uint8_t> trailing = exact;
        // Some of these bytes are record types as well (0B ends a message, 06 starts a string), so
        // a reader that went on past the end would take them for records.
        for (uint8_t b : {0xFF, 0x00, 0x0B, 0x06, 0x13}) trailing.push_back(b);
        DecodeResult<NrbfObject> reference = NrbfReader::Read(padded);
        ASSERT_TRUE(reference.Ok()) << reference.Error();
        for (const auto* bytes : {&exact, &trailing}) {
            DecodeResult<NrbfObject> read = NrbfReader::Read(*bytes);
            ASSERT_TRUE(read.Ok()) << read.Error();
            // Compares the complete decoded object, so neither missing padding nor extra bytes may
            // alter any part of it.
            EXPECT_TRUE(read.Value() == reference.Value());
        }
        exact.pop_back();  // no end record any more
        EXPECT_FALSE(NrbfReader::Read(exact).Ok());
    }
}

TEST(NrbfOtherRuntimes, AListWithLibraryNamesRepeatedTextsAndForwardReferencesIsRead) {
    // As a newer runtime might write it: the list's type lives in a named library, ids skip
    // numbers, one text is referred to twice and one is written only after the array refers to it.
    Message m;
    m.Header().Library(
        2, "System.Private.CoreLib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=7cec85d7bea7798e");
    // The array has five slots while the size is 4: four texts and a null (byte 10) in the last
    // slot. That is why four items and a capacity of 5 are expected below.
    m.ListObject(7, 4, 9).StringArray(7, 5);
    m.String(10, "Game").Ref(10).Ref(30).String(12, "Game_3").Byte(10);
    m.String(30, "Load").End();

    StringList list = Decoded<StringList>(m.Bytes());
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"Game", "Game", "Load", "Game_3"}));
    EXPECT_EQ(list.Capacity(), 5);
    EXPECT_EQ(list.Version(), 9);
}

TEST(NrbfOtherRuntimes, ADictionaryWithClassRecordsInALibraryAndItsPartsOutOfOrderIsRead) {
    const std::string lib = ", System.Private.CoreLib";
    const std::string pair =
        "System.Collections.Generic.KeyValuePair`2[[System.String" + lib + "],[System.Int32" + lib + "]]";
    Message m;
    m.Header().Library(3, "System.Private.CoreLib");
    m.Byte(5).Int(1).Text("System.Collections.Generic.Dictionary`2[[System.String" + lib + "],[System.Int32" +
                          lib + "]]");
    m.Int(4).Text("Version").Text("Comparer").Text("HashSize").Text("KeyValuePairs");
    // Type byte 4 marks a class from a named library, so the class names below are each followed
    // by library id 3. DictObject uses 3 here, for system classes, which carry no such id.
    m.Byte(0).Byte(4).Byte(0).Byte(4);
    m.Byte(8).Text("System.Collections.Generic.GenericEqualityComparer`1[[System.String" + lib + "]]").Int(3);
    m.Byte(8).Text(pair + "[]").Int(3);
    m.Int(3).Int(3);  // library of the dictionary class; then Version
    // The comparer is object 20 and the pairs array object 40; the 7 between them is the HashSize.
    m.Ref(20).Int(7).Ref(40);
    // The pairs array comes before the comparer it follows in the member list.
    m.Byte(7).Int(40).Byte(0).Int(1).Int(2).Byte(4).Text(pair).Int(3);
    // Object ids may be negative. This pair declares the layout, and pair -60 below refers back to
    // it by the id -50.
    m.Byte(5).Int(-50).Text(pair).Int(2).Text("key").Text("value").Byte(1).Byte(0).Byte(8).Int(3);
    // Four characters but twelve bytes in UTF-8, and the length in front of the text counts the
    // bytes.
    m.String(51, "ステージ").Int(10);
    m.NextPair(-60, -50).String(61, "b").Int(-3);
    // The comparer that the dictionary referred to as 20: a class without members, so only the
    // count 0 and the library id follow its name.
    m.Byte(5)
        .Int(20)
        .Text("System.Collections.Generic.GenericEqualityComparer`1[[System.String" + lib + "]]")
        .Int(0)
        .Int(3);
    m.End();

    StringIntDict dict = Decoded<StringIntDict>(m.Bytes());
    EXPECT_EQ(dict.Entries(), (std::vector<StringIntDict::Entry>{{"ステージ", 10}, {"b", -3}}));
    // HashSize and Version are the numbers stored in the message, 7 and 3, although only two pairs
    // are present.
    EXPECT_EQ(dict.HashSize(), 7);
    EXPECT_EQ(dict.Version(), 3);
}
