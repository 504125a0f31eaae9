#pragma once
// Writes a list of texts or a text-to-integer dictionary in the MS-NRBF binary object format,
// record for record as the platform's binary formatter writes those two collections, and returns
// the whole backing buffer of the in-memory stream it wrote into: the message followed by zero
// bytes up to the stream's capacity. That capacity starts at 0 and, whenever a write would pass
// it, grows to the largest of the size needed, 256 bytes and twice the old capacity.
//
// Equal texts in a list are written once and referred to afterwards, as the formatter does for the
// one text object the app's literals share.
#include <cstdint>
#include <vector>

class StringList;
class StringIntDict;

class NrbfWriter {
public:
    static std::vector<uint8_t> Write(const StringList& list);
    static std::vector<uint8_t> Write(const StringIntDict& dict);
};
