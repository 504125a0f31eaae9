#pragma once
// Where everything of a level stands, in world units (y up), and the numbers its physics runs with.
// The game code fixes a few of them and the rest follow:
//   - drops count as out of their source below local height -15, so each container's drop root
//     sits SOURCE_DEPTH above the top of its gate, and the pipe that far above the liquid;
//   - the press bar waits at height 1 (1.5 on collection levels) and rests at -2.05, rising 0.175
//     for every 20 drops, so the glasses are as wide as 20 drops are per 0.175 of height and their
//     floor lies where the bar then meets the liquid;
//   - overflow counts from 275 drops in glass 0 and 180 in glass 1, so those are the glasses' sizes
//     when poured full (the walls themselves are in art/GlassShapes, shared with their art).
// Measured with the tool in tests/game/scenes (see its header).
#include <array>

#include "engine/core/Vec.h"

namespace LevelLayout {

// --- camera ---
inline constexpr float CAMERA_Y = 0.7f;
// The camera keeps the visible width of a 640 × 1136 screen with a half-height of 6 there.
inline constexpr float BASIS_CAMERA_SIZE = 6;
inline constexpr float BASIS_ASPECT = 0.5633803f;  // 640 / 1136

// --- drops ---
inline constexpr float DROP_RADIUS = 0.065f;
inline constexpr float DROP_FRICTION = 0.05f;
inline constexpr float DROP_DENSITY = 1;
// How far a lone drop's liquid reaches, relative to its body, so touching drops flow together.
inline constexpr float LIQUID_REACH = 1.35f;
inline constexpr float SOURCE_DEPTH = 15;

// --- glasses (origin: the lowest point of the inner floor) ---
// Set where the press bar, resting at its height for the drops in the glass, meets the liquid's
// surface as measured: it settles within a drop's width of it all the way up.
inline constexpr engine::Vec2 GLASS_POSITION{0, -2.45f};
inline constexpr engine::Vec2 PICTURE_POSITION{0, -2.45f};

// --- containers (the left one; the right is its mirror image) ---
inline constexpr float GATE_TOP = 1.8f;
// Distance from the middle of the screen to the inside of each container's inner wall. The pipe
// of the third colour pours between the two, so the gap leaves its drops room; and the streams
// must not touch on their way down, as a drop that meets the other colour in the air takes that
// colour's look for good. The picture glasses' mouths are narrower, so there the gates sit a
// little closer together.
inline constexpr float CONTAINER_GAP = 0.3f;
inline constexpr float CONTAINER_GAP_NARROW = 0.2f;
inline constexpr int CONTAINER_DROPS = 64;    // drops in each container at the start
inline constexpr float REFILL_HEIGHT = 0.95f;  // refill point above the gate, inside the container
inline constexpr float REFILL_INSET = 0.85f;  // and this far from the inner wall
inline constexpr float COUNTER_BELOW_GATE = 0.4f;
inline constexpr engine::Vec2 COUNTER_AREA{0.52f, 0.2f};

// --- release buttons (their x is set by the buttons themselves, against the screen's edges) ---
inline constexpr float BUTTON_Y = -0.9f;

// --- press bar ---
inline constexpr float PRESS_BAR_WAIT = 1;
inline constexpr engine::Vec2 PRESS_BAR_SIZE{1.0f, 0.12f};
inline constexpr float PRESS_BAR_DENSITY = 0.6f;  // a few drops' weight when it falls on the liquid

// --- the third-colour pipe ---
inline constexpr float PIPE_Y = 17;       // its drops fall into view from far above
inline constexpr float PIPE_MOUTH_Y = 2.55f;  // where the drawn pipe ends, between the containers

// --- traps ---
// The overflow trap: both sides of the glass below its rim and a strip under everything a glass
// holds, so spilled drops are caught and drops falling into the glass never are.
inline constexpr float TRAP_SIDE_INNER = 1.06f;  // ordinary glasses' outer walls end at 1.01
inline constexpr float TRAP_SIDE_INNER_WIDE = 1.62f;  // picture glasses reach 1.5
inline constexpr float TRAP_SIDE_WIDTH = 0.9f;
inline constexpr float TRAP_TOP = -0.42f;      // under glass 0's rim
inline constexpr float TRAP_STRIP_Y = -3.35f;  // under every glass's base
inline constexpr engine::Vec2 TRAP_STRIP_SIZE{7, 0.4f};
// Far below everything: drops that fell past the glass stop here.
inline constexpr float FLOOR_Y = -12;
inline constexpr engine::Vec2 FLOOR_SIZE{60, 1};

// --- fill lines ---
inline constexpr engine::Vec2 LINE_AREA{0.1f, 0.1f};
inline constexpr int LINE_AREAS = 3;
// Drops in the mix at which every area of a line holds a drop (Glass::Threshold): the lowest of
// six pourings measured with the tool, so a glass that looks filled to its line passes the check.
inline constexpr std::array<int, 5> GLASS_THRESHOLDS[2] = {{72, 98, 121, 140, 166}, {41, 56, 71, 89, 106}};
// Picture glasses 1 … 12 (heart, star, circle, apple, fish, drop, cat, house, bell, flower, cloud,
// moon); collection levels judge by the line itself, these keep the glasses' data complete.
inline constexpr std::array<int, 2> PICTURE_THRESHOLDS[12] = {{33, 81},   {29, 90},  {79, 152}, {91, 140},
                                                              {60, 104},  {72, 115}, {95, 159}, {118, 172},
                                                              {135, 175}, {82, 157}, {82, 123}, {62, 83}};

// --- the bonus water of "Game_2": a pool of third-colour drops in glass 0 ---
inline constexpr int BONUS_COLUMNS = 9;
inline constexpr int BONUS_ROWS = 2;

// --- sorting orders (higher on top) ---
inline constexpr int ORDER_BACKGROUND = -100;
inline constexpr int ORDER_BACKDROP = -90;
inline constexpr int ORDER_GLASS_BACK = -20;
inline constexpr int ORDER_PRESS_BAR = -10;
inline constexpr int ORDER_MIX = 0;
inline constexpr int ORDER_THIRD = 1;
inline constexpr int ORDER_FIRST = 2;
inline constexpr int ORDER_SECOND = 3;
inline constexpr int ORDER_GATE = 9;
inline constexpr int ORDER_GLASS = 10;
inline constexpr int ORDER_CONTAINER = 10;
inline constexpr int ORDER_PIPE = 12;
inline constexpr int ORDER_LINE = 15;
inline constexpr int ORDER_BUTTON = 20;
inline constexpr int ORDER_EFFECT = 30;
// The level's own UI lies under the screens of the main scene.
inline constexpr int LEVEL_UI_ORDER = -1;

}  // namespace LevelLayout
