/*
 * Converts colours to and from web text and blends them. ParseHtml sends text starting with # to
 * ParseDigits and looks up the rest in a fixed name table; both report bad input as an empty
 * optional.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseDigits(std::string_view hex) {
    std::array<int, 8> d{};
    // Checked before the loop, which would otherwise write past the eight slots of d.
    if (hex.size() > d.size()) return std::nullopt;
    for (std::size_t i = 0; i < hex.size(); ++i)
        if ((d[i] = HexDigit(hex[i])) < 0) return std::nullopt;
    // Two digits make one channel; short forms use a digit twice, so #F80 reads as FF, 88, 00 and
    // gives 1, 0.533, 0.
    auto byte = [&](int hi, int lo) { return (d[hi] * 16 + d[lo]) / 255.0f; };
    switch (hex.size()) {
        case 3: return Color(byte(0, 0), byte(1, 1), byte(2, 2));
        case 4: return Color(byte(0, 0), byte(1, 1), byte(2, 2), byte(3, 3));
        case 6: return Color(byte(0, 1), byte(2, 3), byte(4, 5));
        case 8: return Color(byte(0, 1), byte(2, 3), byte(4, 5), byte(6, 7));
        default: return std::nullopt;
    }
}

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedColor, 9> NAMED{{
    {"red", {1, 0, 0}}, {"green", {0, 1, 0}}, {"blue", {0, 0, 1}},
    {"white", {1, 1, 1}}, {"black", {0, 0, 0}}, {"yellow", {1, 0.92f, 0.016f}},
    {"cyan", {0, 1, 1}}, {"magenta", {1, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f}},
}};

}  // namespace

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

std::optional<Color> Color::ParseHtml(std::string_view text) {
    if (!text.empty() && text[0] == '#') return ParseDigits(text.substr(1));
    // Names must match exactly, lower case included.
    for (const auto& named : NAMED)
        if (named.name == text) return named.color;
    return std::nullopt;
}

std::string Color::ToHex() const {
    // Clamping keeps each channel to two digits; 0.5 becomes 127.5 and rounds up to 128, written
    // 80. Alpha is left out.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Exactly fits #, six digits and the closing null.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", byte(r), byte(g), byte(b));
    return buffer;
}

}  // namespace engine
