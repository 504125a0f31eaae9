/*
 * Feeds the reader damaged input and checks that it answers with a reason, or else with a
 * collection that can be written and read again. Rejections() builds small messages by hand, each
 * with the error it should give, while Corpus() supplies the fixture messages that the later tests
 * cut short or pass through Mangle(). One more test reads a huge but valid run of nulls, and the
 * last damages base64 text before it reaches the decoder and then the reader. The random tests use
 * fixed seeds, so a failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "data/Base64.h"
#include "data/NrbfReader.h"
#include "data/NrbfWriter.h"
#include "tests/game/data/MonoFixtures.h"
#include "tests/game/data/NrbfBuilder.h"

using nrbftest::Message;

namespace {

const std::string MSCORLIB_LIBRARY =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// A message closes with an end record, byte 11, so zeros after it belong to the padding: 0B 00 00
// becomes 0B. With the padding left on, a cut inside it would still hold the whole message, and
// the test that refuses each shorter prefix would fail.
std::vector<uint8_t> WithoutPadding(std::vector<uint8_t> bytes) {
    while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
    return bytes;
}

// Every fixture message, unpadded.
std::vector<std::vector<uint8_t>> Corpus() {
    std::vector<std::vector<uint8_t>> corpus;
    for (const auto& c : monofixtures::Load().lists)
        corpus.push_back(WithoutPadding(Base64::Decode(c.base64).Value()));
    for (const auto& c : monofixtures::Load().dicts)
        corpus.push_back(WithoutPadding(Base64::Decode(c.base64).Value()));
    return corpus;
}

// Leaves the message open: the caller appends the items array under itemsId and then the end
// record. The library also has id 2, which does not clash with an array of id 2, as the long run
// of nulls shows by being read.
Message ListStart(int32_t itemsId, int32_t size, const std::string& name = nrbftest::LIST) {
    Message m;
    m.Header().Library(2, MSCORLIB_LIBRARY).ListObject(itemsId, size, 1, name);
    return m;
}

// The dictionary refers to its comparer as 2 and to its pair array as 3, so callers continue with
// PairArray(3, ...). The buckets case passes a negative hashSize through here.
Message DictStart(int32_t hashSize) {
    Message m;
    m.Header().DictObject(1, 2, hashSize, 3).Comparer(2);
    return m;
}

struct Rejection {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;  // part of the reason given
};

// A message is otherwise kept well formed, so that the reader gets as far as the intended fault
// and the expected error is not hidden by an earlier one.
std::vector<Rejection> Rejections() {
    std::vector<Rejection> cases;
    auto add = [&](const char* name, const Message& m, const char* error) {
        cases.push_back({name, m.Bytes(), error});
    };
    add("another format", Message().Byte('{').Byte('}'), "not a binary formatter message");
    add("nothing at all", Message(), "ends inside the header");
    // After the record byte come the root id, the header id, and then the major and minor version,
    // here 2 and 0.
    add("format version 2.0", Message().Byte(0).Int(1).Int(-1).Int(2).Int(0).End(), "format version 2.0");
    add("no end record", ListStart(2, 1).StringArray(2, 1).String(3, "a"), "no end record");
    add("list of integers",
        ListStart(2, 0, "System.Collections.Generic.List`1[[System.Int32, mscorlib]]")
            .StringArray(2, 0)
            .End(),
        "not a list of texts");
    // The text fills slot 0 of two, so a run of two nulls would need slots 1 and 2.
    add("nulls past the array", ListStart(2, 1).StringArray(2, 2).String(3, "a").Byte(13).Byte(2).End(),
        "past the end");
    // Nulls may fill spare capacity only. Here the list counts two items, so the null in slot 1
    // stands where a text must be.
    add("a null inside the count", ListStart(2, 2).StringArray(2, 2).String(3, "a").Byte(10).End(),
        "list item 1 is null");
    // Four nulls fill the array exactly, which leaves the count of 5 as the only thing wrong.
    add("a count past the array", ListStart(2, 5).StringArray(2, 4).Byte(13).Byte(4).End(), "counts 5 items");
    add("a reference to nothing", ListStart(2, 1).StringArray(5, 1).String(3, "a").End(), "does not hold");
    add("an id used twice", ListStart(2, 2).StringArray(2, 2).String(3, "a").String(3, "b").End(),
        "appears twice");
    // 0x7F is the largest length that fits in a single prefix byte. Just one letter and the end
    // record follow it, far fewer than 127 bytes.
    add("a text longer than the message",
        ListStart(2, 1).StringArray(2, 1).Byte(6).Int(3).Byte(0x7F).Byte('a').End(), "claims 127 bytes");
    // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte.
    add("a text that is not UTF-8", ListStart(2, 1).StringArray(2, 1).String(3, "\xC3\x28").End(), "UTF-8");
    add("a class record without member types", Message().Header().Byte(3).Int(1).Text("X").Int(0).End(),
        "without member types");
    // The count has to be refused before anything is sized or looped by it, as 2147483647 members
    // cannot fit in what is left.
    add("a member count beyond the message",
        Message().Header().Byte(4).Int(1).Text("X").Int(0x7FFFFFFF).End(), "member count");
    add("a run of nulls outside an array", Message().Header().Byte(13).Byte(3).End(), "outside an array");
    add("a reference at the top level", Message().Header().Ref(1).End(), "outside an object");
    {
        // Each object's only member holds the next object: deeper than any real message.
        Message m;
        m.Header();
        // Twenty class records with ids 1 to 20, each opened as the value of the one before. The
        // null added below gives the innermost member its value, so depth alone is at fault.
        for (int i = 1; i <= 20; ++i) m.Byte(4).Int(i).Text("X").Int(1).Text("m").Byte(2);
        add("objects nested without end", m.Byte(10).End(), "nested too deeply");
    }
    add("a null key", DictStart(3).PairArray(3, 1).FirstPair(-4).Byte(10).Int(5).End(), "is null");
    // The second pair reuses the layout of pair -4. Its key has the same text but an id of its
    // own, 7 instead of 5, so the repeated key is found by its text and not by the check for
    // repeated ids.
    add("a key twice",
        DictStart(3)
            .PairArray(3, 2)
            .FirstPair(-4)
            .String(5, "a")
            .Int(1)
            .NextPair(-6, -4)
            .String(7, "a")
            .Int(2)
            .End(),
        "appears twice");
    add("a negative bucket count", DictStart(-1).PairArray(3, 0).End(), "buckets");
    add("buckets without pairs", Message().Header().DictObject(1, 2, 3, 3).Comparer(2).End(),
        "does not hold");
    add("a comparer that ignores case",
        Message().Header().DictObject(1, 2, 3, 3).Comparer(2, "System.OrdinalComparer").PairArray(3, 0).End(),
        "comparer");
    // A following pair names pair -4 for its layout, but no first pair with that id has come
    // before it.
    add("a pair that refers to no layout",
        DictStart(3).PairArray(3, 1).NextPair(-6, -4).String(7, "a").Int(2).End(), "not read before");
    return cases;
}

// One random change of the kinds that damage stored data: flipped bits, odd bytes and integers,
// cuts, insertions and repeated stretches.
void Mangle(std::vector<uint8_t>& bytes, std::mt19937& random) {
    // The guard keeps n == 0 away from the modulo, which would be undefined.
    auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(random() % n); };
    static const uint8_t ODD_BYTES[] = {0x00, 0x01, 0x06, 0x09, 0x0B, 0x0D, 0x0E, 0x7F, 0x80, 0xFF};
    static const int32_t ODD_INTS[] = {
        0,          -1,      1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
        0x7FFFFFFE, 0x10000, -4};
    switch (random() % 6) {
        // Flips one bit, for example 0x06 to 0x0E with bit 3.
        case 0:
            if (!bytes.empty()) bytes[pick(bytes.size())] ^= static_cast<uint8_t>(1u << (random() % 8));
            break;
        case 1:
            if (!bytes.empty()) bytes[pick(bytes.size())] = ODD_BYTES[pick(std::size(ODD_BYTES))];
            break;
        case 2:
            // The new length runs from 0 to the present size, so a cut may empty the message or
            // leave it as it was.
            bytes.resize(pick(bytes.size() + 1));
            break;
        case 3: {
            size_t at = pick(bytes.size() + 1);
            for (size_t n = 1 + pick(8); n > 0; --n)
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(random()));
            break;
        }
        case 4: {
            if (bytes.empty()) break;
            size_t from = pick(bytes.size());
            // Clipped to the tail: from 90 in 100 bytes, at most 10 are repeated.
            size_t length = std::min(1 + pick(64), bytes.size() - from);
            // Copied out first, because a vector must not insert a range of its own elements.
            std::vector<uint8_t> slice(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                       bytes.begin() + static_cast<std::ptrdiff_t>(from + length));
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pick(bytes.size() + 1)), slice.begin(),
                         slice.end());
            break;
        }
        default: {
            // Below four bytes, size() - 3 would be zero or wrap around. At exactly four, the only
            // position is 0.
            if (bytes.size() < 4) break;
            size_t at = pick(bytes.size() - 3);
            uint32_t v = static_cast<uint32_t>(ODD_INTS[pick(std::size(ODD_INTS))]);
            // Written low byte first, as the format stores integers: -4 becomes FC FF FF FF.
            for (int i = 0; i < 4; ++i)
                bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
        }
    }
}

}  // namespace

TEST(NrbfRobustness, DamagedMessagesAreRefusedWithTheirReason) {
    for (const Rejection& c : Rejections()) {
        DecodeResult<NrbfObject> read = NrbfReader::Read(c.bytes);
        ASSERT_FALSE(read.Ok()) << c.name;
        // The text is checked as well, since a message refused for some other reason would prove
        // nothing about its case.
        EXPECT_NE(read.Error().find(c.error), std::string::npos) << c.name << ": " << read.Error();
    }
}

TEST(NrbfRobustness, EveryCutShortMessageIsRefused) {
    for (const auto& bytes : Corpus()) {
        if (bytes.size() > 1500) continue;  // the small ones hold every record kind already
        // Stops one short of the full length, so each prefix lacks at least the end record. The
        // work grows with the square of the size: 1500 bytes already mean about 1.1 million bytes
        // of prefixes.
        for (size_t length = 0; length < bytes.size(); ++length) {
            std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
            ASSERT_FALSE(NrbfReader::Read(cut).Ok()) << "cut at " << length << " of " << bytes.size();
        }
    }
}

TEST(NrbfRobustness, ALongRunOfNullsCostsNothing) {
    // An items array as long as an array can be, empty: read without allocating its slots.
    Message m = ListStart(2, 0);
    m.StringArray(2, std::numeric_limits<int32_t>::max())
        .Byte(14)
        .Int(std::numeric_limits<int32_t>::max())
        .End();
    // The list counts 0 items, so no null falls inside the count. Building the slots as strings
    // would take tens of gigabytes; only the capacity has to be remembered.
    DecodeResult<NrbfObject> read = NrbfReader::Read(m.Bytes());
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(std::get<StringList>(read.Value()).Capacity(), std::numeric_limits<int32_t>::max());
}

TEST(NrbfRobustness, MangledMessagesAreReadOrRefusedAndWhatIsReadWritesBack) {
    const std::vector<std::vector<uint8_t>> corpus = Corpus();
    // The standard fixes this generator's sequence, and plain modulo is used instead of a library
    // distribution, whose results may differ between platforms.
    std::mt19937 random(424242);
    int accepted = 0, refused = 0;
    for (int i = 0; i < 20000; ++i) {
        std::vector<uint8_t> bytes = corpus[random() % corpus.size()];
        for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n) Mangle(bytes, random);

        DecodeResult<NrbfObject> read = NrbfReader::Read(bytes);
        if (!read.Ok()) {
            ++refused;
            ASSERT_FALSE(read.Error().empty());
            continue;
        }
        ++accepted;
        if (std::holds_alternative<std::monostate>(read.Value())) continue;  // a root id of 0: null
        // Whatever we accept, we can write out and read back as the same collection.
        std::vector<uint8_t> written;
        if (const auto* list = std::get_if<StringList>(&read.Value())) written = NrbfWriter::Write(*list);
        if (const auto* dict = std::get_if<StringIntDict>(&read.Value())) written = NrbfWriter::Write(*dict);
        // If neither branch above filled the buffer, it would be empty, which the reader refuses,
        // so an accepted value of another type fails here.
        DecodeResult<NrbfObject> again = NrbfReader::Read(written);
        ASSERT_TRUE(again.Ok()) << again.Error();
        ASSERT_TRUE(again.Value() == read.Value());
    }
    RecordProperty("Accepted", accepted);
    // Guards the test itself: the damage must usually matter, yet some messages must get through
    // or the write-back would never run.
    EXPECT_GT(refused, 10000);
    EXPECT_GT(accepted, 0);
}

TEST(NrbfRobustness, MangledBase64IsDecodedOrRefused) {
    std::mt19937 random(7);
    // Valid digits, padding and white space mixed with characters from outside the standard
    // alphabet. The \x80 has to stay last, as a hex escape swallows any hex digits after it.
    const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/= \n\t-_*\x80";
    const auto& lists = monofixtures::Load().lists;
    for (int i = 0; i < 20000; ++i) {
        std::string text = lists[random() % lists.size()].base64.substr(0, 64 + random() % 64);
        for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n) {
            size_t at = random() % (text.size() + 1);
            // At the very end there is no character to replace, so the edit becomes an insertion.
            if (random() % 2 && at < text.size())
                text[at] = alphabet[random() % alphabet.size()];
            else
                text.insert(at, 1, alphabet[random() % alphabet.size()]);
        }
        DecodeResult<std::vector<uint8_t>> bytes = Base64::Decode(text);
        if (bytes.Ok()) {
            // Four characters carry three bytes, so 64 characters may give at most 50 here,
            // including the allowance of 2.
            ASSERT_LE(bytes.Value().size(), text.size() * 3 / 4 + 2);
            DecodeResult<NrbfObject> read = NrbfReader::Read(bytes.Value());
            ASSERT_TRUE(read.Ok() || !read.Error().empty());
        } else {
            ASSERT_FALSE(bytes.Error().empty());
        }
    }
}
