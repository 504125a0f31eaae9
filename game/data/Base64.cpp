/*
 * Converts bytes to Base64 text and back, three bytes to four characters of six bits each. Both
 * directions collect bits in a 24-bit group and treat an incomplete last group separately. Decode
 * checks as it reads and returns a Failure with a message at the first problem.
 */
#include "data/Base64.h"

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSkippedSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 1 to 3 bytes need 4 characters, 4 bytes need 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        text += ALPHABET[(group >> 6) & 63];
        text += ALPHABET[group & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, placed at the top of the group with zeros below. The single
        // byte 77 gives sextets 19 and 16, so "TQ==".
        uint32_t group = uint32_t{bytes[i]} << 16;
        if (rest == 2) group |= uint32_t{bytes[i + 1]} << 8;
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        text += rest == 2 ? ALPHABET[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

DecodeResult<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    using Result = DecodeResult<std::vector<uint8_t>>;
    std::vector<uint8_t> bytes;
    // The extra 3 leaves room for a tail without padding, which the division rounds away.
    bytes.reserve(text.size() / 4 * 3 + 3);
    uint32_t group = 0;
    size_t digits = 0;   // sextets read so far
    size_t padding = 0;  // "=" read so far; nothing but more "=" and spaces may follow one
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (IsSkippedSpace(c)) continue;
        if (c == '=') {
            if (++padding > 2) return Result::Failure("Base64 text has more than two \"=\" at its end");
            continue;
        }
        int sextet = SextetOf(c);
        if (sextet < 0)
            return Result::Failure("Base64 text holds the character code " +
                                   std::to_string(static_cast<unsigned char>(c)) + " at position " +
                                   std::to_string(i));
        if (padding > 0) return Result::Failure("Base64 text has \"=\" before its end");
        group = (group << 6) | static_cast<uint32_t>(sextet);
        if (++digits % 4 == 0) {
            bytes.push_back(static_cast<uint8_t>(group >> 16));
            bytes.push_back(static_cast<uint8_t>(group >> 8));
            bytes.push_back(static_cast<uint8_t>(group));
            group = 0;
        }
    }
    size_t tail = digits % 4;
    // One leftover character carries only six bits, too few for a byte.
    if (tail == 1) return Result::Failure("Base64 text ends in the middle of a byte");
    // Padding may be absent, but if present it must complete the group: "TQ" and "TQ==" pass,
    // "TQ=" fails.
    if (padding > 0 && (tail == 0 || tail + padding != 4))
        return Result::Failure("Base64 text has the wrong number of \"=\" at its end");
    if (tail == 2) {
        // Two sextets hold 12 bits, of which the low 4 are filler: "TQ" gives 19 * 64 + 16 = 1232,
        // and 1232 >> 4 is 77 again.
        bytes.push_back(static_cast<uint8_t>(group >> 4));
    } else if (tail == 3) {
        // Three sextets hold 18 bits: two bytes and 2 filler bits.
        bytes.push_back(static_cast<uint8_t>(group >> 10));
        bytes.push_back(static_cast<uint8_t>(group >> 2));
    }
    return Result::Success(std::move(bytes));
}
