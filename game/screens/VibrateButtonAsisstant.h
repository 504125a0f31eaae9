#pragma once
// The vibration toggle: its sprite shows white while vibration is on and half-faded while it is
// off, the same whether touched or not. It hides itself when it starts: the app does not offer the
// toggle unless something shows it again.
#include "engine/core/Color.h"
#include "frame/ButtonAssistant.h"

namespace engine {
class UISprite;
}

class VibrateButtonAsisstant : public ButtonAssistant {
public:
    engine::UISprite* _sprite = nullptr;  // this object's sprite when unset

    void UpdateInfo();
    void Start() override;
    void OnClick() override;

private:
    engine::Color _offColor = engine::Color::White();
};
