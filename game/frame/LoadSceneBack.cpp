/*
 * Checks the active scene once, at Start, and keeps the object in SceneName::LOAD.
 */
#include "frame/LoadSceneBack.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "engine/core/World.h"

void LoadSceneBack::Start() {
    if (GetWorld().ActiveSceneName() != SceneName::LOAD) GetWorld().Destroy(&GetGameObject());
}
