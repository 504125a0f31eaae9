/*
 * Counts water drops that enter the trigger once the controller's water count has reached its
 * threshold, removing each counted drop, while a repeating timer clears the tally.
 */
#include "core/GameOverTrigger.h"

#include "Scripts/Constants/AutoCreating/TagName.h"
#include "core/GameController.h"
#include "data/UserData.h"
#include "engine/physics/Collider2D.h"

void GameOverTrigger::Start() {
    // The windows are fixed, not sliding: four spills just before a reset and four just after do
    // not fail the attempt.
    _window = Schedule([this] { ResetCounter(); }, WINDOW_SECONDS, WINDOW_SECONDS);
}

void GameOverTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.GetGameObject();
    if (!object.CompareTag(TagName::WATER_DROP) || !GameController::Exists()) return;
    GameController* controller = GameController::Instance();
    if (controller->WaterCount < controller->WaterThreshold || UserData::IsTutorial()) return;
    ++_count;
    object.SetActive(false);
    --controller->WaterCount;
    if (_count >= OVERFLOW_LIMIT) {
        controller->GameOver(false);
        // The window is not started again for the rest of the scene's life.
        CancelSchedule(_window);
        _count = 0;
    }
}
