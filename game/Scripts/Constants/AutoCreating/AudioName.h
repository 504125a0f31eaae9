#pragma once
// Music and sound-effect names, and the folders they load from.
#include <string_view>

namespace AudioName {
inline constexpr std::string_view BGM_FOLDER = "Audio/BGM";
inline constexpr std::string_view SE_FOLDER = "Audio/SE";
inline constexpr std::string_view BGM_TITLE = "BGM_Title";
inline constexpr std::string_view BGM_INGAME = "BGM_InGame";
inline constexpr std::string_view BGM_RESULT = "BGM_Result";
inline constexpr std::string_view SE_BUTTON = "SE_Button";
inline constexpr std::string_view SE_CLEAR = "SE_Clear";
inline constexpr std::string_view SE_MISS = "SE_Miss";
}  // namespace AudioName
