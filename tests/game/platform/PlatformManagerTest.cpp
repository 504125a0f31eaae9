/*
 * Checks the rules PlatformManager applies before and after an advert request. On the way out,
 * play count and timer decide whether an interstitial is sent or skipped, and a rewarded video
 * blocks interstitials for a while. On the way back, a confirmation is matched to its request by
 * id. Requests are read from the recording service and confirmations are sent over the bridge by
 * hand, as the device would.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/platform/PlatformTestWorld.h"

using engine::NativeValue;
using testsupport::PlatformTest;

namespace {

TEST_F(PlatformTest, InterstitialsShowOnlyOnEvenPlayCountsFromSixWhileTheTimerAllows) {
    struct Case {
        int playCount;
        bool timerAllows;
        bool shown;
    };
    // Both conditions must hold: 5 is even-count material neither by size nor parity, 7 is large
    // enough but odd, and 6 and 8 pass only while the timer allows it.
    const Case cases[] = {
        {5, true, false}, {6, true, true},   {7, true, false},  {8, true, true},
        {5, false, false}, {6, false, false}, {7, false, false}, {8, false, false},
    };
    // Advances only for shown adverts, since a skipped one uses up no id: count 6 gets "0" and
    // count 8 gets "1".
    int nextId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.playCount) + (c.timerAllows ? " allowed" : " blocked"));
        service->ClearCalls();
        UserData::SetPlayCount(c.playCount);
        Timer().CanShowInterstitial = c.timerAllows;

        bool continued = false;
        Ads().showAd(PlatformManager::TYPE_AD_INTERSTITAL, [&] { continued = true; });

        // A skipped interstitial continues at once; a shown one waits for the service.
        EXPECT_EQ(continued, !c.shown);
        auto shows = service->CallsOf("showAd");
        ASSERT_EQ(shows.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(shows[0].args, (std::vector<NativeValue>{2, std::to_string(nextId++)}));
        }
    }
}

TEST_F(PlatformTest, ARewardedVideoKeepsInterstitialsAwayForTwentySeconds) {
    UserData::SetPlayCount(6);
    Timer().CanShowInterstitial = true;
    // Time already on the timer must not shorten the wait; the block still lasts the full twenty
    // seconds from the video.
    Timer().m_Time = 12;
    // A request may come without an action.
    Ads().showAd(PlatformManager::TYPE_AD_REWARD_VIDEO, nullptr);
    EXPECT_EQ(ArgsOf("showAd"), (std::vector<NativeValue>{3}));

    // Makes a real request and tells whether it reached the service. A refused request leaves the
    // wait unchanged, so it can be repeated as a probe.
    auto interstitialShown = [&] {
        service->ClearCalls();
        bool continued = false;
        Ads().showAd(PlatformManager::TYPE_AD_INTERSTITAL, [&] { continued = true; });
        bool sent = !service->CallsOf("showAd").empty();
        EXPECT_EQ(continued, !sent);
        return sent;
    };
    EXPECT_FALSE(interstitialShown());
    // Probing at 19.5 and 20.5 seconds encloses the limit of twenty.
    world->RunSeconds(19.5);
    EXPECT_FALSE(interstitialShown());
    world->RunSeconds(1.0);
    EXPECT_TRUE(interstitialShown());
}

TEST_F(PlatformTest, EachRequestHasItsOwnIdAndOnlyItsConfirmationRunsItsAction) {
    int first = 0, second = 0;
    Ads().showAd(PlatformManager::TYPE_AD_REWARD_VIDEO, [&] { ++first; });
    Ads().showAd(PlatformManager::TYPE_AD_REWARD_VIDEO, [&] { ++second; });
    EXPECT_EQ(ArgsOf("showAd", 1), (std::vector<NativeValue>{std::string("0"), std::string("1")}));

    // The second request is confirmed while the first is still open, so ids are matched and not
    // taken in order of request.
    Bridge().SendMessage("PlatformBridgeManager", "AndroidToAppADCallBackSuccess", "1");
    EXPECT_EQ(second, 0) << "messages arrive on the next frame";
    world->Frame(FRAME);
    EXPECT_EQ(second, 1);

    // A confirmation counts once, an id never issued is ignored, and the first video, never
    // confirmed, never grants its reward.
    Bridge().SendMessage("PlatformBridgeManager", "AndroidToAppADCallBackSuccess", "1");
    Bridge().SendMessage("PlatformBridgeManager", "AndroidToAppADCallBackSuccess", "7");
    world->RunSeconds(2.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
