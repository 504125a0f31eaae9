/*
 * Deactivates its own object on the end-of-game event, listening only while enabled.
 */
#include "core/ShiningFx.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"

void ShiningFx::OnEnable() {
    _endToken = GameController::OnEndGame.Add([this] { GetGameObject().SetActive(false); });
}

void ShiningFx::OnDisable() { GameController::OnEndGame.Remove(_endToken); }
