/*
 * Switches the panel object and _active in the same call, so a screen without animations has left
 * as soon as OnExit returns.
 */
#include "screens/UIScreen.h"

#include "engine/core/GameObject.h"

void UIScreen::OnEnter() {
    PanelObject().SetActive(true);
    _active = true;
}

void UIScreen::OnExit() {
    PanelObject().SetActive(false);
    _active = false;
}

void UIScreen::OnRestore() {
    PanelObject().SetActive(true);
    _active = true;
}

void UIScreen::Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
