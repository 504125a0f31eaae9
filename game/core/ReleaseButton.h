#pragma once
// A release button beside a container: held, it opens the container's gate so drops fall out.
// Its touch area is its sprite's bounds; the button sticks to its screen edge.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

class ReleaseButton : public engine::Component {
public:
    static constexpr float TOUCH_DELAY = 0.5f;

    // ---- set by the scene ----
    engine::Collider2D* Trigger = nullptr;  // the gate: solid while closed, a trigger while open
    engine::SpriteRenderer* Sprite1 = nullptr;
    engine::SpriteRenderer* Sprite2 = nullptr;
    std::string SpriteOn1, SpriteOff1, SpriteOn2, SpriteOff2;
    engine::GameObject* TapBlock = nullptr;

    static bool HasFirstTouch() { return hasFirstTouch; }
    static void SetHasFirstTouch(bool value) { hasFirstTouch = value; }

    void On() { _touching = true; }
    void Off() { _touching = false; }
    bool Status() const { return _touching; }
    void Disable();
    void StartTouch() { _canTouch = true; }
    // Paints the pressed looks (its face, its gate open, the halo) now, at the sizes they are drawn
    // at, so that the first press, about half a second into play, paints nothing.
    void PrepareFirstPress() const;
    bool CanTouch() const { return _canTouch; }

    void Start() override;
    void Update() override;

private:
    void StickToScreenEdge();
    void ReadTouches(bool tutorial);
    bool Contains(engine::Vec2 screenPoint);
    void ShowState();

    engine::SpriteRenderer* _sprite = nullptr;
    engine::Vec2 _mousePosition;
    bool _touching = false;
    bool _canTouch = false;
    static inline bool hasFirstTouch = false;
};
