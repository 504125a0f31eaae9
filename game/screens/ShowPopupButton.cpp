/*
 * A missing controller counts as a game not over, so the popup can still open; the base click
 * handling is not run.
 */
#include "screens/ShowPopupButton.h"

#include "core/GameController.h"
#include "data/UserData.h"

void ShowPopupButton::OnClick() {
    bool over = GameController::Exists() && GameController::Instance()->IsGameOver;
    if (!over && !UserData::IsTutorial() && Popup) Popup->SetActive(true);
}
