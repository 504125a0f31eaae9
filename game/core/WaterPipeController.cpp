/*
 * Two timers share _release: _seq flips it between pouring and pausing, while _addWater makes one
 * pair of drops after another for as long as it is true.
 */
#include "core/WaterPipeController.h"

#include "core/GameController.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

void WaterPipeController::OnEnable() {
    _startToken = GameController::OnStartGame.Add([this] { ShowWater(); });
    _resetToken = GameController::OnResetGame.Add([this] { ResetSchedule(); });
}

void WaterPipeController::OnDisable() {
    GameController::OnStartGame.Remove(_startToken);
    GameController::OnResetGame.Remove(_resetToken);
    CancelSchedule(_addWater);
    CancelSchedule(_seq);
}

void WaterPipeController::ShowWater() {
    _release = true;
    // Cancelled first, so a restart never leaves two chains of drops running.
    CancelSchedule(_addWater);
    _addWater = Schedule([this] { AddWater(); }, DROP_INTERVAL);
    UpdateTurn();
}

void WaterPipeController::UpdateTurn() {
    CancelSchedule(_seq);
    _seq = Schedule([this] {
        // Flipped before UpdateTurn, which picks the next delay from it; AddWater then restarts
        // the chain that ended in the pause.
        _release = !_release;
        UpdateTurn();
        if (_release) AddWater();
    }, _release ? POUR_SECONDS : PAUSE_SECONDS);
}

void WaterPipeController::AddWater() {
    if (GameController::Exists() && GameController::Instance()->IsGameOver) return;
    engine::World& world = GetWorld();
    engine::GameObject& pipe = GetGameObject();
    for (float dx : {-DROP_SPREAD, DROP_SPREAD}) {
        _go = &world.Instantiate(Water, &pipe, pipe.Position() + engine::Vec3{dx, 0, 0});
        _go->SetRotation(0);
    }
    // A pair already scheduled when the pour ends is still made, but it schedules no successor.
    if (_release) _addWater = Schedule([this] { AddWater(); }, DROP_INTERVAL);
}

void WaterPipeController::ResetSchedule() {
    engine::Tweens().KillAll();
    CancelSchedule(_addWater);
    _release = true;
    ShowWater();
}
