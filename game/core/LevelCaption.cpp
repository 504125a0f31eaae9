/*
 * Deactivates its own object at start if a UIController exists.
 */
#include "core/LevelCaption.h"

#include "engine/core/GameObject.h"
#include "screens/UIController.h"

void LevelCaption::Start() {
    if (UIController::Exists()) GetGameObject().SetActive(false);
}
