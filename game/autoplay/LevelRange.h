#pragma once
// A run of level indices, first to last inclusive, as typed on the command line: "12" or "0-341".
#include <optional>
#include <string_view>

struct LevelRange {
    int first = 0;
    int last = 0;

    int Count() const { return last - first + 1; }
    bool operator==(const LevelRange&) const = default;

    // "N" or "A-B" with 0 <= A <= B <= maxLevel, digits only; nothing for anything else.
    static std::optional<LevelRange> Parse(std::string_view text, int maxLevel);
};
