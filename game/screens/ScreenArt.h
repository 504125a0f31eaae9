#pragma once
// The screens' own artwork, painted in code: cards, buttons, the level strip's nodes, badges, the
// next-skin jar and the icons (gem, settings cog, retry arrow, play triangle, check mark, skip,
// sound, skins, collection). Flat shapes with rounded corners and one soft shadow. Most pieces are
// painted white so the scene tints them; the gem carries its own colours.
//
// Register() puts every sprite into the engine's SpriteLibrary; it is cheap to call again (a
// library that was cleared gets them back).
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"

class ScreenArt {
public:
    // --- sprite names ---
    static constexpr const char* ROUND = "ui_round_button";   // round white button with shadow
    static constexpr const char* WHITE = "ui_white";          // plain square (backdrops, bars)
    static constexpr const char* BAR = "ui_bar";              // sliced pill without shadow
    static constexpr const char* NODE = "ui_node";            // a dot of the level strip
    static constexpr const char* NODE_DONE = "ui_node_done";  // a dot with a tick
    static constexpr const char* NODE_RING = "ui_node_ring";  // the current level's ring
    static constexpr const char* NODE_STAR = "ui_node_star";  // a special level ahead
    static constexpr const char* NODE_GIFT = "ui_node_gift";  // the bonus level
    static constexpr const char* BADGE_SPECIAL = "ui_badge_special";
    static constexpr const char* BADGE_BONUS = "ui_badge_bonus";
    static constexpr const char* JAR = "ui_jar";
    static constexpr const char* GLINT = "ui_glint";
    static constexpr const char* DROP = "ui_drop";
    static constexpr const char* SPARKLE = "ui_sparkle";
    static constexpr const char* ICON_GEM = "ui_icon_gem";
    static constexpr const char* ICON_COG = "ui_icon_cog";
    static constexpr const char* ICON_RETRY = "ui_icon_retry";
    static constexpr const char* ICON_PLAY = "ui_icon_play";
    static constexpr const char* ICON_CHECK = "ui_icon_check";
    static constexpr const char* ICON_SKIP = "ui_icon_skip";
    static constexpr const char* ICON_SOUND_ON = "ui_icon_sound_on";
    static constexpr const char* ICON_SOUND_OFF = "ui_icon_sound_off";
    static constexpr const char* ICON_VIBRATE = "ui_icon_vibrate";
    static constexpr const char* ICON_SHIELD = "ui_icon_shield";
    static constexpr const char* ICON_SKINS = "ui_icon_skins";
    static constexpr const char* ICON_COLLECTION = "ui_icon_collection";
    static constexpr const char* ICON_HAND = "ui_icon_hand";

    // --- the palette ---
    static constexpr engine::Color INK{0.169f, 0.169f, 0.2f, 1};      // text on cards
    static constexpr engine::Color INK_SOFT{0.45f, 0.46f, 0.52f, 1};  // small print
    static constexpr engine::Color CARD_WHITE{1, 1, 1, 0.94f};
    static constexpr engine::Color GREEN{0.24f, 0.74f, 0.45f, 1};  // check, next
    static constexpr engine::Color AMBER{0.98f, 0.7f, 0.2f, 1};    // skip, warnings
    static constexpr engine::Color RED{0.92f, 0.33f, 0.33f, 1};
    static constexpr engine::Color BLUE{0.33f, 0.55f, 0.95f, 1};    // retry
    static constexpr engine::Color VIOLET{0.56f, 0.38f, 0.95f, 1};  // video, bonus
    static constexpr engine::Color GEM_CYAN{0.2f, 0.85f, 0.95f, 1};
    static constexpr engine::Color GEM_VIOLET{0.55f, 0.35f, 0.95f, 1};
    static constexpr engine::Color TRACK{0.86f, 0.87f, 0.91f, 1};      // empty bars
    static constexpr engine::Color DIM{0.07f, 0.07f, 0.12f, 0.5f};     // pop-up backdrop
    static constexpr engine::Color OUTLINE{0.1f, 0.1f, 0.14f, 0.85f};  // text over the world

    // Nine-slice border of the sliced sprites, in sprite pixels (= UI units at the corners).
    static constexpr float BAR_BORDER = 14;
    // The card: its corner radius, and a border that holds the corner, its rim and its shadow (the
    // shadow falls 6 below and spreads 10), around a middle of 8.
    static constexpr const char* CARD = "ui_card";
    static constexpr float CARD_RADIUS = 44;
    static constexpr float CARD_BORDER = 72;
    static constexpr int CARD_SPAN = 2 * static_cast<int>(CARD_BORDER) + 8;

    static void Register();

    // Pills, button bodies, swatches and their frames painted at exactly the size they are shown (UI
    // units), so they stay seamless while they scale in, pulse or sit at fractional positions; every
    // card is the sprite CARD, drawn sliced (its corners keep their size). Returns the sprite's name,
    // registering it on first use.
    enum class Body { Card, Pill, Button, Swatch, Frame };
    static std::string SizedBody(Body kind, engine::Vec2 size);
};
