#pragma once
// The building blocks the reward pop-ups are made of, so the roulette and the gem box look like
// one family: the dimmed backdrop, the card, the primary video button with its play mark and
// pulse, the quiet "No thanks", the appear / pop / fade / spin tweens, sparkles, confetti and the
// flying gems. Every maker adds to the object it is given and returns what the screen wires up;
// tweens come disabled, so nothing moves until the screen plays it.
#include <string>

#include "engine/core/Vec.h"

namespace engine {
class GameObject;
class TweenAlpha;
class TweenRotation;
class TweenScale;
class UISprite;
}  // namespace engine
class ButtonAssistant;
class CollectGemEffect;
class RouletteSkinAnimation;
class SparkleBurst;

class RewardWidgets {
public:
    struct PrimaryButton {
        engine::GameObject* object;  // scaled in and out by enter
        ButtonAssistant* assistant;  // on the button's face; add the action to onClick
        engine::TweenScale* enter;
        engine::TweenScale* pulse;  // on the face, so it never fights enter
    };
    struct QuietButton {
        engine::GameObject* object;
        ButtonAssistant* assistant;
        engine::TweenScale* enter;
    };

    // How a new glass is shown off: rays behind (turning, or still where a glow is behind already),
    // the glass's picture popping in, its caption below, a burst of sparkles.
    struct SkinRevealLayout {
        engine::Vec2 raysSize;
        bool turningRays = false;
        engine::Vec2 iconSize;
        float iconY = 0;
        float captionY = 0;
        int depth = 0;  // the rays; the rest one above
    };

    static constexpr float APPEAR_TIME = 0.35f;

    // A dim over the whole screen that also keeps taps from reaching the screens below.
    static void Backdrop(engine::GameObject& parent, int depth);
    // The white pop-up card, nine-sliced to size, on object.
    static engine::UISprite& Card(engine::GameObject& object, engine::Vec2 size, int depth);
    // Scale from 0 (where object starts) to 1, springing past the end on the way in; played in
    // reverse it leaves the way a thing that is leaving should.
    static engine::TweenScale& Appear(engine::GameObject& object, float duration = APPEAR_TIME);
    // The same pop for things inside an effect, optionally after a delay.
    static engine::TweenScale& Popper(engine::GameObject& object, float duration, float delay = 0);
    static engine::TweenAlpha& Fader(engine::GameObject& object, float from, float to, float duration);
    // A steady clockwise turn, one turn per secondsPerTurn.
    static engine::TweenRotation& Spinner(engine::GameObject& object, float secondsPerTurn);
    // The reveal of a new glass as a child "GetSkinEffect" of parent, at `at`.
    static RouletteSkinAnimation& SkinReveal(engine::GameObject& parent, engine::Vec3 at, const SkinRevealLayout& layout);
    // Gold sparkles round the object's centre: one burst, or a gentle stream when looping.
    static SparkleBurst& Sparkles(engine::GameObject& parent, int depth, bool loop);
    // The video button: green face, play mark, label; it pulses while it waits.
    static PrimaryButton MakePrimaryButton(engine::GameObject& parent, const std::string& name,
                                           const std::string& text, engine::Vec3 at, int depth);
    // The refusal: grey text, no face, a generous hit area.
    static QuietButton MakeQuietButton(engine::GameObject& parent, const std::string& name, engine::Vec3 at,
                                       int depth);
    // Confetti falling over the screen from just above its middle, played each time it is shown.
    // Starts hidden.
    static engine::GameObject& Confetti(engine::GameObject& parent, int depth);
    // The flying-gems effect from source to an anchor at the top right, where the gem counter is.
    static CollectGemEffect& FlyingGems(engine::GameObject& parent, engine::GameObject* source, int depth);
};
