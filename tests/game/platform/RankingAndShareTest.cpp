/*
 * Checks the leaderboard and sharing managers by the calls they make on the native service. Scores
 * of several number types are brought to one whole-number form before they are sent. Sharing is
 * delayed: the call appears only after the world has run for about a second, with the text and the
 * path of a screenshot. Because language, data folder and cached settings are shared by the
 * process, the sharing test saves or resets them around its work.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/Decimal.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "frame/CacheData.h"
#include "frame/ProjectSetting.h"
#include "platform/RankingManager.h"
#include "platform/ShareManager.h"
#include "tests/game/platform/PlatformTestWorld.h"

using engine::NativeValue;
using testsupport::PlatformTest;

namespace {

TEST_F(PlatformTest, ScoresReachTheLeaderboardAsWholeNumbersUnderTheirRanking) {
    RankingManager& ranking = *RankingManager::Instance();
    struct Case {
        const char* what;
        std::function<void()> report;
        int rankingNo;
        int score;
    };
    // A score given without a ranking goes to ranking 1. There, fractional types are sent in
    // hundredths, so 0.5 becomes 50 and 12.34 becomes 1234, while an int goes unchanged. With a
    // ranking given, a float just loses its fraction: 3.99 becomes 3, not 399.
    const Case cases[] = {
        {"float with a ranking is truncated", [&] { ranking.ReportScore(2, 3.99f); }, 2, 3},
        {"float alone is in hundredths", [&] { ranking.ReportScore(0.5f); }, 1, 50},
        {"int alone", [&] { ranking.ReportScore(42); }, 1, 42},
        {"decimal alone is in hundredths", [&] { ranking.ReportScore(*Decimal::Parse("12.34")); }, 1, 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        service->ClearCalls();
        c.report();
        auto calls = service->CallsOf("reportScore");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, (std::vector<NativeValue>{c.rankingNo, c.score}));
    }

    engine::LogCapture log;
    ranking.ReportScore(1, 42);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "1, スコア:42"));
}

TEST_F(PlatformTest, OpeningTheLeaderboardAlsoAsksForItsOptionalAdvert) {
    RankingManager::Instance()->ShowLeaderBoard();
    EXPECT_EQ(ArgsOf("showLeaderBoard"), (std::vector<NativeValue>{0}));
    // The advert request is a separate call that follows from opening the board; no caller has to
    // make it.
    EXPECT_EQ(service->CallsOf("showOptionalAdRank").size(), 1u);
}

TEST_F(PlatformTest, ASharedMessageCarriesTheTextTagAndStorePageWithItsScreenshotASecondLater) {
    testsupport::TempFolder folder;
    std::string savedFolder = engine::Device::PersistentDataPath();
    engine::SystemLanguage savedLanguage = engine::Device::Language();
    // Points screenshots at a temporary folder, so the expected path is known and nothing lands in
    // the player's data.
    engine::Device::SetPersistentDataPath(folder.Path());
    engine::Device::SetLanguage(engine::SystemLanguage::Japanese);
    // Both caches are emptied so that values left by earlier tests cannot leak into the text.
    ProjectSetting::ResetForTests();
    CacheData::ResetForTests();
    ProjectSetting& setting = *ProjectSetting::Entity();
    // What follows the message in both shares: the tag on a line of its own, then the store page.
    std::string tail = "\n#Quolla\n" + setting.StoreURL();

    ShareManager::Instance()->Tweet(ShareLocation::Title);
    world->RunSeconds(0.9);
    // At 0.9 seconds nothing at all has been sent; 0.2 seconds later the single delay has passed.
    EXPECT_TRUE(service->Calls().empty());
    world->RunSeconds(0.2);
    EXPECT_EQ(ArgsOf("launchTwitterWithImage", 0),
              (std::vector<NativeValue>{"色を合わせて、お題の色にしよう！" + tail}));
    EXPECT_EQ(ArgsOf("launchTwitterWithImage", 1), (std::vector<NativeValue>{folder.File("Screenshot.png")}));

    // The result share of a missed level: the built-in text has no score to fill in.
    service->ClearCalls();
    CacheData::Entity().IsClear = false;
    // A score that would be easy to spot in the text; the expected message is the same as for the
    // title share.
    CacheData::Entity().CurrentScore = 12.5f;
    ShareManager::Instance()->Tweet(ShareLocation::Result);
    world->RunSeconds(1.1);
    EXPECT_EQ(ArgsOf("launchTwitterWithImage", 0),
              (std::vector<NativeValue>{"色を合わせて、お題の色にしよう！" + tail}));
    // The result share uses its own file name, so it does not pick up the title's picture.
    EXPECT_EQ(ArgsOf("launchTwitterWithImage", 1), (std::vector<NativeValue>{folder.File("Screenshot_Game.png")}));

    // Restored before the temporary folder goes out of scope, so the process never keeps a path
    // into it.
    engine::Device::SetPersistentDataPath(savedFolder);
    engine::Device::SetLanguage(savedLanguage);
    ProjectSetting::ResetForTests();
    CacheData::ResetForTests();
}

}  // namespace
