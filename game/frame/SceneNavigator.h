#pragma once
// The one place that changes scenes: immediate, additive and faded changes. Reports every loaded
// scene by build number and every end of a fade-out, and remembers the scene it came from.
#include <string>

#include "engine/core/Event.h"
#include "frame/SingletonComponent.h"

class FadeTransition;

class SceneNavigator : public SingletonComponent<SceneNavigator> {
public:
    // Raised once per faded change, when the screen is black and before the new scene loads.
    engine::Event<> OnFinishedFadeOut;
    // Raised for every scene load, single or additive, with the scene's build number.
    engine::Event<int> OnLoadedScene;

    void LoadScene(const std::string& sceneName);
    void AddScene(const std::string& sceneName);
    void MoveSceneFade(const std::string& sceneName);
    void FadeOutEnd();

    std::string CurrentSceneName() const;
    int CurrentSceneNo() const;
    const std::string& BeforeSceneName() const { return _beforeSceneName; }
    const std::string& AfterSceneName() const { return _afterSceneName; }
    bool IsFading() const { return _isFading; }
    int TitleCount() const { return _titleCount; }
    FadeTransition* Fade() const { return _fadeTransition; }

    void OnDestroy() override;

protected:
    void Init() override;

private:
    bool NeedToMoveLoadScene() const;

    bool _isFading = false;
    std::string _afterSceneName;
    std::string _beforeSceneName;
    int _titleCount = 0;
    FadeTransition* _fadeTransition = nullptr;
    engine::Event<engine::Scene&, engine::LoadSceneMode>::Token _sceneLoadedToken = 0;
};
