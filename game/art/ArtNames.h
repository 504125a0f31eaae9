#pragma once
// Names of the sprites the game paints in code (RegisterGameArt registers them all). World sprites
// are painted at ART_PIXELS_PER_UNIT sprite pixels per world unit, the density of the 1080 × 1920
// reference screen with the game camera, so they are painted once, at the size they are seen;
// UI sprites at one sprite pixel per UI unit.
#include <string>

namespace ArtName {

inline constexpr float ART_PIXELS_PER_UNIT = 160;

// --- the level ---
inline constexpr const char* CONTAINER = "Level/Container";
inline constexpr const char* CONTAINER_TINT = "Level/ContainerTint";  // white parts, tinted with the base colour
inline constexpr const char* GATE_CLOSED = "Level/GateClosed";
inline constexpr const char* GATE_OPEN = "Level/GateOpen";
inline constexpr const char* RELEASE_UP = "Level/ReleaseUp";      // white face over a grey side: tinted
inline constexpr const char* RELEASE_DOWN = "Level/ReleaseDown";  // the same pressed in
inline constexpr const char* RELEASE_ICON = "Level/ReleaseIcon";  // white, untinted
inline constexpr const char* RELEASE_HALO = "Level/ReleaseHalo";
inline constexpr const char* PRESS_BAR = "Level/PressBar";
inline constexpr const char* PIPE = "Level/Pipe";
inline constexpr const char* TABLE = "Level/Table";              // a short strip drawn sliced to TABLE_WIDTH
inline constexpr float TABLE_WIDTH = 7.4f, TABLE_HEIGHT = 0.9f;  // world units, its highlight above
inline constexpr const char* BOKEH = "Level/Bokeh";
inline constexpr const char* GEM = "Level/Gem";  // white facets, tinted in play

// --- effects (world) ---
inline constexpr const char* STAR = "Fx/Star";
inline constexpr int CONFETTI_COUNT = 6;
std::string Confetti(int index);

// --- the glasses ---
std::string GlassFront(int index);  // ordinary glass 0 or 1, drawn over the liquid
std::string GlassBack(int index);   // its shadow and faint inside, drawn under the liquid
std::string PictureFront(int order);
std::string PictureBack(int order);
std::string PictureMask(int order);  // the picture in colour, revealed at a clear
// The bold dashed mark of the active fill line, `width` world units across, with a small flag.
std::string LineMark(float width);

// --- the UI ---
inline constexpr const char* CARD = "UI/Card";  // nine-sliced
inline constexpr float CARD_BORDER = 44;
inline constexpr const char* SWATCH = "UI/Swatch";  // white, tinted with the target colour
inline constexpr const char* BADGE_MISS = "UI/BadgeMiss";
inline constexpr const char* BADGE_OVERFLOW = "UI/BadgeOverflow";
inline constexpr const char* BADGE_WARNING = "UI/BadgeWarning";
inline constexpr const char* GEM_ICON = "UI/Gem";  // cyan to violet

}  // namespace ArtName
