/*
 * Maps each advert request to one named call on the object from CommonService(), keeping no state
 * of its own. The quoted names are the contract with the service: a changed name here no longer
 * matches its method.
 */
#include "platform/AdPlugin.h"

#include "engine/log/Log.h"

void AdPlugin::UpdateAd(int adSceneNo) { CommonService().Call("updateAd", adSceneNo); }

void AdPlugin::ShowOptionalAd(int playCount) { CommonService().Call("showOptionalAd", playCount); }

void AdPlugin::AddAdToLeaderBoard() {
    engine::Log::Debug("AddAdToLeaderBoard");
    // The leaderboard has a call of its own, which takes no play count, unlike showOptionalAd.
    CommonService().Call("showOptionalAdRank");
}

void AdPlugin::ShowWallAd() { CommonService().Call("showWallAd"); }

void AdPlugin::CheckCanShowPopupRect(int count) { CommonService().Call("checkCanShowPopupRect", count); }

void AdPlugin::ShowPopupRect() { CommonService().Call("showPopupRect"); }

void AdPlugin::HidePopupRect() { CommonService().Call("hidePopupRect"); }

void AdPlugin::ShowRewardVideo() { CommonService().Call("showRewardVideo"); }

// The one call here that brings back an answer; the others return nothing to the caller.
bool AdPlugin::CanShowRewardVideo() { return CommonService().CallStatic<bool>("canShowRewardVideo"); }

void AdPlugin::ReportRetentionCount(int currentDayCount) {
    CommonService().Call("reportRetentionCount", currentDayCount);
}

void AdPlugin::ReportSessionPlayCount(int playCount) { CommonService().Call("reportSessionPlayCount", playCount); }

void AdPlugin::ReportGDPRAnalytic(int result) { CommonService().Call("reportGDPRAnalytic", result); }

void AdPlugin::ReportGDPRAds(int result) { CommonService().Call("reportGDPRAds", result); }
