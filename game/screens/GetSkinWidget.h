#pragma once
// The next-skin jar of the ready screen: water rising towards the price of the next skin the player
// can afford, and a "ready" look that pulses once the jar is full.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class TweenScale;
class UISprite;
}  // namespace engine

class GetSkinWidget : public engine::Component {
public:
    engine::UISprite* waterSprite = nullptr;
    engine::UISprite* fillerMask = nullptr;  // the water's body: its height (UI units) is the level
    engine::GameObject* readySprite = nullptr;
    engine::TweenScale* scaleTweener = nullptr;
    float amount = 0;  // 0..1
    int min = 0;       // water height when empty
    int max = 100;     // water height when full

    // Clamps to 0..1, shows the ready look exactly when full, and sets the water's height to the
    // interpolation from min to max, truncated to whole units.
    void SetFill(float newAmount);

    // On a tablet the jar slides in to a point nearer the edge.
    void Awake() override;
};
