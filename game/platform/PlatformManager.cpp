/*
 * Sits between the game's screens and the native advert and channel classes, which it looks up by
 * name when the instance is first asked for. showAd either answers a held-back interstitial at
 * once or sends the request out under a text id and parks its success action in a map;
 * AndroidToAppADCallBackSuccess later finds the action by that id.
 */
#include "platform/PlatformManager.h"

#include "data/UserData.h"
#include "engine/bridge/NativeBridge.h"
#include "frame/MainManager.h"
#include "frame/TimerManager.h"

namespace {
constexpr const char* AD_CLASS = "com.service.ad.AdManager";
constexpr const char* CHANNEL_CLASS = "com.common.quolla.QuollaManager";
constexpr const char* OPPO_CLASS = "com.service.oppo.OppoManager";
constexpr const char* VIVO_CLASS = "com.service.vivo.VivoManager";
constexpr int FIRST_INTERSTITIAL_PLAY_COUNT = 6;
}  // namespace

std::unique_ptr<PlatformManager> PlatformManager::instance;

PlatformManager& PlatformManager::getInstance() {
    if (!instance) {
        // Stored before init() runs, so a getInstance() call made during init() would find this
        // object instead of building another.
        instance.reset(new PlatformManager());
        instance->init();
    }
    return *instance;
}

// Pending success actions are destroyed without being run, and references from an earlier
// getInstance() dangle.
void PlatformManager::ResetForTests() { instance.reset(); }

void PlatformManager::init() {
    engine::NativeBridge& bridge = engine::NativeBridge::Instance();
    adJavaObj = bridge.FindClass(AD_CLASS);
    MCJavaObj = bridge.FindClass(CHANNEL_CLASS);
}

bool PlatformManager::isAdLoad(int adType) {
    if (adJavaObj.IsEmpty()) return false;
    return adJavaObj.CallStatic<bool>("checkAd", adType);
}

void PlatformManager::loadAd(int adType) {
    if (!adJavaObj.IsEmpty()) adJavaObj.CallStatic("loadAd", adType);
}

void PlatformManager::showAd(int adType, Action success, Action /*failure*/) {
    // Without the service class success is not run either, unlike for a skipped interstitial.
    if (adJavaObj.IsEmpty()) return;

    MainManager* root = MainManager::Instance();
    TimerManager* timer = root ? root->Timer : nullptr;
    if (adType == TYPE_AD_INTERSTITAL) {
        int playCount = UserData::PlayCount();
        // With the timer allowing it, play counts 6 and 8 pass while 5 and 7 are skipped; with no
        // root or timer every interstitial is skipped.
        bool allowed = timer && timer->CanShowInterstitial && playCount >= FIRST_INTERSTITIAL_PLAY_COUNT &&
                       playCount % 2 == 0;
        if (!allowed) {
            // Skipped: the caller continues as if the advert had been shown.
            if (success) success();
            return;
        }
    }
    if (adType == TYPE_AD_REWARD_VIDEO && timer) {
        // No interstitial straight after a video.
        timer->CanShowInterstitial = false;
        timer->ResetTime();
    }

    // The first request travels as "0", the next as "1".
    std::string id = std::to_string(ADDestriptionID);
    adJavaObj.CallStatic("showAd", adType, id);
    ADCallBackSuccessDic[id] = std::move(success);
    ++ADDestriptionID;
}

void PlatformManager::AndroidToAppADCallBackSuccess(const std::string& adDescription) {
    auto it = ADCallBackSuccessDic.find(adDescription);
    if (it == ADCallBackSuccessDic.end()) return;
    // Removed before it runs: the action may well ask for the next advert.
    Action action = std::move(it->second);
    ADCallBackSuccessDic.erase(it);
    if (action) action();
}

std::string PlatformManager::getChannel() {
    if (MCJavaObj.IsEmpty()) return {};
    return MCJavaObj.CallStatic<std::string>("getChannel");
}

void PlatformManager::doVerifiedInfo() {
    // Without the channel class this is empty, matches neither name and leaves verifier null.
    std::string channel = getChannel();
    const char* verifier = channel == "ChannelOppo"   ? OPPO_CLASS
                           : channel == "ChannelVivo" ? VIVO_CLASS
                                                      : nullptr;
    if (verifier) engine::NativeBridge::Instance().FindClass(verifier).CallStatic("doVerifiedInfo");
}
