/*
 * Checks two objects reached through Entity(): the project settings with their share texts, and
 * the values cached between scenes. Both keep their state outside any fixture, so the tests call
 * ResetForTests themselves.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "frame/CacheData.h"
#include "frame/ProjectSetting.h"

TEST(ProjectSetting, ShareTextFollowsTheSystemLanguageForEveryPlace) {
    struct Case {
        engine::SystemLanguage language;
        const char* text;
    };
    // Chinese and ChineseSimplified are separate values, and only the first selects the Chinese
    // text; the second gets the English one.
    for (const Case& c : {Case{engine::SystemLanguage::Japanese, "色を合わせて、お題の色にしよう！"},
                          Case{engine::SystemLanguage::Chinese, "调出与样品相同的颜色！"},
                          Case{engine::SystemLanguage::ChineseSimplified, "Create & Match the colors!"}}) {
        // Reset before the language is set and Entity() is called, so that no settings object from
        // the case before is read.
        ProjectSetting::ResetForTests();
        engine::Device::SetLanguage(c.language);
        ProjectSetting* setting = ProjectSetting::Entity();
        ASSERT_NE(setting, nullptr);
        for (auto location : {ShareLocation::Title, ShareLocation::Result, ShareLocation::Clear, ShareLocation::Miss})
            EXPECT_EQ(setting->ShareFormatDict().at(location), c.text);
    }
    engine::Device::SetLanguage(engine::SystemLanguage::English);
    EXPECT_EQ(ProjectSetting::Entity()->GameType(), GameType::Mini);
    EXPECT_EQ(ProjectSetting::Entity()->LoadStageNo(), 6);
}

TEST(CacheData, ValuesWrittenBetweenTwoReadsAreKept) {
    CacheData::ResetForTests();
    CacheData::Entity().StageNo = 7;
    CacheData::Entity().IsClear = true;
    EXPECT_EQ(CacheData::Entity().StageNo, 7);
    EXPECT_TRUE(CacheData::Entity().IsClear);
    // After the reset the 7 written above is gone and the stage number is back at its default of
    // 1.
    CacheData::ResetForTests();
    EXPECT_EQ(CacheData::Entity().StageNo, 1);
}
