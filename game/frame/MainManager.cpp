/*
 * Builds the permanent services as children of one root object and ties saving to scene fades,
 * pausing and quitting. CreateSelf adds the component; Init then marks the root to outlive scene
 * loads and creates the services under it.
 */
#include "frame/MainManager.h"

#include "data/UserData.h"
#include "frame/BGMManager.h"
#include "frame/SEManager.h"
#include "frame/SceneNavigator.h"
#include "frame/TimerManager.h"
#include "platform/AdManager.h"
#include "platform/CommonNativeManager.h"
#include "platform/PlatformBridgeManager.h"
#include "platform/RankingManager.h"
#include "platform/ShareManager.h"

MainManager& MainManager::CreateSelf(engine::World& world) {
    engine::GameObject& object = world.CreateObject("MainManager");
    return object.AddComponent<MainManager>();
}

void MainManager::Init() {
    engine::World& world = GetWorld();
    // Single-mode scene loads destroy ordinary objects; the services hang under this root, so they
    // stay alive with it.
    world.DontDestroyOnLoad(GetGameObject());
    world.SetTimeScale(1);
    world.SetTargetFrameRate(60);

    // The native services address "NativeManager" and "PlatformBridgeManager" by name.
    engine::GameObject& root = GetGameObject();
    world.CreateObject("SceneNavigator", &root).AddComponent<SceneNavigator>();
    engine::GameObject& audio = world.CreateObject("AudioManager", &root);
    audio.AddComponent<BGMManager>();
    audio.AddComponent<SEManager>();
    engine::GameObject& native = world.CreateObject("NativeManager", &root);
    native.AddComponent<CommonNativeManager>();
    native.AddComponent<RankingManager>();
    native.AddComponent<ShareManager>();
    native.AddComponent<AdManager>();
    world.CreateObject("PlatformBridgeManager", &root).AddComponent<PlatformBridgeManager>();
    Timer = &world.CreateObject("TimerManager", &root).AddComponent<TimerManager>();

    // Needs the SceneNavigator created above. The event is raised before the new scene loads, so
    // the data is saved while the old scene is still there.
    if (SceneNavigator* navigator = SceneNavigator::Instance())
        navigator->OnFinishedFadeOut.Add([] { UserData::Save(); });
}

void MainManager::OnApplicationPause(bool paused) {
    if (paused) UserData::Save();
}

void MainManager::OnApplicationQuit() { UserData::Save(); }
