/*
 * Keeps resource paths in one place as compile-time constants.
 */
#pragma once
// Resource paths the code loads.
#include <string_view>

namespace ResourcesPath {
inline constexpr std::string_view COLOR_DATA_NEW = "Excel/Color_Data_New";
inline constexpr std::string_view PROJECT_SETTING = "Data/ProjectSetting";
inline constexpr std::string_view CACHE_DATA = "Data/CacheData";
inline constexpr std::string_view LEVEL_SELECT_BUTTON = "Prefab/UI/LevelSelectButton";
// A pattern, not a path: {0} must be filled first, as in Skins/glass_3_1.
inline constexpr std::string_view SKIN_SPRITE_FORMAT = "Skins/glass_{0}_1";
}  // namespace ResourcesPath
