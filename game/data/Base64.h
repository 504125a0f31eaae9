#pragma once
// Base64 with the standard alphabet and "=" padding, no line breaks: the text form of the stored
// lists and dictionaries.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/DecodeResult.h"

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Accepts what the platform's decoder accepts (whitespace anywhere is skipped) and also text
    // whose final "=" padding was left off; any other character, a misplaced "=" or a length that
    // cannot come from whole bytes is an error.
    static DecodeResult<std::vector<uint8_t>> Decode(std::string_view text);
};
