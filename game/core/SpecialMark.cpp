/*
 * Looks for the child only when the delay ends; without one, nothing happens.
 */
#include "core/SpecialMark.h"

#include "engine/core/GameObject.h"

void SpecialMark::Start() {
    Schedule([this] {
        if (GetGameObject().ChildCount() > 0) GetGameObject().Child(0)->SetActive(true);
    }, DELAY);
}
