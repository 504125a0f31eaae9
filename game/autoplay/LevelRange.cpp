/*
 * Reads a level range from text by splitting it at the first dash and checking both halves.
 */
#include "autoplay/LevelRange.h"

#include <charconv>

namespace {

std::optional<int> ParseIndex(std::string_view text) {
    // Digits only: from_chars would take a sign, and "1-2-3" must not read as 1 and "-2".
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for an int ends here as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<LevelRange> LevelRange::Parse(std::string_view text, int maxLevel) {
    auto dash = text.find('-');
    std::optional<int> first = ParseIndex(text.substr(0, dash));
    // Without a dash the one index is both ends, so "12" gives 12 to 12; "5-" has an empty half
    // and fails.
    std::optional<int> last = dash == std::string_view::npos ? first : ParseIndex(text.substr(dash + 1));
    if (!first || !last || *first > *last || *last > maxLevel) return std::nullopt;
    return LevelRange{*first, *last};
}
