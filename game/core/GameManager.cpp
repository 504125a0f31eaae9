/*
 * Carries a game from Begin through AddScore to End, which settles the score, compares it with the
 * stored best, fills the shared CacheData record and then starts a coroutine that plays the sound
 * and changes scene. Start separately keeps the stage number and the loaded stage scene in step.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <string>

#include "Scripts/Constants/AutoCreating/AudioName.h"
#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "data/UserData.h"
#include "frame/BGMManager.h"
#include "frame/CacheData.h"
#include "frame/ProjectSetting.h"
#include "frame/SEManager.h"
#include "frame/SceneNavigator.h"
#include "platform/CommonNativeManager.h"
#include "platform/RankingManager.h"

namespace {

constexpr std::string_view STAGE_PREFIX = "Stage";

GameType CurrentGameType() {
    ProjectSetting* setting = ProjectSetting::Entity();
    return setting ? setting->GameType() : GameType::Mini;
}

}  // namespace

void GameManager::Init() {
    _isPlayingGame = false;
    CacheData::Entity().IsClear = false;
}

// With stage number 3, the game scene adds the scene "Stage3"; a scene opened directly as
// "Stage12" stores 12 instead.
void GameManager::Start() {
    if (CurrentGameType() == GameType::Mini || !SceneNavigator::Exists()) return;
    SceneNavigator* navigator = SceneNavigator::Instance();
    std::string scene = navigator->CurrentSceneName();
    if (scene == SceneName::GAME) {
        navigator->AddScene(std::string(STAGE_PREFIX) + std::to_string(CacheData::Entity().StageNo));
    } else if (scene.starts_with(STAGE_PREFIX)) {
        // std::stoi throws when no number can be read or it does not fit an int.
        try {
            CacheData::Entity().StageNo = std::stoi(scene.substr(STAGE_PREFIX.size()));
        } catch (const std::exception&) {
            // A stage scene without a number keeps the stage number it had.
        }
    }
}

void GameManager::Begin() {
    _isPlayingGame = true;
}

void GameManager::AddScore(int score) {
    _score += score;
    OnChangeScore.Raise(_score);
}

void GameManager::End(bool isClear) {
    if (!_isPlayingGame) return;
    // Cleared before the event is raised, so a handler that calls End again returns at once and
    // nothing is recorded twice.
    _isPlayingGame = false;
    OnGameEnd.Raise(isClear);

    CacheData& cache = CacheData::Entity();
    GameType type = CurrentGameType();
    // In this type the score is the stage number itself, so the stored best is the highest stage
    // cleared; a failed game scores 0.
    if (type == GameType::LevelSelect) _score = isClear ? cache.StageNo : 0;

    // The best score before this game, updated and reported.
    int best = 0;
    RankingManager* ranking = RankingManager::Exists() ? RankingManager::Instance() : nullptr;
    if (type == GameType::ModeSelect) {
        StringIntDict scores = UserData::HighScoreDict();
        std::string key = std::to_string(cache.StageNo);
        best = scores.TryGetValue(key).value_or(0);
        // The stored value is raised but best keeps the old one for the comparisons below: with 40
        // stored and a score of 55, 55 is saved and the record flag is set. An equal score is no
        // record.
        scores.Set(key, std::max(best, _score));
        UserData::SetHighScoreDict(std::move(scores));
        if (ranking) ranking->ReportScore(cache.StageNo, _score);
    } else {
        best = UserData::HighScore();
        UserData::SetHighScore(std::max(best, _score));
        if (ranking) ranking->ReportScore(_score);
    }
    // Replaying stage 2 with a best of 4 reports nothing here; clearing stage 5 does.
    if (_score > best && type == GameType::LevelSelect && CommonNativeManager::Exists())
        CommonNativeManager::Instance()->ReportClearStageNo(cache.StageNo);

    cache.IsNewRecored = _score > best;
    cache.IsClear = isClear;
    cache.CurrentScore = static_cast<float>(_score);

    if (BGMManager::Exists()) BGMManager::Instance()->FadeOutBGM("");
    StartRoutine(MoveToResult(isClear));
}

engine::Routine GameManager::MoveToResult(bool isClear) {
    SEManager* se = SEManager::Exists() ? SEManager::Instance() : nullptr;
    if (isClear) {
        co_await engine::WaitForSeconds{CLEAR_SOUND_DELAY};
        if (se) se->PlaySE(std::string(AudioName::SE_CLEAR));
        // The wait before the sound is taken off, 3.0 - 0.5 = 2.5 s, so the total stays 3 s.
        co_await engine::WaitForSeconds{CLEAR_SECONDS - CLEAR_SOUND_DELAY};
    } else {
        if (se) se->PlaySE(std::string(AudioName::SE_MISS));
        co_await engine::WaitForSeconds{MISS_SECONDS};
    }
    if (SceneNavigator::Exists()) SceneNavigator::Instance()->MoveSceneFade(std::string(SceneName::SKIN));
}
