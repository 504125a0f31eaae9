/*
 * Reports app events through the service object of the CommonNativePlugin that Init creates. Init
 * also subscribes to SceneNavigator, and from then on each loaded scene runs through
 * OnLoadedScene, which reports to Flurry first and then updates the ad scene.
 */
#include "platform/CommonNativeManager.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "frame/SceneNavigator.h"
#include "platform/AdManager.h"
#include "platform/CommonNativePlugin.h"

namespace {

std::string Format(std::string format, int value) {
    // The format must contain "{0}": without it find gives npos and replace throws
    // std::out_of_range. Only the first one is filled, so "STAGE_{0}_CLEAR" with 12 gives
    // "STAGE_12_CLEAR".
    return format.replace(format.find("{0}"), 3, std::to_string(value));
}

// The milestones: every count up to 10, then each power of ten's own multiples up to ten times it.
bool IsPlayCountMilestone(int p) {
    if (p <= 10) return true;
    // 30 passes at step 10. 150 is past the limit of 100 there and no multiple of 100, 1000 or
    // 10000, so it fails.
    for (int step = 10; step <= 10000; step *= 10)
        if (p <= step * 10 && p % step == 0) return true;
    return false;
}

}  // namespace

CommonNativeManager::~CommonNativeManager() {
    // The handler captures this, so it must be removed before the manager is gone.
    if (SceneNavigator* navigator = _navigator.Get()) navigator->OnLoadedScene.Remove(_loadedToken);
}

void CommonNativeManager::Init() {
    // The plugin is set up before the subscription, so a scene event finds the service object
    // ready.
    _commonNativePlugin = &GetGameObject().AddComponent<CommonNativePlugin>();
    _commonNativePlugin->Init(false, CommonNativePlugin::ANDROID_CLASS_NAME);
    if (SceneNavigator* navigator = SceneNavigator::Instance()) {
        _navigator = navigator;
        _loadedToken = navigator->OnLoadedScene.Add([this](int level) { OnLoadedScene(level); });
    }
}

engine::NativeObject CommonNativeManager::CommonAndroidPlugin() const {
    return _commonNativePlugin ? _commonNativePlugin->AndroidPlugin() : engine::NativeObject();
}

void CommonNativeManager::OnLoadedScene(int level) {
    if (level == SceneNo::SKIN) ReportPlayCountToFlurryIfneeded();
    if (level == SceneNo::GAME) ReportToFlurry(FLURRY_GAME_START_KEY);
    // Passing true lets the bonus scene show its optional advert on load.
    if (AdManager* ads = AdManager::Instance()) ads->UpdateAdWithScene(GetWorld().ActiveSceneName(), true);
}

void CommonNativeManager::ReportPlayCountToFlurryIfneeded() {
    int playCount = UserData::PlayCount();
    // Goes to Flurry alone, as do the stage clears and the game start; only ReportAnalytic reaches
    // Facebook too.
    if (IsPlayCountMilestone(playCount)) ReportToFlurry(Format(FLURRY_PLAY_COUNT_KEY_FORMAT, playCount));
}

void CommonNativeManager::ReportClearStageNo(int stageNo) {
    ReportToFlurry(Format(FLURRY_STAGE_CLEAR_KEY_FORMAT, stageNo));
}

void CommonNativeManager::ReportAnalytic(const std::string& key) {
    engine::Log::Debug("Report Analytic: " + key);
    ReportToFacebook(key);
    ReportToFlurry(key);
}

void CommonNativeManager::ReportToFacebook(const std::string& key) {
    engine::Log::Debug("ReportToFacebook : " + key);
    CommonAndroidPlugin().Call("reportToFacebookAnalytic", key);
}

void CommonNativeManager::ReportToFlurry(const std::string& key) { CommonAndroidPlugin().Call("reportToFlurry", key); }

void CommonNativeManager::ShowAppStoreInApp(const std::string& id) {
    engine::Log::Debug("ShowAppStoreInApp");
    CommonAndroidPlugin().Call("showAppStoreInApp", id);
}

void CommonNativeManager::ShowCommonWeb() {
    engine::Log::Debug("ShowCommonWeb");
    bool japanese = engine::Device::Language() == engine::SystemLanguage::Japanese;
    // The language picks the method name; the call itself takes no argument.
    CommonAndroidPlugin().Call(japanese ? "showCommonWebJPN" : "showCommonWebUSA");
}

void CommonNativeManager::ShowReviewPopUp() {
    engine::Log::Debug("ShowReviewPopUp");
    CommonAndroidPlugin().Call("showReviewPopup");
}
