#pragma once
// A colour as four floats (red, green, blue, alpha) in 0..1. Multiplying by a number and adding
// colours act on all four channels, alpha included, the way the game's mixing rule expects.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color& o) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Linear blend from a to b by t (t is clamped to 0..1).
    static Color Lerp(const Color& a, const Color& b, float t);
    // Reads a web colour: "#RGB", "#RRGGBB", "#RGBA" or "#RRGGBBAA" (also a few colour names such
    // as "red"). Anything else gives nothing.
    static std::optional<Color> ParseHtml(std::string_view text);
    // "#" and six upper-case hexadecimal digits, channels rounded to the nearest byte.
    std::string ToHex() const;
    // The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

}  // namespace engine
