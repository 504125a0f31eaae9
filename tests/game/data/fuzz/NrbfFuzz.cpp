// A libFuzzer entry for the reader of stored collections. It is not part of the CMake build; from
// the repository root, build and run it with clang:
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. -Igame \
//       tests/game/data/fuzz/NrbfFuzz.cpp game/data/NrbfReader.cpp game/data/NrbfWriter.cpp \
//       game/data/Base64.cpp game/data/StringList.cpp game/data/StringIntDict.cpp -o nrbf-fuzz
//   ./nrbf-fuzz -max_total_time=300 -max_len=8192 CORPUS_FOLDER
//
// A corpus to start from: the decoded Base64 texts of tests/game/data/fixtures/nrbf-mono.json, one
// file each. Besides crashes and hangs it stops on a collection that reads but does not read back
// the same after being written.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/Base64.h"
#include "data/NrbfReader.h"
#include "data/NrbfWriter.h"

namespace {

void CheckWritesBack(const NrbfObject& object) {
    std::vector<uint8_t> written;
    if (const auto* list = std::get_if<StringList>(&object)) written = NrbfWriter::Write(*list);
    if (const auto* dict = std::get_if<StringIntDict>(&object)) written = NrbfWriter::Write(*dict);
    if (written.empty()) return;
    DecodeResult<NrbfObject> again = NrbfReader::Read(written);
    if (!again.Ok() || !(again.Value() == object)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes as a message, and the same bytes as the Base64 text the store holds.
    DecodeResult<NrbfObject> read = NrbfReader::Read({data, size});
    if (read.Ok()) CheckWritesBack(read.Value());
    DecodeResult<std::vector<uint8_t>> bytes =
        Base64::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (bytes.Ok()) {
        DecodeResult<NrbfObject> fromText = NrbfReader::Read(bytes.Value());
        if (fromText.Ok()) CheckWritesBack(fromText.Value());
    }
    return 0;
}
