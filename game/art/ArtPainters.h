#pragma once
// The families of painted sprites, each registering its own (RegisterGameArt calls them all), and
// the few drawing helpers they share. Internal to game/art.
#include <vector>

#include "art/ArtNames.h"
#include "engine/core/Color.h"
#include "engine/core/Vec.h"

namespace engine {
class Canvas;
}

namespace art {

void RegisterGlassArt();
void RegisterPictureArt();
void RegisterLevelArt();
void RegisterEffectArt();
void RegisterUiArt();

// The palette every family draws with.
inline constexpr engine::Color WHITE{1, 1, 1, 1};
inline constexpr engine::Color INK{0.169f, 0.169f, 0.2f, 1};  // #2B2B33
inline constexpr engine::Color SHADOW{0.12f, 0.12f, 0.2f, 0.22f};
inline constexpr engine::Color AMBER{1.0f, 0.72f, 0.18f, 1};
inline constexpr engine::Color MISS_RED{0.93f, 0.3f, 0.33f, 1};
inline constexpr engine::Color GREEN{0.27f, 0.78f, 0.45f, 1};
inline constexpr engine::Color CYAN{0.22f, 0.86f, 0.98f, 1};
inline constexpr engine::Color VIOLET{0.55f, 0.33f, 0.98f, 1};

// Sprite pixels for world units.
constexpr float Px(float units) { return units * ArtName::ART_PIXELS_PER_UNIT; }
constexpr int PxInt(float units) { return static_cast<int>(units * ArtName::ART_PIXELS_PER_UNIT + 0.999f); }

// A white glyph of a drop (round below, pointed above) centred on c, `height` tall.
std::vector<engine::Vec2> DropGlyph(engine::Vec2 c, float height);
// A five-pointed star around c.
std::vector<engine::Vec2> StarPoints(engine::Vec2 c, float outer, float inner, float turnDegrees = 0);

}  // namespace art
