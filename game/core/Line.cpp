/*
 * Keeps a running total of occupied trigger areas, which the areas themselves adjust through
 * Count.
 */
#include "core/Line.h"

#include "core/GameController.h"
#include "core/LineTrigger.h"
#include "engine/core/GameObject.h"

void Line::Start() {
    _threshold = static_cast<int>(GetGameObject().ChildCount());
    _trigger = GetGameObject().GetComponentsInChildren<LineTrigger>(true);
}

void Line::OnEnable() { _resetToken = GameController::OnResetGame.Add([this] { Reset(); }); }
void Line::OnDisable() { GameController::OnResetGame.Remove(_resetToken); }

void Line::Reset() {
    _count = 0;
    // An area's Reset doesn't call Count, so both sides must be cleared together.
    for (LineTrigger* trigger : _trigger) trigger->Reset();
}
