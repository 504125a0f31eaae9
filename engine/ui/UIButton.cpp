/*
 * Reduces the enabled, pressed, inside and hovered flags to one state and shows it as a tint, a
 * sprite name and a spring-driven scale. UIEventSystem drives a press through BeginPress, then
 * SetPointerInside while the finger stays down, then EndPress. Each of them sets its flags first
 * and then calls ApplyLook, which returns early if that state is already shown. The component
 * hooks run last, so handlers find the button in its new state.
 */
#include "engine/ui/UIButton.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/TimeState.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

// The squash settles quickly with one small overshoot: a stiff, lightly damped spring.
constexpr float SPRING_STIFFNESS = 900;
// For a unit mass the damping ratio is 24 / (2 * sqrt(900)) = 0.4; being below 1, it lets the
// scale overshoot.
constexpr float SPRING_DAMPING = 24;
// Longest integration step in seconds; a frame at 30 fps is split into about 8 of them, which
// keeps the stiff spring stable.
constexpr float SPRING_STEP = 1.0f / 240;

Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

UIButtonState UIButton::State() const {
    if (!_buttonEnabled) return UIButtonState::Disabled;
    if (_pressed && _inside) return UIButtonState::Pressed;
    // A held button whose finger has slid off falls through to Normal, even while _hovered is set.
    if (_hovered && !_pressed) return UIButtonState::Hover;
    return UIButtonState::Normal;
}

UIWidget* UIButton::TintTarget() const {
    // The separate flag tells a target set to null, which means no tinting, from one never set,
    // which falls back to the search below.
    if (_targetSet) return _target;
    for (auto* w : GetGameObject().GetComponents<UIWidget>())
        if (!w->IsPanel()) return w;
    return nullptr;
}

void UIButton::SetTintTarget(UIWidget* widget) {
    _target = widget;
    _targetSet = true;
    // Forgets the shown state so that ApplyLook repaints although the state itself has not
    // changed.
    _shown.reset();
    ApplyLook();
}

Color UIButton::NormalColor() const {
    if (_normalColor) return *_normalColor;
    UIWidget* target = TintTarget();
    return target ? target->GetColor() : Color::White();
}

void UIButton::SetNormalColor(const Color& color) {
    _normalColor = color;
    _shown.reset();
    ApplyLook();
}

void UIButton::SetButtonEnabled(bool enabled) {
    if (_buttonEnabled == enabled) return;
    _buttonEnabled = enabled;
    // _buttonEnabled is already false here, so this release cannot turn into a click.
    if (!enabled && _pressed) EndPress(false);
    ApplyLook();
}

bool UIButton::HitTest(Vec2 screen) const {
    // An enabled collider decides alone: a miss is not tried again on the widget. A disabled one
    // is passed over.
    if (auto* collider = GetGameObject().GetComponent<UICollider>(); collider && collider->IsEnabled())
        return collider->ContainsScreenPoint(screen);
    UIWidget* widget = nullptr;
    for (auto* w : GetGameObject().GetComponents<UIWidget>())
        if (!w->IsPanel() && w->IsEnabled()) {
            widget = w;
            break;
        }
    return widget && widget->ContainsScreenPoint(screen);
}

template <typename Hook>
void UIButton::Broadcast(const Hook& hook) {
    // Handlers may add, remove or destroy components: call through weak references.
    std::vector<Weak<Component>> targets;
    // The list is complete before the first hook runs, so a component added by a handler waits for
    // the next broadcast, while one disabled by an earlier handler is skipped.
    for (const auto& c : GetGameObject().Components()) targets.emplace_back(c.get());
    for (auto& weak : targets)
        if (Component* c = weak.Get(); c && !c->IsDestroying() && c->IsEnabled()) hook(*c);
}

void UIButton::BeginPress() {
    if (!_buttonEnabled || _pressed) return;
    _pressed = true;
    _inside = true;
    ApplyLook();
    Broadcast([](Component& c) { c.OnPress(true); });
}

void UIButton::SetPointerInside(bool inside) {
    if (_inside == inside) return;
    _inside = inside;
    ApplyLook();
}

void UIButton::EndPress(bool clicked) {
    if (!_pressed) return;
    // Cleared before the hooks run: a handler that disables the button calls EndPress again, and
    // that call returns at the check above.
    _pressed = false;
    // The click is settled before OnPress(false) goes out, so disabling the button in that hook
    // does not cancel it.
    bool click = clicked && _buttonEnabled;
    _inside = false;
    ApplyLook();
    // An OnPress(false) handler may destroy this button; the click is then dropped without
    // touching its members.
    Weak<UIButton> self(this);
    Broadcast([](Component& c) { c.OnPress(false); });
    if (click && self.IsLive()) Broadcast([](Component& c) { c.OnClick(); });
}

void UIButton::SetHovered(bool hovered) {
    if (_hovered == hovered) return;
    _hovered = hovered;
    ApplyLook();
}

void UIButton::Awake() {
    // Unset colours derive from how the widget looks before the button ever touches it.
    if (!_normalColor) {
        if (UIWidget* target = TintTarget()) _normalColor = target->GetColor();
    }
    if (_normalSprite.empty())
        if (auto* sprite = GetGameObject().GetComponent<UISprite>()) _normalSprite = sprite->SpriteName();
    ApplyLook();
}

void UIButton::OnDisable() {
    EndPress(false);
    _hovered = false;
    // Drops a squash in progress, so the scale is at rest at once instead of springing back.
    _scale = 1;
    _scaleVelocity = 0;
}

void UIButton::Update() {
    float target = (_squash && _pressed && _inside) ? PRESSED_SCALE : 1.0f;
    if (_scale == target && _scaleVelocity == 0) return;
    // The cap bounds the loop to about 0.1 * 240 = 24 steps after a long stall.
    float dt = std::min(Time().unscaledDeltaTime, 0.1f);
    while (dt > 0) {
        float h = std::min(dt, SPRING_STEP);
        float accel = SPRING_STIFFNESS * (target - _scale) - SPRING_DAMPING * _scaleVelocity;
        // Velocity is updated before position, which keeps the integration stable. Released at
        // rest from 0.92, the first full step gives accel 900 * 0.08 = 72, velocity 0.3 and scale
        // 0.92125.
        _scaleVelocity += accel * h;
        _scale += _scaleVelocity * h;
        dt -= h;
    }
    // The spring only approaches its target, so it is snapped once close; the exact values let the
    // early return above skip later frames.
    if (std::abs(_scale - target) < 1e-4f && std::abs(_scaleVelocity) < 1e-3f) {
        _scale = target;
        _scaleVelocity = 0;
    }
}

void UIButton::ApplyLook() {
    UIButtonState state = State();
    if (_shown && *_shown == state) return;
    _shown = state;
    if (_colorsEnabled) {
        if (UIWidget* target = TintTarget()) {
            Color normal = NormalColor();
            Color grey{0.5f, 0.5f, 0.5f, normal.a};
            Color c = normal;
            switch (state) {
                case UIButtonState::Normal: break;
                case UIButtonState::Hover: c = _hoverColor.value_or(normal); break;
                case UIButtonState::Pressed: c = _pressedColor.value_or(Scaled(normal, 0.85f)); break;
                // Without a set colour the tint goes 60% of the way to grey: a channel of 1.0
                // becomes 0.7.
                case UIButtonState::Disabled: c = _disabledColor.value_or(Color::Lerp(normal, grey, 0.6f)); break;
            }
            // Keep the alpha a fade gave the widget: the state only changes the hue.
            target->SetColor(c.WithAlpha(target->GetColor().a));
        }
    }
    if (auto* sprite = GetGameObject().GetComponent<UISprite>()) {
        // A state without its own sprite uses the normal one, and if that is empty too the sprite
        // is left alone.
        const std::string* name = &_normalSprite;
        if (state == UIButtonState::Hover && !_hoverSprite.empty()) name = &_hoverSprite;
        if (state == UIButtonState::Pressed && !_pressedSprite.empty()) name = &_pressedSprite;
        if (state == UIButtonState::Disabled && !_disabledSprite.empty()) name = &_disabledSprite;
        if (!name->empty()) sprite->SetSpriteName(*name);
    }
}

}  // namespace engine
