/*
 * Starts the manager's game and hides the overlay, whether by the help button, a click on this
 * object, or at once from Start when the previous scene's name calls for it.
 */
#include "core/GameHelp.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "frame/ButtonAssistant.h"
#include "frame/SceneNavigator.h"

void GameHelp::Start() {
    if (_canvas) _canvas->SetActive(true);
    if (_help) {
        // The weak reference makes a press after this component is gone do nothing.
        engine::Weak<GameHelp> self(this);
        _help->onClick.Add([self] {
            if (self) self->GameStart();
        });
    }
    std::string before =
        SceneNavigator::Exists() ? SceneNavigator::Instance()->BeforeSceneName() : std::string();
    if (before.empty() || before == SceneName::GAME || before == SceneName::SKIN) GameStart();
}

void GameHelp::OnClick() {
    GameStart();
}

void GameHelp::GameStart() {
    if (GameManager::Exists()) GameManager::Instance()->Begin();
    if (_canvas) _canvas->SetActive(false);
}
