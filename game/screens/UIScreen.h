#pragma once
// The common body of a screen: the Active flag the state machine waits on, and a panel object
// shown on enter and hidden on exit. Screens with animations override the steps they animate.
#include "engine/core/Component.h"
#include "screens/IUIStateBehaviour.h"

class UIScreen : public engine::Component, public IUIStateBehaviour {
public:
    engine::GameObject* Panel = nullptr;  // the screen's root widget; the screen's own object if unset

    bool Active() const override { return _active; }
    void SetActive(bool active) override { _active = active; }
    void OnEnter() override;
    void OnExit() override;
    void OnRestore() override;

protected:
    engine::GameObject& PanelObject() { return Panel ? *Panel : GetGameObject(); }
    static void Show(engine::GameObject* object, bool shown);

    bool _active = false;
};
