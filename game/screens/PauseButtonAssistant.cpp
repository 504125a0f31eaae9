/*
 * Leads two triggers, a tap and the app going to the background, into one Pause routine. Start and
 * OnDestroy bracket a subscription to the game's end.
 */
#include "screens/PauseButtonAssistant.h"

#include "core/GameManager.h"
#include "engine/core/World.h"
#include "frame/BGMManager.h"
#include "platform/AdManager.h"

void PauseButtonAssistant::Start() {
    if (!GameManager::Exists()) return;
    // A game that ends takes the adverts out of their paused layout.
    _gameEndToken = GameManager::Instance()->OnGameEnd.Add([](bool) {
        if (AdManager::Exists()) AdManager::Instance()->UpdateAdWithPause(false);
    });
    // Set only once the token is real; Start may have returned early, and OnDestroy must then
    // remove nothing.
    _subscribed = true;
}

void PauseButtonAssistant::OnDestroy() {
    if (_subscribed && GameManager::Exists()) GameManager::Instance()->OnGameEnd.Remove(_gameEndToken);
}

void PauseButtonAssistant::OnClick() {
    ButtonAssistant::OnClick();
    Pause();
}

void PauseButtonAssistant::OnApplicationPause(bool paused) {
    // The overlay's active state serves as the paused flag. Without an overlay the background
    // pauses nothing, while a tap still does.
    if (paused && _canvas && !_canvas->ActiveSelf()) Pause();
}

void PauseButtonAssistant::Pause() {
    GetWorld().SetTimeScale(0);
    if (_canvas) _canvas->SetActive(true);
    if (AdManager::Exists()) AdManager::Instance()->UpdateAdWithPause(true);
    if (BGMManager::Exists()) BGMManager::Instance()->Pause();
}
