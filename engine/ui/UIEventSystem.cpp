/*
 * Routes each frame's touches to buttons, keeping for each finger a weak reference to the button
 * it went down on. BeginFrame handles the touches, then sweeps out holds that have ended some
 * other way, then updates hover. The sweep has to follow the touch loop, because the loop gives
 * ordinary releases their click while the sweep releases without one.
 */
#include "engine/ui/UIEventSystem.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UITree.h"
#include "engine/ui/UIWidget.h"

namespace engine {

GameObject* UIEventSystem::HitTest(World& world, Vec2 screen) {
    std::vector<UIHitItem> hits;
    UITree::Collect(world, nullptr, &hits);
    const UIHitItem* hit = UITree::TopHit(hits, screen);
    if (!hit) return nullptr;
    // A button takes precedence over a collider; a hit with neither must carry a widget.
    if (hit->button) return &hit->button->GetGameObject();
    if (hit->collider) return &hit->collider->GetGameObject();
    return &hit->widget->GetGameObject();
}

UIButton* UIEventSystem::PressedBy(int fingerId) const {
    auto it = _pressed.find(fingerId);
    return it == _pressed.end() ? nullptr : it->second.Get();
}

void UIEventSystem::BeginFrame(World& world) {
    Input* input = world.GetSubsystem<Input>();
    if (!input) return;

    std::vector<UIHitItem> hits;
    bool collected = false;
    auto topHit = [&](Vec2 screen) {
        // Collected on first need and shared by later touches and the hover test, so a frame that
        // asks for no hit skips the walk.
        if (!collected) UITree::Collect(world, nullptr, &hits);
        collected = true;
        return UITree::TopHit(hits, screen);
    };

    for (const Touch& touch : input->Touches()) {
        auto pressed = _pressed.find(touch.fingerId);
        UIButton* button = pressed == _pressed.end() ? nullptr : pressed->second.Get();
        switch (touch.phase) {
            case TouchPhase::Began:
                if (const UIHitItem* hit = topHit(touch.position)) {
                    input->ClaimForUI(touch.fingerId);
                    if (hit->button) {
                        // Stored before the press hooks run, so a handler calling PressedBy
                        // already finds this button.
                        _pressed[touch.fingerId] = hit->button;
                        hit->button->BeginPress();
                    }
                }
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (button) button->SetPointerInside(button->HitTest(touch.position));
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // A finger that went down off every button has no entry and releases nothing.
                if (pressed == _pressed.end()) break;
                // Erased before EndPress runs its handlers, so PressedBy no longer reports this
                // finger to them. The button pointer was read earlier and does not depend on the
                // entry.
                _pressed.erase(pressed);
                if (button) button->EndPress(touch.phase == TouchPhase::Ended && button->HitTest(touch.position));
                break;
        }
    }
    // Buttons whose finger vanished, or that were released some other way.
    for (auto it = _pressed.begin(); it != _pressed.end();) {
        UIButton* button = it->second.Get();
        // Covers a destroyed button, one released by being disabled, and a finger Input no longer
        // lists. EndPress does nothing if the press is already over.
        if (!button || !button->IsPressed() || !input->FindTouch(it->first)) {
            if (button) button->EndPress(false);
            it = _pressed.erase(it);
        } else {
            ++it;
        }
    }

    // Hover follows the mouse while nothing is down.
    UIButton* hovered = nullptr;
    if (input->TouchCount() == 0 && input->MouseInView())
        if (const UIHitItem* hit = topHit(input->MousePosition())) hovered = hit->button;
    if (hovered != _hovered.Get()) {
        if (UIButton* old = _hovered.Get()) old->SetHovered(false);
        if (hovered) hovered->SetHovered(true);
        _hovered = hovered;
    }
}

}  // namespace engine
