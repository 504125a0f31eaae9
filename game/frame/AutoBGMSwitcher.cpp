/*
 * Turns scene numbers into music requests through one constant table. Requests come by two routes:
 * a single delayed call for the scene already showing at Start, then the navigator's load event
 * for later ones. Both end in ChangeBGM, which hands the track's name to BGMManager and does
 * nothing for a scene without a row in the table.
 */
#include "frame/AutoBGMSwitcher.h"

#include <array>
#include <string>
#include <utility>

#include "Scripts/Constants/AutoCreating/AudioName.h"
#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "frame/BGMManager.h"
#include "frame/ComponentExtensions.h"
#include "frame/SceneNavigator.h"

namespace {

constexpr float FIRST_SCENE_DELAY = 0.01f;

// The one table of which music belongs to which scene.
constexpr std::array<std::pair<int, std::string_view>, 9> SCENE_TRACKS{{
    {SceneNo::SPLASH, AudioName::BGM_TITLE},
    {SceneNo::UIMAIN, AudioName::BGM_TITLE},
    {SceneNo::GAME, AudioName::BGM_INGAME},
    {SceneNo::GAME_2, AudioName::BGM_INGAME},
    {SceneNo::GAME_3, AudioName::BGM_INGAME},
    {SceneNo::GAME_4, AudioName::BGM_INGAME},
    {SceneNo::LOAD, AudioName::BGM_INGAME},
    {SceneNo::SKIN, AudioName::BGM_RESULT},
    {SceneNo::COLLECTION, AudioName::BGM_RESULT},
}};

}  // namespace

// The handler captures this, so it must leave the event before the component is gone. The weak
// reference covers a navigator that was destroyed first.
AutoBGMSwitcher::~AutoBGMSwitcher() {
    if (SceneNavigator* navigator = _navigator.Get()) navigator->OnLoadedScene.Remove(_loadedToken);
}

void AutoBGMSwitcher::Start() {
    // The scene number is read when the delay ends, not when the routine is made, so a scene
    // change in between is taken into account.
    StartRoutine(ComponentExtensions::DelayMethod(*this, FIRST_SCENE_DELAY,
                                                  [this] { ChangeBGM(GetWorld().ActiveSceneBuildIndex()); }));
    if (SceneNavigator* navigator = SceneNavigator::Instance()) {
        _navigator = navigator;
        _loadedToken = navigator->OnLoadedScene.Add([this](int sceneNo) { ChangeBGM(sceneNo); });
    }
}

void AutoBGMSwitcher::ChangeBGM(int sceneNo) {
    std::string_view track = TrackForScene(sceneNo);
    if (track.empty()) return;
    // PlayBGM leaves a track that is already playing alone, and only remembers it while muted.
    if (BGMManager* bgm = BGMManager::Instance()) bgm->PlayBGM(std::string(track));
}

std::string_view AutoBGMSwitcher::TrackForScene(int sceneNo) {
    for (const auto& [no, track] : SCENE_TRACKS)
        if (no == sceneNo) return track;
    return {};
}
