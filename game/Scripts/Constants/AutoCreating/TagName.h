#pragma once
// Tags the code tests.
#include <string_view>

namespace TagName {
inline constexpr std::string_view UNTAGGED = "Untagged";
inline constexpr std::string_view WATER_DROP = "WaterDrop";
inline constexpr std::string_view GLASS = "Glass";
inline constexpr std::string_view GEM = "Gem";
}  // namespace TagName
