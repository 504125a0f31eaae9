/*
 * Checks that Base64 writes padded text in the standard alphabet, reads it back, and refuses
 * malformed text with an error message instead of partial bytes. The table tests look at Ok before
 * they touch Value.
 */
#include <gtest/gtest.h>

#include <random>

#include "data/Base64.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace

TEST(Base64, EncodesWithTheStandardAlphabetAndPadding) {
    // The last case reaches the final two letters of the alphabet: fb ff bf splits into the 6-bit
    // groups 62, 63, 62, 63, which are + / + /.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        DecodeResult<std::vector<uint8_t>> decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.Ok()) << encoded;
        EXPECT_EQ(decoded.Value(), Bytes(plain));
    }
}

TEST(Base64, DecodingSkipsSpacesAndForgivesMissingPadding) {
    const std::pair<const char*, const char*> cases[] = {
        {" Zm9v\r\nYmFy\t", "foobar"}, {"Zm9vYg", "foob"}, {"Zm9vYmE", "fooba"}, {"Zg = =", "f"}};
    for (const auto& [encoded, plain] : cases) {
        DecodeResult<std::vector<uint8_t>> decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.Ok()) << encoded << ": " << decoded.Error();
        EXPECT_EQ(decoded.Value(), Bytes(plain));
    }
}

TEST(Base64, RefusesTextThatNoEncoderWrites) {
    // Padding may be absent but not wrong, so Zg passes and Zg= does not. One character left over
    // after groups of four (Z, Zm9vY) holds only 6 bits, too few for a byte.
    for (const char* text : {"Z", "Zm9vY", "Zg=", "Zm9v=", "Zg===", "Zg==Zg==", "Zm9v!", "Zm-9", "===="}) {
        DecodeResult<std::vector<uint8_t>> decoded = Base64::Decode(text);
        EXPECT_FALSE(decoded.Ok()) << text;
        EXPECT_FALSE(decoded.Error().empty()) << text;
    }
}

TEST(Base64, AnyBytesComeBackUnchanged) {
    // The fixed seed makes a failure repeatable. Lengths run from 0 to 99.
    std::mt19937 random(99);
    for (int i = 0; i < 200; ++i) {
        std::vector<uint8_t> bytes(random() % 100);
        for (auto& b : bytes) b = static_cast<uint8_t>(random());
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)).Value(), bytes);
    }
}
