#pragma once
// The painted art of the reward screens (roulette, gem box, skin reveal): the wheel and its
// pointer, the chest closed and open, gems, the card, buttons and the small effect sprites, plus
// a placeholder glass per skin until the skin pictures exist. Flat shapes with one soft shadow,
// in the game's bright palette; every size is in UI units at the 1080 × 1920 reference.
//
// The wheel's geometry is shared with the screen that lays items on it: slot k spans the angles
// from 90 − 45k down to 45 − 45k degrees (counter-clockwise from the right, so slot 0 starts at
// the top and the slots run clockwise), and the pointer and highlight art point down at rotation 0.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"

class RewardArt {
public:
    // Sprite names.
    static constexpr const char* DIM = "reward_dim";         // plain white, tinted as a backdrop
    static constexpr const char* CARD = "reward_card";       // the pop-up card (nine-sliced)
    static constexpr const char* BUTTON = "reward_button";   // the primary action
    static constexpr const char* PLAY_ICON = "reward_play";  // "watch a video" mark
    static constexpr const char* GEM = "reward_gem";
    static constexpr const char* SPARKLE = "reward_sparkle";
    static constexpr const char* CONFETTI = "reward_confetti";
    static constexpr const char* RAYS = "reward_rays";              // glow behind a revealed prize
    static constexpr const char* WHEEL_PREFIX = "roulette_wheel_";  // + 0..WHEEL_VARIANTS−1
    static constexpr const char* HIGHLIGHT = "roulette_highlight";
    static constexpr const char* PIN = "roulette_pin";
    static constexpr const char* HUB = "roulette_hub";
    static constexpr const char* BANNER = "roulette_banner";
    static constexpr const char* SKIN_DISC = "roulette_skin_disc";
    static constexpr const char* CHEST_CLOSED = "chest_closed";
    static constexpr const char* CHEST_OPEN = "chest_open";

    // The wheel's lights chase round in this many steps, one sprite each.
    static constexpr int WHEEL_VARIANTS = 3;
    static constexpr float WHEEL_SIZE = 880;
    static constexpr float WHEEL_SLOT_RADIUS = 394;  // the coloured slots end here
    static constexpr float ITEM_RADIUS = 282;        // where a slot's item sits
    static constexpr engine::Vec2 HIGHLIGHT_SIZE{320, 400};
    static constexpr engine::Vec2 HIGHLIGHT_PIVOT{0.5f, 1};  // the wedge's tip, at the wheel's centre
    static constexpr engine::Vec2 PIN_SIZE{80, 260};
    static constexpr engine::Vec2 PIN_PIVOT{0.5f, 220.0f / 260.0f};  // the round end, at the centre
    static constexpr engine::Vec2 CHEST_SIZE{480, 460};
    static constexpr engine::Vec2 GLASS_SIZE{120, 160};
    static constexpr engine::Vec2 BUTTON_SIZE{600, 160};

    static constexpr engine::Color INK{0.169f, 0.169f, 0.2f, 1};  // text on cards
    static constexpr engine::Color QUIET_INK{0.47f, 0.47f, 0.53f, 1};
    static constexpr engine::Color VIOLET{0.424f, 0.361f, 0.906f, 1};

    // Registers every sprite with the SpriteLibrary; does nothing when they are registered
    // already, so each screen builder may call it. Skin pictures that exist as files are kept.
    static void Register();
    // The name of skin n's wheel icon, "glass_{n}_1", and of its picture, "Skins/glass_{n}_1".
    static std::string SkinIcon(int skin);
    static std::string SkinPicture(int skin);
    // The colour of slot k (0..7) and of placeholder glass n (1..27).
    static engine::Color SlotColor(int slot);
    static engine::Color SkinTint(int skin);
    // The wheel's background sprite of a light step.
    static std::string WheelSprite(int variant);
    // Lets go of the painted textures of the roulette's and of the gem box's large art once the
    // screen has closed: shown now and then, they would otherwise be held for the rest of the
    // session, each screen's on top of the last's. They are painted again when it next opens.
    static void ReleaseRoulette();
    static void ReleaseGemBox();
};
