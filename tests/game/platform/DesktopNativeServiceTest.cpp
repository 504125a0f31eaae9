#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/AppOptions.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/UIEventSystem.h"
#include "platform/CommonNativeManager.h"
#include "platform/DesktopAdOverlay.h"
#include "platform/DesktopAdView.h"
#include "platform/DesktopNativeService.h"
#include "platform/InterstitialListener.h"
#include "platform/RewardVideoListener.h"
#include "tests/game/platform/PlatformTestWorld.h"

using engine::Vec2;

namespace {

// The platform world with the desktop service as the bridge's backend and a scene object that
// hears what reaches "NativeManager" about adverts.
class DesktopServiceTest : public testsupport::PlatformTest {
protected:
    // The base set-up has to run first, since it creates the world that the listener object is
    // placed in.
    void SetUp() override {
        PlatformTest::SetUp();
        engine::GameObject& object = world->CreateObject("Listeners");
        object.AddComponent<RewardVideoListener>().Reward.Add([this](bool complete) { videoReward = complete; });
        object.AddComponent<InterstitialListener>().Inter.Add([this](bool) { interstitialClosed = true; });
    }

    // Swaps the recording service for a desktop one in the given mode. The bridge takes ownership,
    // so the reference is taken before the move and stays good only until another service is
    // installed. The old service is gone after that, hence the null pointer: ArgsOf must not be
    // used from here on.
    DesktopNativeService& Use(AdMode mode) {
        auto desktop = std::make_unique<DesktopNativeService>(DesktopNativeService::Options{mode, {}});
        DesktopNativeService& installed = *desktop;
        Bridge().SetService(std::move(desktop));
        service = nullptr;
        return installed;
    }

    // Interstitials allowed for the next request.
    void AllowInterstitial() {
        // Six is the lowest play count at which an interstitial may show; the count must also be
        // even.
        UserData::SetPlayCount(6);
        Timer().CanShowInterstitial = true;
    }

    // Three states: empty while no video result has arrived, false for a video that earned
    // nothing, true for a completed one.
    std::optional<bool> videoReward;
    bool interstitialClosed = false;
};

TEST_F(DesktopServiceTest, EachModeAnswersAnAdvertThroughTheBridgeOnTheNextFrame) {
    struct Case {
        AdMode mode;
        int adType;
        bool confirmed;
        std::optional<bool> videoReward;
        bool interstitialClosed;
    };
    // A failed or closed video still reports false to its listener. An interstitial tells its
    // listener only that it was closed, so a failed one stays silent, while a closed one is heard
    // without its action being run.
    const Case cases[] = {
        {AdMode::Instant, PlatformManager::TYPE_AD_REWARD_VIDEO, true, true, false},
        {AdMode::Instant, PlatformManager::TYPE_AD_INTERSTITAL, true, std::nullopt, true},
        {AdMode::Fail, PlatformManager::TYPE_AD_REWARD_VIDEO, false, false, false},
        {AdMode::Fail, PlatformManager::TYPE_AD_INTERSTITAL, false, std::nullopt, false},
        {AdMode::Closed, PlatformManager::TYPE_AD_REWARD_VIDEO, false, false, false},
        {AdMode::Closed, PlatformManager::TYPE_AD_INTERSTITAL, false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " type " + std::to_string(c.adType));
        Use(c.mode);
        // Needed for every row, because the video rows hold interstitials back; a blocked one
        // would skip the service and run its action at once.
        AllowInterstitial();
        videoReward.reset();
        interstitialClosed = false;

        bool succeeded = false;
        Ads().showAd(c.adType, [&] { succeeded = true; });
        EXPECT_FALSE(succeeded) << "never at once";
        world->Frame(FRAME);
        EXPECT_EQ(succeeded, c.confirmed);
        EXPECT_EQ(videoReward, c.videoReward);
        EXPECT_EQ(interstitialClosed, c.interstitialClosed);

        // Five more seconds give a late or repeated answer time to show up; the outcome must not
        // change.
        world->RunSeconds(5.0);
        EXPECT_EQ(succeeded, c.confirmed);
        // Availability follows the mode as well: only the failing one says that no video is
        // loaded.
        EXPECT_EQ(Ads().isAdLoad(PlatformManager::TYPE_AD_REWARD_VIDEO), c.mode != AdMode::Fail);
    }
}

TEST_F(DesktopServiceTest, ASimulatedAdvertIsConfirmedOnlyWhenClosedAfterItsCountdown) {
    // Touch input and the UI event system make the overlay tappable; the next test leaves both out
    // and the advert closes by itself.
    engine::Input& input = world->AddSubsystem<engine::Input>();
    world->AddSubsystem<engine::UIEventSystem>();
    DesktopNativeService& desktop = DesktopNativeService::Install(*world, {AdMode::Simulated, {}});
    const DesktopAdOverlay& overlay = *desktop.Overlay();
    // Computed from the current screen size, so the taps land where the overlay has its card and
    // close button.
    auto layout = DesktopAdView::LayoutFor(
        {static_cast<float>(engine::Device::ScreenWidth()), static_cast<float>(engine::Device::ScreenHeight())});
    // Press and release go into separate frames so that both are seen, which makes a tap last two
    // frames, about 0.03 seconds.
    auto tap = [&](Vec2 at) {
        input.InjectTouch(0, engine::TouchPhase::Began, at);
        world->Frame(FRAME);
        input.InjectTouch(0, engine::TouchPhase::Ended, at);
        world->Frame(FRAME);
    };

    bool succeeded = false;
    Ads().showAd(PlatformManager::TYPE_AD_REWARD_VIDEO, [&] { succeeded = true; });
    world->Frame(FRAME);
    EXPECT_TRUE(overlay.IsShowing());
    EXPECT_EQ(overlay.CountdownNumber(), 4);
    EXPECT_TRUE(engine::UIEventSystem::IsPointerOverUI(*world, {10, 10})) << "the game underneath takes no touch";

    // Before the countdown ends the close button does nothing.
    world->RunSeconds(2.0);
    tap(layout.closeCenter);
    EXPECT_TRUE(overlay.IsShowing());
    // Two seconds, one tap and two more seconds come to about 4.03, just past the video's
    // countdown of four.
    world->RunSeconds(2.0);
    ASSERT_TRUE(overlay.CanClose());
    tap(layout.card.Center());
    EXPECT_TRUE(overlay.IsShowing()) << "only the close button closes it";
    EXPECT_FALSE(succeeded);

    tap(layout.closeCenter);
    EXPECT_FALSE(overlay.IsShowing());
    // Closing only sends the confirmation; the action runs when the message is delivered on the
    // next frame.
    world->Frame(FRAME);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(videoReward, true);
    EXPECT_FALSE(engine::UIEventSystem::IsPointerOverUI(*world, {10, 10}));
}

TEST_F(DesktopServiceTest, WithNobodyToTapASimulatedAdvertClosesItselfWhenItsCountdownEnds) {
    DesktopNativeService::Install(*world, {AdMode::Simulated, {}});
    AllowInterstitial();
    bool succeeded = false;
    Ads().showAd(PlatformManager::TYPE_AD_INTERSTITAL, [&] { succeeded = true; });
    // 1.9 and then 2.1 seconds enclose the interstitial's countdown of two seconds, half that of a
    // video. The 0.1 seconds to spare also cover the frame that delivers the confirmation.
    world->RunSeconds(1.9);
    EXPECT_FALSE(succeeded);
    world->RunSeconds(0.2);
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(interstitialClosed);
}

TEST_F(DesktopServiceTest, AnalyticsEventsAreLoggedAndWrittenAsOneJsonLinePerService) {
    testsupport::TempFolder folder;
    std::string path = folder.File("events.jsonl");
    DesktopNativeService& desktop = Use(AdMode::Instant);
    desktop.SetAnalyticsLog(path);
    // A fixed clock makes the time field predictable, and 12.5 has an exact binary form, so it
    // survives being written and parsed again.
    desktop.SetClock([] { return 12.5; });

    engine::LogCapture log;
    CommonNativeManager::Instance()->ReportAnalytic("Roulette_imp");
    CommonNativeManager::Instance()->ReportClearStageNo(3);
    EXPECT_TRUE(log.Contains("Report Analytic: Roulette_imp"));
    EXPECT_TRUE(log.Contains("ReportToFacebook : Roulette_imp"));
    EXPECT_TRUE(log.Contains("Analytics event flurry: STAGE_3_CLEAR"));

    // The service is still alive and may hold the file open, so each event must already have
    // reached the disk when it was reported.
    std::ifstream file(path);
    std::vector<nlohmann::json> lines;
    // Parsing throws on a malformed line, so this also checks that each line is complete JSON by
    // itself.
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    // A general report goes to both services, facebook first, while a cleared stage goes to flurry
    // alone. Key order inside a line does not matter to the comparison.
    const std::vector<nlohmann::json> expected{
        {{"event", "Roulette_imp"}, {"service", "facebook"}, {"time", 12.5}},
        {{"event", "Roulette_imp"}, {"service", "flurry"}, {"time", 12.5}},
        {{"event", "STAGE_3_CLEAR"}, {"service", "flurry"}, {"time", 12.5}},
    };
    EXPECT_EQ(lines, expected);
}

TEST(DesktopNativeServiceOptions, TheCommandLineChoosesTheAdvertModeAndTheAnalyticsLog) {
    struct Case {
        std::vector<std::string> args;
        AdMode mode;
        std::string analyticsLog;
        bool bad;
    };
    // Without --ads the mode is Simulated, or Instant when headless; an explicit --ads wins over
    // both. An unknown or missing value adds one error and keeps the default. In the last row
    // --analytics-log is followed by another option, so it has no value, yet --ads after it is
    // still read.
    const Case cases[] = {
        {{}, AdMode::Simulated, "", false},
        {{"--headless"}, AdMode::Instant, "", false},
        {{"--ads", "fail"}, AdMode::Fail, "", false},
        {{"--headless", "--ads=simulated"}, AdMode::Simulated, "", false},
        {{"--ads", "closed", "--analytics-log", "events.jsonl"}, AdMode::Closed, "events.jsonl", false},
        {{"--ads", "sometimes"}, AdMode::Simulated, "", true},
        {{"--ads"}, AdMode::Simulated, "", true},
        {{"--analytics-log", "--ads", "instant"}, AdMode::Instant, "", true},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        engine::ParsedArguments parsed = engine::ParseArguments(c.args);
        // The general parser accepts all of these lines; the bad values are found only by
        // ParseOptions.
        ASSERT_TRUE(parsed.errors.empty());
        std::vector<std::string> errors;
        DesktopNativeService::Options options = DesktopNativeService::ParseOptions(parsed.options, errors);
        EXPECT_EQ(options.mode, c.mode);
        EXPECT_EQ(options.analyticsLogPath, c.analyticsLog);
        EXPECT_EQ(errors.size(), c.bad ? 1u : 0u);
    }
}

}  // namespace
