#pragma once
// Delivers touches to the UI at the start of every frame, right after Input has read them:
//  - a touch that begins on an enabled button or a bare hit area is claimed for the UI
//    (Touch::overUI) and, on a button, presses it; otherwise it belongs to the world;
//  - while the finger stays down, the button shows pressed only while the finger is inside;
//  - lifting the finger releases the button (and clicks it when inside); cancelling, losing the
//    finger or disabling the button releases it without a click.
// With no finger down, the mouse hovers buttons. Add it after Input.
#include <map>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Vec.h"

namespace engine {

class GameObject;
class UIButton;

class UIEventSystem : public Subsystem {
public:
    // The object whose button or hit area takes a touch at a screen point; null: the world's.
    static GameObject* HitTest(World& world, Vec2 screen);
    static bool IsPointerOverUI(World& world, Vec2 screen) { return HitTest(world, screen) != nullptr; }

    // The button a finger is holding (null when none).
    UIButton* PressedBy(int fingerId) const;

    void BeginFrame(World& world) override;

private:
    std::map<int, Weak<UIButton>> _pressed;  // finger → button it went down on
    Weak<UIButton> _hovered;
};

}  // namespace engine
