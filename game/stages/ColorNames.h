#pragma once
// The colour names shown for the levels, by level index: next to the target swatch, on the clear
// screen and in the collection caption. The level controller copies the entry into the stage record
// at the start of every attempt, so the list, not the stage table, decides what the player reads.
#include <array>
#include <string>
#include <string_view>

inline constexpr int COLOR_NAME_COUNT = 342;
// Shown for a level index past the end of the list.
inline constexpr std::string_view COLOR_NAME_FALLBACK = "样品色";
// The tutorial's own colour name.
inline constexpr std::string_view COLOR_NAME_TUTORIAL = "样品橙色";

// Every name, indices 0 ... 341; the same name appears at several indices.
const std::array<std::string_view, COLOR_NAME_COUNT>& ColorNameArray();

// The name of level index i: the list's entry, or COLOR_NAME_FALLBACK outside the list.
std::string ColorNameOf(int index);
