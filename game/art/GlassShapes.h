#pragma once
// The shapes of the glasses, shared by their art and their walls, so what is drawn is what holds
// the drops. World units, y up.
//
// An ordinary glass is measured from the centre of its inner floor. A picture glass is measured
// from the middle of its lowest point; its outline is closed and counter-clockwise, starting at the
// top centre, and the part of it near the top centre (within MouthHalfWidth of the middle) is
// its open mouth: the walls run from one end of the mouth down round the bottom to the other.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vec.h"

struct OrdinaryGlass {
    float innerWidth;          // between the walls
    float innerHeight;         // lowest point of the floor to the rim
    float wall;                // wall thickness
    float base;                // floor thickness under its lowest point
    float floorRise;           // how much higher the floor meets the walls than at its middle
    std::vector<float> lines;  // fill-line heights above the floor's lowest point, by line index

    // The floor's inside, from the left wall to the right one: a shallow arc, a round-bottomed
    // glass whose drops settle towards the middle.
    std::vector<engine::Vec2> Floor(int pieces = 8) const;
    // The floor's height at x (0 in the middle).
    float FloorAt(float x) const;
};

struct GlassIsland {
    engine::Vec2 center;
    float radius;
};

struct PictureGlass {
    std::string name;                   // "heart", "star", …
    std::vector<engine::Vec2> outline;  // closed, counter-clockwise, first point at the top centre
    float mouthHalfWidth;               // the open part of the top
    std::optional<GlassIsland> island;  // a solid disc inside the glass (the moon's)
    std::vector<float> lines;           // fill-line heights above the lowest point, by line index
};

// A container of drops, drawn and built for the left side (the right one is its mirror image). Its
// origin is the middle of the gate's top; the gate spans gateWidth, the inner wall rises from the
// gate's inner end, the floor slopes down from the outer wall to the gate's outer end, the top is
// open for the refills.
struct ContainerShape {
    float gateWidth = 0.4f;
    float innerWidth = 1.95f;  // outer wall to inner wall
    float height = 1.15f;      // gate to the top of the walls
    float slopeRise = 0.5f;    // how far above the gate the floor meets the outer wall
    float wall = 0.12f;
    float gateThickness = 0.12f;
    float InnerX() const { return gateWidth * 0.5f; }               // inner wall's inside face
    float OuterX() const { return gateWidth * 0.5f - innerWidth; }  // outer wall's inside face
};

class GlassShapes {
public:
    static constexpr int ORDINARY_COUNT = 2;
    static constexpr int PICTURE_COUNT = 12;  // collection pictures 1 … 12
    static constexpr float PICTURE_WALL = 0.12f;

    static const ContainerShape& Container();
    // Glass 0 (tall) and glass 1 (short).
    static const OrdinaryGlass& Ordinary(int index);
    // The picture glass of collection picture `order` (1 … 12; others give the first).
    static const PictureGlass& Picture(int order);

    // The wall line of a picture glass: the outline opened at its mouth, from the left end of the
    // mouth down round the bottom and up to its right end (the inside lies to the walker's left).
    static std::vector<engine::Vec2> Vessel(const PictureGlass& glass);
    // The open stretch of the outline, from the right end of the mouth over the top to the left.
    static std::vector<engine::Vec2> Mouth(const PictureGlass& glass);
    // The inside of the glass along the height y: the left and right ends of each stretch, left
    // to right (a bead splits a stretch in two); empty when the height misses the glass.
    static std::vector<std::pair<float, float>> Spans(const PictureGlass& glass, float y);
    // Lowest and highest points of the outline.
    static std::pair<engine::Vec2, engine::Vec2> Extent(const PictureGlass& glass);
};
