/*
 * Swaps itself for the assigned tall-screen button when enabled, and on a click passes the clear
 * check to the level controller.
 */
#include "screens/CheckButton.h"

#include "core/GameController.h"
#include "data/UserData.h"
#include "frame/AdjustmentIPX.h"

void CheckButton::OnEnable() {
    if (IsIPX || !Replace || !AdjustmentIPX::IsTallScreen()) return;
    Replace->SetActive(true);
    GetGameObject().SetActive(false);
}

void CheckButton::OnClick() {
    // Clicks during the tutorial are ignored.
    if (UserData::IsTutorial() || !GameController::Exists()) return;
    GameController* level = GameController::Instance();
    if (!level->IsGameOver) level->CheckGameClear();
}
