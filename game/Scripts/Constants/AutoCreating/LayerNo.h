/*
 * Numbers the layers and derives a one-bit mask from each, so masks combine with bitwise or and
 * follow a renumbered layer.
 */
#pragma once
// Physics layers by number, and their masks (2 to the power of the number).

namespace LayerNo {
inline constexpr int DEFAULT = 0;
inline constexpr int TRANSPARENT_FX = 1;
inline constexpr int IGNORE_RAYCAST = 2;
inline constexpr int WATER = 4;
inline constexpr int UI = 5;
inline constexpr int BACK = 8;
inline constexpr int EFFECT = 9;
// The numbered water layers are not one run: FX sits at 13 and WATER_4 at 14, so a range test
// would go wrong.
inline constexpr int WATER_1 = 10;
inline constexpr int WATER_2 = 11;
inline constexpr int WATER_3 = 12;
inline constexpr int FX = 13;
inline constexpr int WATER_4 = 14;
inline constexpr int SKIN_FX = 15;
inline constexpr int GEM_BOX = 16;
}  // namespace LayerNo

namespace LayerMaskNo {
// Numbers and masks are both int and easily swapped: WATER is layer 4 with mask 16, while 4 used
// as a mask means IGNORE_RAYCAST.
inline constexpr int DEFAULT = 1 << LayerNo::DEFAULT;
inline constexpr int TRANSPARENT_FX = 1 << LayerNo::TRANSPARENT_FX;
inline constexpr int IGNORE_RAYCAST = 1 << LayerNo::IGNORE_RAYCAST;
inline constexpr int WATER = 1 << LayerNo::WATER;
inline constexpr int UI = 1 << LayerNo::UI;
inline constexpr int BACK = 1 << LayerNo::BACK;
inline constexpr int EFFECT = 1 << LayerNo::EFFECT;
inline constexpr int WATER_1 = 1 << LayerNo::WATER_1;
inline constexpr int WATER_2 = 1 << LayerNo::WATER_2;
inline constexpr int WATER_3 = 1 << LayerNo::WATER_3;
inline constexpr int FX = 1 << LayerNo::FX;
inline constexpr int WATER_4 = 1 << LayerNo::WATER_4;
inline constexpr int SKIN_FX = 1 << LayerNo::SKIN_FX;
inline constexpr int GEM_BOX = 1 << LayerNo::GEM_BOX;
}  // namespace LayerMaskNo
