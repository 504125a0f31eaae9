#include "data/NrbfWriter.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "data/NrbfFormat.h"
#include "data/StringIntDict.h"
#include "data/StringList.h"

using namespace NrbfFormat;

namespace {

// Generic arguments name their library in full, as the original runtime writes them.
const std::string LIBRARY = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string STRING_ARGUMENT = "[System.String" + LIBRARY + "]";
const std::string INT_ARGUMENT = "[System.Int32" + LIBRARY + "]";
const std::string LIST_NAME = "System.Collections.Generic.List`1[" + STRING_ARGUMENT + "]";
const std::string DICTIONARY_NAME =
    "System.Collections.Generic.Dictionary`2[" + STRING_ARGUMENT + "," + INT_ARGUMENT + "]";
const std::string COMPARER_NAME =
    "System.Collections.Generic.GenericEqualityComparer`1[" + STRING_ARGUMENT + "]";
const std::string PAIR_NAME =
    "System.Collections.Generic.KeyValuePair`2[" + STRING_ARGUMENT + "," + INT_ARGUMENT + "]";

// The in-memory stream the formatter writes into, with the platform's growth rule.
class GrowableStream {
public:
    void Write(const uint8_t* data, size_t count) {
        size_t needed = _length + count;
        if (needed > _buffer.size()) _buffer.resize(std::max({needed, size_t{256}, _buffer.size() * 2}), 0);
        std::memcpy(_buffer.data() + _length, data, count);
        _length = needed;
    }
    std::vector<uint8_t> TakeBuffer() { return std::move(_buffer); }

private:
    std::vector<uint8_t> _buffer;  // its size is the stream's capacity
    size_t _length = 0;
};

// Writes the message in the same pieces as the formatter: no piece is longer than 256 bytes, which
// is what makes the padded length always the smallest 256 · 2^k that holds the message.
class MessageWriter {
public:
    void Byte(uint8_t value) { _stream.Write(&value, 1); }

    void Int32(int32_t value) {
        uint32_t bits = static_cast<uint32_t>(value);
        uint8_t bytes[4] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                            static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
        _stream.Write(bytes, 4);
    }

    // UTF-8 bytes after their count in 7-bit groups, low group first.
    void Text(const std::string& text) {
        uint8_t prefix[5];
        size_t used = 0;
        for (uint32_t n = static_cast<uint32_t>(text.size());; n >>= 7) {
            prefix[used++] = static_cast<uint8_t>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0));
            if (n < 0x80) break;
        }
        _stream.Write(prefix, used);
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
        for (size_t done = 0; done < text.size(); done += 256)
            _stream.Write(bytes + done, std::min<size_t>(256, text.size() - done));
    }

    void Header() {
        Byte(SERIALIZED_STREAM_HEADER);
        Int32(1);   // root object id
        Int32(-1);  // header id
        Int32(1);   // major version
        Int32(0);   // minor version
    }

    void Reference(int32_t id) {
        Byte(MEMBER_REFERENCE);
        Int32(id);
    }

    void String(int32_t id, const std::string& text) {
        Byte(BINARY_OBJECT_STRING);
        Int32(id);
        Text(text);
    }

    // A run of empty array slots, in the shortest of the three null records.
    void Nulls(int32_t count) {
        if (count <= 0) return;
        if (count == 1) {
            Byte(OBJECT_NULL);
        } else if (count < 256) {
            Byte(OBJECT_NULL_MULTIPLE_256);
            Byte(static_cast<uint8_t>(count));
        } else {
            Byte(OBJECT_NULL_MULTIPLE);
            Int32(count);
        }
    }

    std::vector<uint8_t> Finish() {
        Byte(MESSAGE_END);
        return _stream.TakeBuffer();
    }

private:
    GrowableStream _stream;
};

// Object ids as the formatter hands them out: one counter, advanced on every look-up of an object
// that is not the one looked up just before, even when the object already has an id. So a text
// met again later costs a number, while the same text twice in a row does not.
class TextIds {
public:
    explicit TextIds(int32_t next) : _next(next) {}

    // The id for text and whether it is written now (false: refer to the earlier one).
    std::pair<int32_t, bool> Lookup(const std::string& text) {
        if (_hasPrevious && text == _previous) return {_previousId, false};
        int32_t candidate = _next++;
        auto [it, isNew] = _ids.emplace(text, candidate);
        _previous = text;
        _previousId = it->second;
        _hasPrevious = true;
        return {it->second, isNew};
    }

private:
    int32_t _next;
    std::unordered_map<std::string, int32_t> _ids;
    std::string _previous;
    int32_t _previousId = 0;
    bool _hasPrevious = false;
};

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const StringList& list) {
    constexpr int32_t ROOT_ID = 1, ITEMS_ID = 2;
    MessageWriter out;
    out.Header();

    // The list object: its items array is referred to and written after it.
    out.Byte(SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES);
    out.Int32(ROOT_ID);
    out.Text(LIST_NAME);
    out.Int32(3);
    out.Text("_items");
    out.Text("_size");
    out.Text("_version");
    out.Byte(TYPE_STRING_ARRAY);
    out.Byte(TYPE_PRIMITIVE);
    out.Byte(TYPE_PRIMITIVE);
    out.Byte(PRIMITIVE_INT32);
    out.Byte(PRIMITIVE_INT32);
    out.Reference(ITEMS_ID);
    out.Int32(list.Count());
    out.Int32(list.Version());

    // The items array, as long as the capacity: the texts, then the unused slots as nulls.
    out.Byte(ARRAY_SINGLE_STRING);
    out.Int32(ITEMS_ID);
    out.Int32(list.Capacity());
    TextIds ids(ITEMS_ID + 1);
    for (const std::string& item : list) {
        auto [id, isNew] = ids.Lookup(item);
        if (isNew)
            out.String(id, item);
        else
            out.Reference(id);
    }
    out.Nulls(list.Capacity() - list.Count());
    return out.Finish();
}

std::vector<uint8_t> NrbfWriter::Write(const StringIntDict& dict) {
    constexpr int32_t ROOT_ID = 1, COMPARER_ID = 2, PAIRS_ID = 3;
    // A dictionary never added to has no buckets and writes no pairs array at all.
    const bool hasPairs = dict.HashSize() != 0;
    MessageWriter out;
    out.Header();

    // The dictionary object: comparer and pairs array are referred to and written after it.
    out.Byte(SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES);
    out.Int32(ROOT_ID);
    out.Text(DICTIONARY_NAME);
    out.Int32(hasPairs ? 4 : 3);
    out.Text("Version");
    out.Text("Comparer");
    out.Text("HashSize");
    if (hasPairs) out.Text("KeyValuePairs");
    out.Byte(TYPE_PRIMITIVE);
    out.Byte(TYPE_SYSTEM_CLASS);
    out.Byte(TYPE_PRIMITIVE);
    if (hasPairs) out.Byte(TYPE_SYSTEM_CLASS);
    out.Byte(PRIMITIVE_INT32);
    out.Text(COMPARER_NAME);
    out.Byte(PRIMITIVE_INT32);
    if (hasPairs) out.Text(PAIR_NAME + "[]");
    out.Int32(dict.Version());
    out.Reference(COMPARER_ID);
    out.Int32(dict.HashSize());
    if (hasPairs) out.Reference(PAIRS_ID);

    // The comparer: a class with no members.
    out.Byte(SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES);
    out.Int32(COMPARER_ID);
    out.Text(COMPARER_NAME);
    out.Int32(0);
    if (!hasPairs) return out.Finish();

    // The pairs: value objects written in place with negative ids, the first with its member
    // layout, the others referring to it.
    out.Byte(BINARY_ARRAY);
    out.Int32(PAIRS_ID);
    out.Byte(ARRAY_SINGLE);
    out.Int32(1);  // rank
    out.Int32(dict.Count());
    out.Byte(TYPE_SYSTEM_CLASS);
    out.Text(PAIR_NAME);
    int32_t next = PAIRS_ID + 1;
    int32_t layoutId = 0;
    for (const auto& [key, value] : dict) {
        int32_t pairId = -(next++);
        if (layoutId == 0) {
            layoutId = pairId;
            out.Byte(SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES);
            out.Int32(pairId);
            out.Text(PAIR_NAME);
            out.Int32(2);
            out.Text("key");
            out.Text("value");
            out.Byte(TYPE_STRING);
            out.Byte(TYPE_PRIMITIVE);
            out.Byte(PRIMITIVE_INT32);
        } else {
            out.Byte(CLASS_WITH_ID);
            out.Int32(pairId);
            out.Int32(layoutId);
        }
        out.String(next++, key);
        out.Int32(value);
    }
    return out.Finish();
}
