/*
 * Checks what CommonNativeManager sends to the native side when scenes load and when the web page
 * is opened. Loading a scene is the trigger: the manager reacts with analytics reports and advert
 * updates, which the recording service keeps as calls with their arguments. Tests clear that
 * record right before the step they measure, or deliberately let calls from several loads add up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "platform/CommonNativeManager.h"
#include "tests/game/platform/PlatformTestWorld.h"

using engine::LoadSceneMode;
using engine::NativeValue;
using testsupport::PlatformTest;

namespace {

// Builds the expected argument list; the explicit std::string makes every entry a text value, to
// match what ArgsOf collects.
std::vector<NativeValue> Texts(std::initializer_list<const char*> texts) {
    std::vector<NativeValue> values;
    for (const char* t : texts) values.emplace_back(std::string(t));
    return values;
}

TEST_F(PlatformTest, TheSkinSceneReportsThePlayCountToFlurryAtMilestonesOnly) {
    struct Case {
        int playCount;
        bool reported;
    };
    // The reported counts thin out as they grow: 40 is reported but 150 is not, 300 is but 1050 is
    // not, and of the counts above 100000 neither listed one is.
    const Case cases[] = {
        {0, true},      {7, true},       {10, true},      {11, false},     {40, true},
        {150, false},   {300, true},     {1050, false},   {5000, true},    {20000, true},
        {100000, true}, {100010, false}, {200000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playCount);
        UserData::SetPlayCount(c.playCount);
        service->ClearCalls();
        world->LoadSceneNow("Skin");
        std::string key = "PLAY_COUNT:" + std::to_string(c.playCount);
        // Comparing whole lists also checks the number of reports: exactly one at a milestone,
        // none otherwise.
        EXPECT_EQ(ArgsOf("reportToFlurry"), c.reported ? Texts({key.c_str()}) : Texts({}));
        EXPECT_TRUE(service->CallsOf("reportToFacebookAnalytic").empty());
    }
}

TEST_F(PlatformTest, AddingTheLevelSceneReportsTheGameStartAndKeepsTheMainScenesAdScene) {
    world->LoadSceneNow("UIMain");
    EXPECT_TRUE(service->CallsOf("reportToFlurry").empty());
    EXPECT_EQ(ArgsOf("updateAd"), (std::vector<NativeValue>{6}));

    // The second pass shows that the start is reported for every level, not just for the first one
    // after launch.
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        service->ClearCalls();
        world->LoadSceneNow("Game", LoadSceneMode::Additive);
        EXPECT_EQ(ArgsOf("reportToFlurry"), Texts({"T_GAME_START"}));
        EXPECT_TRUE(service->CallsOf("reportToFacebookAnalytic").empty());
        // The added scene sends an advert update too, but with the main scene's number 6 rather
        // than one of its own.
        EXPECT_EQ(ArgsOf("updateAd"), (std::vector<NativeValue>{6}));
        // Returns to the main scene so the next pass starts from the same place; the calls this
        // makes are wiped by the clear at the top of the loop.
        world->LoadSceneNow("UIMain");
    }
}

TEST_F(PlatformTest, OnlyTheBonusSceneAsksForTheOptionalAdvertWithThePlayCount) {
    UserData::SetPlayCount(12);
    engine::LogCapture log;
    world->LoadSceneNow("Game_4");
    EXPECT_TRUE(service->CallsOf("showOptionalAd").empty());
    world->LoadSceneNow("Game_3");
    // Nothing was cleared between the two loads, so the list holds 5 from Game_4 followed by 0
    // from Game_3.
    EXPECT_EQ(ArgsOf("updateAd"), (std::vector<NativeValue>{5, 0}));
    EXPECT_EQ(ArgsOf("showOptionalAd"), (std::vector<NativeValue>{12}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "12================="));
}

TEST_F(PlatformTest, TheMoreAppsPageFollowsTheDeviceLanguage) {
    // The language belongs to the process, not to the test world, so it has to be put back for the
    // tests that follow.
    engine::SystemLanguage before = engine::Device::Language();
    struct Case {
        engine::SystemLanguage language;
        const char* page;
    };
    for (const Case& c : {Case{engine::SystemLanguage::Japanese, "showCommonWebJPN"},
                          Case{engine::SystemLanguage::English, "showCommonWebUSA"},
                          Case{engine::SystemLanguage::ChineseSimplified, "showCommonWebUSA"}}) {
        service->ClearCalls();
        engine::Device::SetLanguage(c.language);
        CommonNativeManager::Instance()->ShowCommonWeb();
        // Asserted rather than expected, because the next line reads the first call and needs it
        // to exist.
        ASSERT_EQ(service->Calls().size(), 1u);
        EXPECT_EQ(service->Calls()[0].method, c.page);
    }
    engine::Device::SetLanguage(before);
}

}  // namespace
