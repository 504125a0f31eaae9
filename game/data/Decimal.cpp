/*
 * Turns text into a decimal by checking and regrouping its characters; nothing is converted to a
 * number, so no digit can be rounded away. Parse trims, takes the sign, splits at the point,
 * judges the range on the digits with the point removed, and then builds the normal text.
 */
#include "data/Decimal.h"

namespace {

constexpr std::string_view TWO_TO_THE_96 = "79228162514264337593543950336";
constexpr size_t MAX_SCALE = 28;

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the digits (no leading zeros) name an integer below 2^96.
bool FitsIn96Bits(std::string_view digits) {
    // Without leading zeros the shorter text is the smaller number, and at equal length character
    // order is numeric order.
    if (digits.size() != TWO_TO_THE_96.size()) return digits.size() < TWO_TO_THE_96.size();
    return digits < TWO_TO_THE_96;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only the first point splits the text; a second one stays in the fraction and fails the digit
    // check.
    size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    for (std::string_view part : {whole, fraction})
        for (char c : part)
            if (!IsDigit(c)) return std::nullopt;
    if (fraction.size() > MAX_SCALE) return std::nullopt;

    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    // Trailing zeros count towards the 96 bits: "0.050" gives "0050" here, and "50" is what gets
    // measured.
    std::string all = std::string(whole) + std::string(fraction);
    size_t firstNonZero = all.find_first_not_of('0');
    std::string_view significant =
        firstNonZero == std::string::npos ? std::string_view() : std::string_view(all).substr(firstNonZero);
    if (!FitsIn96Bits(significant)) return std::nullopt;

    std::string normal = whole.empty() ? "0" : std::string(whole);
    if (point != std::string_view::npos && !fraction.empty()) normal += "." + std::string(fraction);
    // Zero has no sign.
    if (negative && !significant.empty()) normal = "-" + normal;
    return Decimal(std::move(normal));
}
