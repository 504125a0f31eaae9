#pragma once
// The analytics, store-page, web and review side of the "NativeManager" object. It owns the one
// native service object every plugin shares, turns app events into analytics events for the
// two outside analytics services (Flurry and Facebook), and hands every scene load to AdManager.
#include <string>

#include "engine/bridge/NativeObject.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/SingletonComponent.h"

class CommonNativePlugin;
class SceneNavigator;

class CommonNativeManager : public SingletonComponent<CommonNativeManager> {
public:
    static constexpr const char* FLURRY_GAME_START_KEY = "T_GAME_START";
    static constexpr const char* FLURRY_PLAY_COUNT_KEY_FORMAT = "PLAY_COUNT:{0}";
    static constexpr const char* FLURRY_STAGE_CLEAR_KEY_FORMAT = "STAGE_{0}_CLEAR";

    ~CommonNativeManager() override;

    // The shared service object (empty before Init).
    engine::NativeObject CommonAndroidPlugin() const;

    // Every scene load, by build number: the skin scene reports the play count when it is a
    // milestone, the plain level scene reports the level start, and the ad scene follows the
    // active scene (which an additive load does not change).
    void OnLoadedScene(int level);
    // "PLAY_COUNT:<n>" to Flurry for play counts 0-10, then every 10 up to 100, every 100 up to
    // 1000, every 1000 up to 10000 and every 10000 up to 100000.
    void ReportPlayCountToFlurryIfneeded();
    void ReportClearStageNo(int stageNo);
    // One event to both analytics services.
    void ReportAnalytic(const std::string& key);
    void ShowAppStoreInApp(const std::string& id);
    // The more-apps page: the Japanese one on a Japanese device, else the other one.
    void ShowCommonWeb();
    void ShowReviewPopUp();

protected:
    void Init() override;

private:
    void ReportToFlurry(const std::string& key);
    void ReportToFacebook(const std::string& key);

    CommonNativePlugin* _commonNativePlugin = nullptr;
    engine::Weak<SceneNavigator> _navigator;
    engine::Event<int>::Token _loadedToken = 0;
};
