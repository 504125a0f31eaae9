/*
 * Deactivates the assigned Popup on a click; without one, nothing happens.
 */
#include "screens/ClosePopupButton.h"

#include "engine/core/GameObject.h"

void ClosePopupButton::OnClick() {
    if (Popup) Popup->SetActive(false);
}
