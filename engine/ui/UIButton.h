#pragma once
// A tappable UI control. Its hit area is the UICollider on its object, else the object's widget.
//
// A finger that goes down on it presses it: every enabled component of its object gets
// OnPress(true). When that finger lifts — wherever it is — or is cancelled, or the button is
// disabled or deactivated while held, they get OnPress(false); if the finger lifted inside the
// hit area of an enabled button they then get OnClick(). IsPressed() is true from the press to
// that release, also while the finger has slid off (a held control stays held); the pressed look
// shows only while the finger is inside.
//
// Looks, applied on every change of state: colours of the tint target (the object's widget by
// default; unset colours derive from the widget's colour when the button wakes), sprite names of
// the object's UISprite (empty: keep the normal one), and the press squash to PRESSED_SCALE that
// springs back on release. The squash scales the drawing only, never the object, so scale tweens
// on the same object keep working. UI time is real time: buttons work while the game is paused.
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec.h"

namespace engine {

class UIWidget;

enum class UIButtonState { Normal, Hover, Pressed, Disabled };

class UIButton : public Component {
public:
    static constexpr float PRESSED_SCALE = 0.92f;

    // The toolkit's "isEnabled": a disabled button shows its disabled look and takes no touches
    // (they fall through to what lies below).
    bool IsButtonEnabled() const { return _buttonEnabled; }
    void SetButtonEnabled(bool enabled);
    bool IsPressed() const { return _pressed; }
    UIButtonState State() const;

    // --- looks ---
    UIWidget* TintTarget() const;
    void SetTintTarget(UIWidget* widget);
    // Off: the button never changes its target's colour (the game tints it itself).
    void SetColorsEnabled(bool enabled) { _colorsEnabled = enabled; }
    Color NormalColor() const;
    void SetNormalColor(const Color& color);
    void SetHoverColor(const Color& color) { _hoverColor = color; ApplyLook(); }
    void SetPressedColor(const Color& color) { _pressedColor = color; ApplyLook(); }
    void SetDisabledColor(const Color& color) { _disabledColor = color; ApplyLook(); }
    const std::string& NormalSprite() const { return _normalSprite; }
    void SetNormalSprite(std::string name) { _normalSprite = std::move(name); ApplyLook(); }
    void SetHoverSprite(std::string name) { _hoverSprite = std::move(name); ApplyLook(); }
    void SetPressedSprite(std::string name) { _pressedSprite = std::move(name); ApplyLook(); }
    void SetDisabledSprite(std::string name) { _disabledSprite = std::move(name); ApplyLook(); }
    void SetPressScaleEnabled(bool enabled) { _squash = enabled; }
    // The drawing's current scale factor (1 at rest, PRESSED_SCALE when pressed).
    float PressScale() const { return _scale; }

    // Whether a screen point lands in the hit area.
    bool HitTest(Vec2 screen) const;

    // --- driven by the UI event system ---
    void BeginPress();
    void SetPointerInside(bool inside);
    // Ends a press: OnPress(false), then OnClick() when clicked is true and the button is enabled.
    void EndPress(bool clicked);
    void SetHovered(bool hovered);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ApplyLook();
    template <typename Hook>
    void Broadcast(const Hook& hook);

    bool _buttonEnabled = true;
    bool _pressed = false;
    bool _inside = false;
    bool _hovered = false;
    UIWidget* _target = nullptr;
    bool _targetSet = false;
    bool _colorsEnabled = true;
    std::optional<Color> _normalColor, _hoverColor, _pressedColor, _disabledColor;
    std::string _normalSprite, _hoverSprite, _pressedSprite, _disabledSprite;
    bool _squash = true;
    float _scale = 1;
    float _scaleVelocity = 0;
    std::optional<UIButtonState> _shown;
};

}  // namespace engine
