#pragma once
// The one way the game's screens show adverts: banners, interstitials and rewarded videos by ad
// type. Interstitials are paced (even play counts from 6, and only once the root's TimerManager
// allows); a request's success action runs only when the native service confirms that request
// by its id, through PlatformBridgeManager.
//
//     PlatformManager::getInstance().showAd(PlatformManager::TYPE_AD_REWARD_VIDEO,
//                                           [this] { finishedVideo(true); });
//
// One instance for the process, made on first use; its pending actions and the request ids, which
// only grow, live as long. Main-thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/bridge/NativeObject.h"

class PlatformManager {
public:
    using Action = std::function<void()>;

    static constexpr int TYPE_AD_BANNER = 1;
    static constexpr int TYPE_AD_INTERSTITAL = 2;
    static constexpr int TYPE_AD_REWARD_VIDEO = 3;
    static constexpr int TYPE_AD_FULL_SCREEN = 4;

    static PlatformManager& getInstance();

    // Whether the service has an advert of that type loaded; false without the service class.
    bool isAdLoad(int adType);
    void loadAd(int adType);
    // Shows an advert. A skipped interstitial runs success at once; anything sent to the service
    // runs success later, when (and only if) the service confirms it. failure is never called.
    void showAd(int adType, Action success, Action failure = nullptr);
    // The service's confirmation of one request: runs its action (when not null) once and forgets
    // it. An id never issued, or already confirmed, is ignored.
    void AndroidToAppADCallBackSuccess(const std::string& adDescription);
    // The distribution channel the service reports; empty without the service class.
    std::string getChannel();
    // Store-specific verification for the channels that need it; others do nothing.
    void doVerifiedInfo();

    // Tests: the next getInstance() starts a fresh instance (ids from 0, nothing pending).
    static void ResetForTests();

private:
    PlatformManager() = default;
    void init();

    static std::unique_ptr<PlatformManager> instance;
    std::map<std::string, Action> ADCallBackSuccessDic;
    int ADDestriptionID = 0;
    engine::NativeObject adJavaObj;  // the advert service's class
    engine::NativeObject MCJavaObj;  // the channel service's class
    bool ignoreFrist = true;         // nothing reads it
};
