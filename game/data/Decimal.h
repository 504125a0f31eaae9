#pragma once
// A decimal number with the range of the platform's 128-bit decimal type (a 96-bit integer with 0
// to 28 digits after the point), kept as its text so no digit is lost. The text uses "." as the
// decimal separator, the desktop culture the game runs in.
#include <optional>
#include <string>
#include <string_view>

class Decimal {
public:
    Decimal() = default;  // 0

    // Optional spaces, an optional sign, digits with at most one "." among them, optional spaces.
    // Nothing when the text is not such a number or lies outside the type's range.
    static std::optional<Decimal> Parse(std::string_view text);

    // The number as written back: no leading zeros, the digits after the point as given.
    const std::string& ToString() const { return _text; }

    bool operator==(const Decimal& other) const = default;

private:
    explicit Decimal(std::string text) : _text(std::move(text)) {}

    std::string _text = "0";
};
