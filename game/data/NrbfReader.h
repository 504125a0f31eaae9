#pragma once
// Reads one MS-NRBF binary object message holding a list of texts or a text-to-integer dictionary,
// as the platform's binary formatter writes them under either common runtime (the library in type
// names is ignored, texts may be written once and referred to again, ids may skip numbers and
// references may point forward). Anything after the message-end record, such as the zero padding
// of a whole stream buffer, is ignored.
//
// Only the records those two shapes need are understood; every other record, type or layout is
// refused with a sentence saying what and where. Nothing named in the data is ever created, no byte
// past the input is read, and every count is checked against the bytes left before it is used, so
// damaged or hostile input costs time and memory in proportion to its length.
#include <cstdint>
#include <span>
#include <variant>

#include "data/DecodeResult.h"
#include "data/StringIntDict.h"
#include "data/StringList.h"

// What a message can hold: nothing (a null root), a list or a dictionary.
using NrbfObject = std::variant<std::monostate, StringList, StringIntDict>;

class NrbfReader {
public:
    static DecodeResult<NrbfObject> Read(std::span<const uint8_t> bytes);
};
