#pragma once
// The advert calls of AdManager, made on the shared service object.
#include "platform/NativePlugin.h"

class AdPlugin : public NativePlugin {
public:
    // The service's advert placement for an ad scene number.
    void UpdateAd(int adSceneNo);
    void ShowOptionalAd(int playCount);
    // The optional advert beside the leaderboard (debug log "AddAdToLeaderBoard").
    void AddAdToLeaderBoard();
    void ShowWallAd();
    void CheckCanShowPopupRect(int count);
    void ShowPopupRect();
    void HidePopupRect();
    void ShowRewardVideo();
    // A static call of the service class: whether a rewarded video can be shown now.
    bool CanShowRewardVideo();
    void ReportRetentionCount(int currentDayCount);
    void ReportSessionPlayCount(int playCount);
    void ReportGDPRAnalytic(int result);
    void ReportGDPRAds(int result);
};
