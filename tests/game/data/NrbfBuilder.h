/*
 * Appends records to one growing buffer through chained calls. Nothing is checked: ids, lengths
 * and the order of records are up to the caller, which is what lets a test put parts out of order
 * or leave them out. A usual message is Header, any Library records, the root object, the records
 * it refers to, and End; Bytes then gives the result.
 */
#pragma once
// Builds MS-NRBF messages byte by byte for tests: the variants other runtimes write and damaged
// messages the reader must refuse.
#include <cstdint>
#include <string>
#include <vector>

namespace nrbftest {

// Starts with its comma so that it can be appended straight to a type name.
inline const std::string CORE_LIB =
    ", System.Private.CoreLib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=7cec85d7bea7798e";
inline const std::string STRING_ARG = "[System.String" + CORE_LIB + "]";
inline const std::string INT_ARG = "[System.Int32" + CORE_LIB + "]";
inline const std::string LIST = "System.Collections.Generic.List`1[" + STRING_ARG + "]";
inline const std::string DICT = "System.Collections.Generic.Dictionary`2[" + STRING_ARG + "," + INT_ARG + "]";
inline const std::string COMPARER =
    "System.Collections.Generic.GenericEqualityComparer`1[" + STRING_ARG + "]";
inline const std::string PAIR =
    "System.Collections.Generic.KeyValuePair`2[" + STRING_ARG + "," + INT_ARG + "]";

class Message {
public:
    Message& Byte(uint8_t b) {
        _bytes.push_back(b);
        return *this;
    }
    // Writes the lowest byte first whatever the machine's own order. The cast to unsigned gives
    // negative numbers their two's complement bytes, so -1 becomes FF FF FF FF.
    Message& Int(int32_t v) {
        for (int i = 0; i < 4; ++i)
            _bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // The length goes first, seven bits to a byte with the lowest group in front, and the high bit
    // set while more follow: 200 becomes C8 01. It counts bytes, not characters, and an empty text
    // is a single 0.
    Message& Text(const std::string& s) {
        for (uint32_t n = static_cast<uint32_t>(s.size());; n >>= 7) {
            _bytes.push_back(static_cast<uint8_t>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
            if (n < 0x80) break;
        }
        _bytes.insert(_bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Root id 1 matches the fixed object id that ListObject and DictObject write; the rest is
    // header id -1 and format version 1.0.
    Message& Header(int32_t rootId = 1) { return Byte(0).Int(rootId).Int(-1).Int(1).Int(0); }
    Message& Library(int32_t id, const std::string& name) { return Byte(12).Int(id).Text(name); }
    Message& String(int32_t id, const std::string& s) { return Byte(6).Int(id).Text(s); }
    // The id may belong to a record that is only written later.
    Message& Ref(int32_t id) { return Byte(9).Int(id); }
    Message& End() { return Byte(11); }

    // A list object in a library (as a class record with library id 2) whose items array is id itemsId.
    Message& ListObject(int32_t itemsId, int32_t size, int32_t version, const std::string& name = LIST) {
        Byte(5).Int(1).Text(name).Int(3).Text("_items").Text("_size").Text("_version");
        // One type byte for each member comes first (string array, primitive, primitive), then an
        // 8 for Int32 for each of the two primitives, then the library id. The message therefore
        // needs a Library record with id 2.
        Byte(6).Byte(0).Byte(0).Byte(8).Byte(8).Int(2);
        return Ref(itemsId).Int(size).Int(version);
    }
    // Writes only the head; the caller must add records that fill length slots, such as String,
    // Ref or a null (byte 10).
    Message& StringArray(int32_t id, int32_t length) { return Byte(17).Int(id).Int(length); }

    // A dictionary object with four members whose comparer and pairs are referred to by id.
    Message& DictObject(int32_t version, int32_t comparerId, int32_t hashSize, int32_t pairsId) {
        Byte(4)
            .Int(1)
            .Text(DICT)
            .Int(4)
            .Text("Version")
            .Text("Comparer")
            .Text("HashSize")
            .Text("KeyValuePairs");
        // The four type bytes are followed by their details in member order: 8 for an Int32, a
        // class name for the comparer and the pairs. Record type 4 has no library id, unlike the
        // one in ListObject.
        Byte(0).Byte(3).Byte(0).Byte(3).Byte(8).Text(COMPARER).Byte(8).Text(PAIR + "[]");
        return Int(version).Ref(comparerId).Int(hashSize).Ref(pairsId);
    }
    Message& Comparer(int32_t id, const std::string& name = COMPARER) {
        return Byte(4).Int(id).Text(name).Int(0);
    }
    // Only the head again: length pairs must follow, the first with its full layout.
    Message& PairArray(int32_t id, int32_t length) {
        return Byte(7).Int(id).Byte(0).Int(1).Int(length).Byte(3).Text(PAIR);
    }
    // Declares the layout of a pair; the caller adds the key as a String record and the value as a
    // bare Int.
    Message& FirstPair(int32_t id) {
        return Byte(4).Int(id).Text(PAIR).Int(2).Text("key").Text("value").Byte(1).Byte(0).Byte(8);
    }
    // Takes member names and types from the earlier object layoutId, so only the key and value
    // follow.
    Message& NextPair(int32_t id, int32_t layoutId) { return Byte(1).Int(id).Int(layoutId); }

    const std::vector<uint8_t>& Bytes() const { return _bytes; }

private:
    std::vector<uint8_t> _bytes;
};

}  // namespace nrbftest
