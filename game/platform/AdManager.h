#pragma once
// The advert side of the "NativeManager" object: tells the native service which scene is showing
// (by ad scene number), shows the optional advert on the bonus scene, forwards placement and
// consent reports, and takes the service's advert messages (video finished, lock the UI,
// interstitial closed, video loaded, consent needed). The screens show adverts through
// PlatformManager instead.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/bridge/NativeMessageReceiver.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/SingletonComponent.h"

class AdPlugin;
class RankingManager;

class AdManager : public SingletonComponent<AdManager>, public engine::NativeMessageReceiver {
public:
    static constexpr const char* TITLE_HELP_SCENE_NAME = "TITLE_HELP_SCENE_NAME";
    static constexpr const char* PAUSE_SCENE_NAME = "PAUSE_SCENE_NAME";
    // Scene name to the service's ad scene number.
    static const std::map<std::string, int, std::less<>> SCENE_NO_DICT_FOR_AD;
    // The service has a rewarded video ready (FinishLoadRewardVideo).
    static inline engine::Event<> RewardVideoLoaded;

    ~AdManager() override;

    // First frame: the leaderboard's optional advert follows RankingManager::OnShowLeaderBoard,
    // then the service hears the active scene as if it had said the app is not under review.
    void Start() override;

    // The service says whether the app is under store review ("true"), then the ad scene is set.
    void OnInitNative(const std::string& isRevewing);
    bool IsRevewing() const { return _isRevewing; }
    // Sends the scene's ad scene number; with canSplash, the bonus scene also gets the optional
    // advert. A name missing from the table sends nothing.
    void UpdateAdWithScene(std::string_view sceneName, bool canSplash);
    // The optional advert, only for the bonus scene's number; logs the play count as an error line.
    void ShowSplashAdIfNeeded(int sceneNo);
    // The optional advert without the scene check; the actions are not used.
    void ShowSplashAd(const std::function<void()>& success, const std::function<void()>& failure);
    // Pause screen on or off (the in-game scene again when off).
    void UpdateAdWithPause(bool isPause);
    void UpdateAdWithTitleHelp();
    void UpdateAdWithContinue(bool isPause);
    void ShowWallAd();
    void CheckCanShowPopupRect(int count);
    void ShowPopupRect();
    void HidePopupRect();
    void ShowRewardVideo();
    bool CheckCanShowVideo();
    // Reports forwarded to the service; each returns false.
    bool ReportRetentionCount(int currentDayCount);
    bool ReportSessionPlayCount();
    bool ReportGDPRAnalytic(int result);
    bool ReportGDPRAds(int result);

    // --- the service's messages to "NativeManager" ---
    void FinishedPlayingMovieAd(const std::string& isSuccess);
    void OnLockUI();
    void FinishInterstial();
    void FinishLoadRewardVideo();
    void ShowGDRP(const std::string& isSuccess);
    void OnNativeMessage(const std::string& method, const std::string& text) override;

protected:
    void Init() override;

private:
    AdPlugin* _adPlugin = nullptr;
    bool _isRevewing = true;
    engine::Weak<RankingManager> _ranking;
    engine::Event<>::Token _leaderBoardToken = 0;
};
