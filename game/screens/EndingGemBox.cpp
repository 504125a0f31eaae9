/*
 * Toggles the first child and not the box itself; a box without children is left alone.
 */
#include "screens/EndingGemBox.h"

#include "engine/core/GameObject.h"

void EndingGemBox::ShowChild(bool shown) {
    if (GetGameObject().ChildCount() > 0) GetGameObject().Child(0)->SetActive(shown);
}

void EndingGemBox::OnShowPopup() {
    ShowChild(false);
}
void EndingGemBox::OnHidePopup() {
    ShowChild(true);
}
