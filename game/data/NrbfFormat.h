#pragma once
// Numbers and names of the MS-NRBF binary object format shared by its reader and writer.
#include <cstdint>
#include <string_view>

namespace NrbfFormat {

enum RecordType : uint8_t {
    SERIALIZED_STREAM_HEADER = 0,
    CLASS_WITH_ID = 1,
    SYSTEM_CLASS_WITH_MEMBERS = 2,
    CLASS_WITH_MEMBERS = 3,
    SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4,
    CLASS_WITH_MEMBERS_AND_TYPES = 5,
    BINARY_OBJECT_STRING = 6,
    BINARY_ARRAY = 7,
    MEMBER_PRIMITIVE_TYPED = 8,
    MEMBER_REFERENCE = 9,
    OBJECT_NULL = 10,
    MESSAGE_END = 11,
    BINARY_LIBRARY = 12,
    OBJECT_NULL_MULTIPLE_256 = 13,
    OBJECT_NULL_MULTIPLE = 14,
    ARRAY_SINGLE_PRIMITIVE = 15,
    ARRAY_SINGLE_OBJECT = 16,
    ARRAY_SINGLE_STRING = 17,
};

enum BinaryType : uint8_t {
    TYPE_PRIMITIVE = 0,
    TYPE_STRING = 1,
    TYPE_OBJECT = 2,
    TYPE_SYSTEM_CLASS = 3,
    TYPE_CLASS = 4,
    TYPE_OBJECT_ARRAY = 5,
    TYPE_STRING_ARRAY = 6,
    TYPE_PRIMITIVE_ARRAY = 7,
};

enum PrimitiveType : uint8_t {
    PRIMITIVE_BOOLEAN = 1,
    PRIMITIVE_BYTE = 2,
    PRIMITIVE_CHAR = 3,
    PRIMITIVE_DECIMAL = 5,
    PRIMITIVE_DOUBLE = 6,
    PRIMITIVE_INT16 = 7,
    PRIMITIVE_INT32 = 8,
    PRIMITIVE_INT64 = 9,
    PRIMITIVE_SBYTE = 10,
    PRIMITIVE_SINGLE = 11,
    PRIMITIVE_TIMESPAN = 12,
    PRIMITIVE_DATETIME = 13,
    PRIMITIVE_UINT16 = 14,
    PRIMITIVE_UINT32 = 15,
    PRIMITIVE_UINT64 = 16,
    PRIMITIVE_NULL = 17,
    PRIMITIVE_STRING = 18,
};

enum BinaryArrayType : uint8_t { ARRAY_SINGLE = 0 };

// Type names with the library of every generic argument left out, the form the reader compares.
inline constexpr std::string_view LIST_OF_STRING = "System.Collections.Generic.List`1[[System.String]]";
inline constexpr std::string_view DICTIONARY_OF_STRING_INT =
    "System.Collections.Generic.Dictionary`2[[System.String],[System.Int32]]";
inline constexpr std::string_view KEY_VALUE_PAIR_OF_STRING_INT =
    "System.Collections.Generic.KeyValuePair`2[[System.String],[System.Int32]]";
inline constexpr std::string_view STRING_EQUALITY_COMPARER =
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String]]";
// What newer runtimes keep internally for text keys; written out as the comparer above, but accepted.
inline constexpr std::string_view NON_RANDOMIZED_STRING_COMPARER =
    "System.Collections.Generic.NonRandomizedStringEqualityComparer";

}  // namespace NrbfFormat
