/*
 * Shows the GameManager's score in the label on the same object, listening to its score event
 * between enable and disable.
 */
#include "core/GameScoreLabel.h"

#include "core/GameManager.h"
#include "engine/ui/UILabel.h"
#include "frame/Helper.h"

void GameScoreLabel::Show(int score) {
    if (auto* label = GetComponent<engine::UILabel>())
        label->SetText(Helper::Format(_textFormat, std::to_string(score)));
}

void GameScoreLabel::Start() {
    Show(0);
}

void GameScoreLabel::OnEnable() {
    if (!GameManager::Exists()) return;
    _token = GameManager::Instance()->OnChangeScore.Add([this](int score) { Show(score); });
    _subscribed = true;
}

void GameScoreLabel::OnDisable() {
    // Without a manager at enable time no token was obtained, so the flag keeps a meaningless one
    // from being removed.
    if (_subscribed && GameManager::Exists()) GameManager::Instance()->OnChangeScore.Remove(_token);
    _subscribed = false;
}
