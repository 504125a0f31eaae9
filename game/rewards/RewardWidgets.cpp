/*
 * Builds the pieces of the reward pop-ups from engine objects and components, either on an object
 * passed in or on a new child of the given parent. The small tween makers are the base: both
 * buttons enter through Appear, and SkinReveal combines Spinner, Fader, Popper and Sparkles and
 * hands the parts to one RouletteSkinAnimation. Nothing is remembered between calls, and the
 * caller drives a piece through the references or pointers it gets back. These are taken before
 * further components are added, so the code relies on components staying at the same address.
 * Sprites are asked for by RewardArt name and are not registered here.
 */
#include "rewards/RewardWidgets.h"

#include "core/CollectGemEffect.h"
#include "engine/core/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/ButtonAssistant.h"
#include "rewards/RewardArt.h"
#include "rewards/RouletteSkinAnimation.h"
#include "rewards/SparkleBurst.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Larger than any screen in UI units, tall phones and tablets included.
constexpr Vec2 BACKDROP_SIZE{4000, 6000};
// Multiplied onto a plain white sprite, so this is the colour seen; at 0.62 alpha, 38% of the
// screen below still shows through.
constexpr engine::Color BACKDROP_TINT{0.08f, 0.06f, 0.16f, 0.62f};
constexpr float BUTTON_FONT = 52;
constexpr float QUIET_FONT = 38;
constexpr Vec2 QUIET_HIT_AREA{420, 100};
// At the peak the 600 × 160 button face measures 636 × 169.6.
constexpr float PULSE_SCALE = 1.06f;
constexpr float PULSE_TIME = 0.55f;
// Fixed by hand rather than read from the counter, so it has to be changed along with the
// counter's place on screen.
constexpr Vec2 COUNTER_OFFSET{-150, -90};  // the gem counter, from the top-right corner
constexpr Vec2 FLYING_GEM_SIZE{72, 72};

const std::vector<engine::Color> SPARKLE_COLORS{{1, 0.86f, 0.36f, 1}, {1, 0.97f, 0.80f, 1}, {1, 1, 1, 1}};
const std::vector<engine::Color> CONFETTI_COLORS{
    {0.98f, 0.42f, 0.45f, 1}, {1, 0.80f, 0.25f, 1}, {0.30f, 0.82f, 0.55f, 1},
    {0.35f, 0.68f, 1, 1},     {0.62f, 0.48f, 1, 1}, {1, 0.55f, 0.80f, 1},
};

}  // namespace

// The collider has the sprite's size and depth, so the area that takes taps is exactly the area
// that is dimmed. Centred on the 1080 × 1920 reference, 4000 × 6000 reaches 1460 units past each
// side and 2040 past the top and bottom.
void RewardWidgets::Backdrop(GameObject& parent, int depth) {
    GameObject& dim = parent.GetWorld().CreateObject("Backdrop", &parent);
    auto& sprite = dim.AddComponent<engine::UISprite>(RewardArt::DIM);
    sprite.SetSize(BACKDROP_SIZE);
    sprite.SetColor(BACKDROP_TINT);
    sprite.SetDepth(depth);
    dim.AddComponent<engine::UICollider>(BACKDROP_SIZE).SetDepth(depth);
}

engine::UISprite& RewardWidgets::Card(GameObject& object, Vec2 size, int depth) {
    auto& sprite = object.AddComponent<engine::UISprite>(RewardArt::CARD);
    sprite.SetType(engine::UISpriteType::Sliced);
    sprite.SetSize(size);
    sprite.SetDepth(depth);
    return sprite;
}

engine::TweenScale& RewardWidgets::Appear(GameObject& object, float duration) {
    // The tween is returned disabled and so does not apply its from value yet; without this line
    // the object would stand at full size until the screen plays it.
    object.SetLocalScale({0, 0, 1});
    auto& tween = object.AddComponent<engine::TweenScale>();
    tween.from = {0, 0, 1};
    tween.to = {1, 1, 1};
    tween.duration = duration;
    tween.method = engine::Ease::OutBack;
    tween.SetEnabled(false);
    return tween;
}

// Since Appear has already set the scale to 0, the object stays invisible through the delay as
// well.
engine::TweenScale& RewardWidgets::Popper(GameObject& object, float duration, float delay) {
    engine::TweenScale& tween = Appear(object, duration);
    tween.delay = delay;
    return tween;
}

// Unlike Appear, this does not put the object in its starting state: its alpha stays as it was
// until the tween runs.
engine::TweenAlpha& RewardWidgets::Fader(GameObject& object, float from, float to, float duration) {
    auto& tween = object.AddComponent<engine::TweenAlpha>();
    tween.from = from;
    tween.to = to;
    tween.duration = duration;
    tween.SetEnabled(false);
    return tween;
}

engine::TweenRotation& RewardWidgets::Spinner(GameObject& object, float secondsPerTurn) {
    auto& tween = object.AddComponent<engine::TweenRotation>();
    tween.from = 0;
    // 0 and −360 degrees look the same, so the jump back at each loop can't be seen. The minus
    // sign makes the turn clockwise.
    tween.to = -360;
    tween.duration = secondsPerTurn;
    tween.style = engine::UITweener::Style::Loop;
    tween.SetEnabled(false);
    return tween;
}

SparkleBurst& RewardWidgets::Sparkles(GameObject& parent, int depth, bool loop) {
    GameObject& object = parent.GetWorld().CreateObject(loop ? "Glints" : "Sparkles", &parent);
    auto& burst = object.AddComponent<SparkleBurst>();
    burst.spriteName = RewardArt::SPARKLE;
    burst.colors = SPARKLE_COLORS;
    burst.depth = depth;
    // The looping form uses fewer, smaller pieces in a narrower ring (170 to 290) so it can run on
    // without drawing the eye; the single burst throws 18 larger ones as far as 420. Settings not
    // named in a branch keep SparkleBurst's defaults.
    if (loop) {
        burst.count = 8;
        burst.pieceSize = {34, 34};
        burst.minDistance = 170;
        burst.maxDistance = 290;
        burst.lifetime = 1.4f;
        burst.loop = true;
    } else {
        burst.count = 18;
        burst.pieceSize = {52, 52};
        burst.minDistance = 160;
        burst.maxDistance = 420;
        burst.lifetime = 1.0f;
        burst.spin = 180;
    }
    return burst;
}

RewardWidgets::PrimaryButton RewardWidgets::MakePrimaryButton(GameObject& parent, const std::string& name,
                                                              const std::string& text, Vec3 at, int depth) {
    engine::World& world = parent.GetWorld();
    GameObject& button = world.CreateObject(name, &parent);
    button.SetLocalPosition(at);
    engine::TweenScale& enter = Appear(button);

    // The face is a child so that two scale tweens can run at once: nested scales multiply, so an
    // entry at 0.5 with the pulse at 1.06 shows 0.53. On a single object each would overwrite the
    // other's scale.
    GameObject& face = world.CreateObject("Face", &button);
    auto& sprite = face.AddComponent<engine::UISprite>(RewardArt::BUTTON);
    sprite.SetSize(RewardArt::BUTTON_SIZE);
    sprite.SetDepth(depth);
    face.AddComponent<engine::UIButton>().SetColorsEnabled(false);
    auto& assistant = face.AddComponent<ButtonAssistant>();
    auto& pulse = face.AddComponent<engine::TweenScale>();
    pulse.from = {1, 1, 1};
    pulse.to = {PULSE_SCALE, PULSE_SCALE, 1};
    pulse.duration = PULSE_TIME;
    pulse.method = engine::Ease::InOutSine;
    // Running back from 1.06 to 1 instead of restarting avoids a jump, and the sine easing slows
    // the motion at both ends.
    pulse.style = engine::UITweener::Style::PingPong;
    pulse.SetEnabled(false);
    {
        GameObject& icon = world.CreateObject("Play", &face);
        // −600 / 2 + 100 = −200, which puts the 64-wide mark between −232 and −168, 68 units in
        // from the face's left edge.
        icon.SetLocalPosition({-RewardArt::BUTTON_SIZE.x / 2 + 100, 6, 0});
        auto& mark = icon.AddComponent<engine::UISprite>(RewardArt::PLAY_ICON);
        mark.SetSize({64, 64});
        mark.SetDepth(depth + 1);
    }
    {
        GameObject& caption = world.CreateObject("Label", &face);
        // Shifted right to balance the play mark, and raised by the same 6 units so that the two
        // stay in line.
        caption.SetLocalPosition({30, 6, 0});
        auto& label = caption.AddComponent<engine::UILabel>(text, BUTTON_FONT);
        label.SetBold(true);
        label.SetDepth(depth + 1);
    }
    return {&button, &assistant, &enter, &pulse};
}

// One object is enough here because there is no pulse to keep apart from the entry. The collider
// is given its own size, so the tap area does not depend on how small the text is.
RewardWidgets::QuietButton RewardWidgets::MakeQuietButton(GameObject& parent, const std::string& name,
                                                          Vec3 at, int depth) {
    GameObject& button = parent.GetWorld().CreateObject(name, &parent);
    button.SetLocalPosition(at);
    engine::TweenScale& enter = Appear(button);
    auto& label = button.AddComponent<engine::UILabel>("No thanks", QUIET_FONT);
    label.SetTint(RewardArt::QUIET_INK);
    label.SetDepth(depth);
    button.AddComponent<engine::UICollider>(QUIET_HIT_AREA).SetDepth(depth);
    button.AddComponent<engine::UIButton>();
    auto& assistant = button.AddComponent<ButtonAssistant>();
    return {&button, &assistant, &enter};
}

GameObject& RewardWidgets::Confetti(GameObject& parent, int depth) {
    GameObject& object = parent.GetWorld().CreateObject("Confetti", &parent);
    object.SetLocalPosition({0, 380, 0});
    auto& burst = object.AddComponent<SparkleBurst>();
    burst.spriteName = RewardArt::CONFETTI;
    burst.colors = CONFETTI_COLORS;
    burst.count = 48;
    burst.pieceSize = {22, 34};
    burst.minDistance = 120;
    burst.maxDistance = 560;
    burst.rise = 260;
    burst.fall = 1200;
    burst.lifetime = 2.4f;
    burst.spin = 720;
    burst.playOnEnable = true;
    burst.depth = depth;
    // Hidden last, once the burst is set up, so that the caller's SetActive(true) is the enabling
    // that plays it. To play it again, hide it first.
    object.SetActive(false);
    return object;
}

// The effect keeps source as a plain pointer, so that object must still exist whenever the gems
// are sent off.
CollectGemEffect& RewardWidgets::FlyingGems(GameObject& parent, GameObject* source, int depth) {
    engine::World& world = parent.GetWorld();
    GameObject& object = world.CreateObject("CollectGemEffect", &parent);
    auto& effect = object.AddComponent<CollectGemEffect>();
    effect.source = source;
    // The template is a name and a function that dresses a gem made later, after this call has
    // returned; depth is therefore captured by value, as a reference would dangle.
    effect.gemTemplate = {"FlyingGem", [depth](GameObject& gem) {
                              auto& sprite = gem.AddComponent<engine::UISprite>(RewardArt::GEM);
                              sprite.SetSize(FLYING_GEM_SIZE);
                              sprite.SetDepth(depth);
                          }};
    {
        // An empty object that only marks where the gems land. It hangs from parent, not from the
        // effect, and the anchor places it.
        GameObject& target = world.CreateObject("GemsTarget", &parent);
        target.AddComponent<engine::UIAnchor>(engine::AnchorSide::TopRight, COUNTER_OFFSET);
        effect.destination = &target;
    }
    {
        GameObject& amount = world.CreateObject("GemValue", &object);
        auto& label = amount.AddComponent<engine::UILabel>("", 72);
        label.SetBold(true);
        label.SetOutline(RewardArt::INK, 5);
        label.SetDepth(depth + 1);
        // Leaves the amount at scale 0, so it can't be seen until this tween is played.
        Popper(amount, 0.3f);
        effect.gemValueLable = &label;
    }
    return effect;
}

RouletteSkinAnimation& RewardWidgets::SkinReveal(engine::GameObject& parent, engine::Vec3 at,
                                                 const SkinRevealLayout& layout) {
    engine::World& world = parent.GetWorld();
    engine::GameObject& reveal = world.CreateObject("GetSkinEffect", &parent);
    reveal.SetLocalPosition(at);
    auto& animation = reveal.AddComponent<RouletteSkinAnimation>();
    {
        engine::GameObject& glow = world.CreateObject("Background", &reveal);
        auto& sprite = glow.AddComponent<engine::UISprite>(RewardArt::RAYS);
        sprite.SetSize(layout.raysSize);
        sprite.SetDepth(layout.depth);
        animation.skinBackground = &glow;
        // Still rays get no tweens and show at full strength as soon as the reveal does. Turning
        // ones make a turn in 12 seconds, 30 degrees a second, and bring the tweeners from two to
        // four; the spinner loops, so it never ends by itself as the others do.
        if (layout.turningRays) {
            animation.tweeners.push_back(&Spinner(glow, 12));
            animation.tweeners.push_back(&Fader(glow, 0, 1, 0.3f));
        }
    }
    {
        engine::GameObject& icon = world.CreateObject("Icon", &reveal);
        icon.SetLocalPosition({0, layout.iconY, 0});
        // Glass 1 is only the starting picture, as the layout doesn't say which glass was won; the
        // sprite is listed in skinIconRenderers so the animation can reach it.
        auto& sprite = icon.AddComponent<engine::UISprite>(RewardArt::SkinPicture(1));
        sprite.SetSize(layout.iconSize);
        sprite.SetDepth(layout.depth + 1);
        animation.skinIconRenderers.push_back(&sprite);
        animation.tweeners.push_back(&Popper(icon, 0.45f));
    }
    {
        engine::GameObject& caption = world.CreateObject("Caption", &reveal);
        caption.SetLocalPosition({0, layout.captionY, 0});
        auto& label = caption.AddComponent<engine::UILabel>("New glass!", 60);
        label.SetBold(true);
        label.SetOutline(RewardArt::INK, 4);
        label.SetDepth(layout.depth + 1);
        // Starts 0.2 s in and ends at 0.55 s, just after the icon's pop ends at 0.45 s, so the eye
        // goes to the glass first.
        animation.tweeners.push_back(&Popper(caption, 0.35f, 0.2f));
    }
    // Centred on the reveal's own origin, not on the icon, so a large iconY moves the glass away
    // from the middle of the burst.
    animation.particles.push_back(&Sparkles(reveal, layout.depth + 1, false));
    return animation;
}
