/*
 * Changes scenes directly or through a fade. MoveSceneFade records the target and starts the
 * fade-out, and FadeOutEnd does the actual load and starts the fade-in; _isFading links the two
 * halves and turns away further requests in between.
 */
#include "frame/SceneNavigator.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "frame/CacheData.h"
#include "frame/FadeTransition.h"
#include "frame/ProjectSetting.h"

void SceneNavigator::Init() {
    _fadeTransition = &GetGameObject().AddComponent<FadeTransition>();
    _sceneLoadedToken = GetWorld().SceneLoaded.Add(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnLoadedScene.Raise(scene.BuildIndex()); });
}

// The handler captures this, so it must be removed before the component goes away.
void SceneNavigator::OnDestroy() { GetWorld().SceneLoaded.Remove(_sceneLoadedToken); }

void SceneNavigator::LoadScene(const std::string& sceneName) {
    _afterSceneName = sceneName;
    _beforeSceneName = CurrentSceneName();
    GetWorld().LoadScene(sceneName, engine::LoadSceneMode::Single);
}

void SceneNavigator::AddScene(const std::string& sceneName) {
    GetWorld().LoadScene(sceneName, engine::LoadSceneMode::Additive);
}

void SceneNavigator::MoveSceneFade(const std::string& sceneName) {
    if (_isFading) return;
    _isFading = true;
    // When a loading scene is due it replaces the requested scene, whose name is not kept here.
    _afterSceneName = NeedToMoveLoadScene() ? std::string(SceneName::LOAD) : sceneName;
    _beforeSceneName = CurrentSceneName();
    if (_beforeSceneName == SceneName::GAME_3) ++_titleCount;
    _fadeTransition->FadeOut();
}

void SceneNavigator::FadeOutEnd() {
    if (!_isFading) return;
    // Restores normal speed before the listeners run and the next scene loads, in case the game
    // was paused.
    GetWorld().SetTimeScale(1);
    OnFinishedFadeOut.Raise();
    GetWorld().LoadScene(_afterSceneName, engine::LoadSceneMode::Single);
    _isFading = false;
    _fadeTransition->FadeIn();
}

std::string SceneNavigator::CurrentSceneName() const { return GetWorld().ActiveSceneName(); }
int SceneNavigator::CurrentSceneNo() const { return GetWorld().ActiveSceneBuildIndex(); }

// The level-select flow shows the loading scene every (LoadStageNo - 1) stages.
bool SceneNavigator::NeedToMoveLoadScene() const {
    ProjectSetting* setting = ProjectSetting::Entity();
    if (!setting || setting->GameType() != GameType::LevelSelect) return false;
    int period = setting->LoadStageNo() - 1;
    const CacheData& cache = CacheData::Entity();
    // With LoadStageNo 6 the period is 5, so stages 6, 11 and 16 qualify. Stage 1 would also
    // divide evenly, hence its own check.
    if (period <= 0 || cache.StageNo == 1 || (cache.StageNo - 1) % period != 0) return false;
    std::string current = CurrentSceneName();
    if (current != SceneName::GAME_2 && current != SceneName::SKIN) return false;
    // From the skin scene the loading scene also needs a cleared stage.
    return current != SceneName::SKIN || cache.IsClear;
}
