#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t Le16(const unsigned char* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

std::int64_t Le64(const unsigned char* p) {
    return static_cast<std::int64_t>(std::uint64_t(Le32(p)) | std::uint64_t(Le32(p + 4)) << 32);
}

std::vector<unsigned char> ReadRange(std::ifstream& in, std::streamoff from, std::size_t count) {
    std::vector<unsigned char> bytes(count);
    in.clear();
    in.seekg(from);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// RIFF chunks in order: "fmt " gives the frame size and rate, "data" the byte count.
std::optional<float> WaveLength(std::ifstream& in, std::streamoff size) {
    std::streamoff at = 12;
    std::uint32_t rate = 0, blockAlign = 0;
    while (at + 8 <= size) {
        auto head = ReadRange(in, at, 8);
        if (head.size() < 8) break;
        std::uint32_t chunkSize = Le32(&head[4]);
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            auto fmt = ReadRange(in, at + 8, 16);
            if (fmt.size() < 16) return std::nullopt;
            rate = Le32(&fmt[4]);
            blockAlign = Le16(&fmt[12]);
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            if (rate == 0 || blockAlign == 0) return std::nullopt;
            // A truncated file plays what it has.
            auto bytes = std::min<std::streamoff>(chunkSize, size - at - 8);
            return static_cast<float>(double(bytes / blockAlign) / rate);
        }
        at += 8 + chunkSize + (chunkSize & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

// The first page carries the identification header (rate at byte 12 of the packet); the last
// page's granule position is the number of samples in the stream.
std::optional<float> VorbisLength(std::ifstream& in, std::streamoff size) {
    auto first = ReadRange(in, 0, 27 + 255 + 30);
    if (first.size() < 28) return std::nullopt;
    std::size_t packet = 27 + first[26];
    if (first.size() < packet + 16 || first[packet] != 1 || std::memcmp(&first[packet + 1], "vorbis", 6) != 0)
        return std::nullopt;
    std::uint32_t rate = Le32(&first[packet + 12]);
    if (rate == 0) return std::nullopt;

    // A page is at most 65307 bytes, so the last one starts within the file's final 64 KiB.
    std::streamoff tailStart = std::max<std::streamoff>(0, size - 65536);
    auto tail = ReadRange(in, tailStart, static_cast<std::size_t>(size - tailStart));
    if (tail.size() < 14) return std::nullopt;
    // Searching backwards; a page with granule -1 ends no packet and is skipped.
    for (std::size_t i = tail.size() - 13; i-- > 0;) {
        if (std::memcmp(&tail[i], "OggS", 4) != 0 || tail[i + 4] != 0) continue;
        std::int64_t granule = Le64(&tail[i + 6]);
        if (granule >= 0) return static_cast<float>(double(granule) / rate);
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> AudioFileInfo::Length(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    auto magic = ReadRange(in, 0, 12);
    if (magic.size() < 12) return std::nullopt;
    if (std::memcmp(magic.data(), "RIFF", 4) == 0 && std::memcmp(&magic[8], "WAVE", 4) == 0)
        return WaveLength(in, size);
    if (std::memcmp(magic.data(), "OggS", 4) == 0) return VorbisLength(in, size);
    return std::nullopt;
}

}  // namespace engine
