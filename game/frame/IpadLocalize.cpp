/*
 * Turns on one of two layout variants; an empty slot is skipped.
 */
#include "frame/IpadLocalize.h"

#include "engine/core/GameObject.h"
#include "frame/UIAdjuster.h"

void IpadLocalize::OnEnable() {
    if (engine::GameObject* variant = UI[UIAdjuster::IsIpad() ? 1 : 0]) variant->SetActive(true);
}
