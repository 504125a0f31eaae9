/*
 * Taps the settings cog and its column of options in the main scene, and checks folding, the
 * consent option and the sound toggles. Cog() must run first in each scene, since the cog slides
 * in before it can be tapped. Mute and consent are read from storage when a scene opens.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenRotation.h"
#include "screens/SettingButton.h"
#include "screens/UIReady.h"
#include "tests/game/screens/MainSceneFixture.h"

namespace {

using testsupport::MainSceneTest;

class SettingsColumnTest : public MainSceneTest {
protected:
    // The main scene with the settings cog slid in.
    SettingButton& Cog() {
        // Opens the scene anew on each call, so objects found earlier have to be looked up again.
        UIController& ui = Open();
        Run(0.5);
        return *ui.uiReady->buttonSetting->GetComponentInChildren<SettingButton>();
    }
};

TEST_F(SettingsColumnTest, AQuickSecondTapIsDroppedUntilTheCogHasTurned) {
    SettingButton& cog = Cog();
    engine::GameObject& sound = Find("Sound");
    const engine::Vec2 folded = UIPosition(sound);
    Tap(cog.GetGameObject());
    // This tap comes while the cog is still turning; if it counted, the column would fold straight
    // back in.
    Tap(cog.GetGameObject());
    EXPECT_TRUE(cog.IsFoldedOut());
    Run(0.5);
    EXPECT_FALSE(cog.IsMoving());
    EXPECT_LT(UIPosition(sound).y, folded.y - 100);  // the column is out

    Tap(cog.GetGameObject());
    Run(0.5);
    EXPECT_FALSE(cog.IsFoldedOut());
    EXPECT_EQ(UIPosition(sound), folded);
}

TEST_F(SettingsColumnTest, TheConsentOptionShowsOnlyWhenConsentWasAskedFor) {
    // Only a stored 1 shows the option; 2 is there to prove that a nonzero value is not enough.
    for (int asked : {0, 2, 1}) {
        engine::Prefs().SetInt(SettingButton::HAVE_GDPR_KEY, asked);
        Cog();
        EXPECT_EQ(Find("Consent").ActiveSelf(), asked == 1) << asked;
    }
}

TEST_F(SettingsColumnTest, TheSoundTogglesSwapOnEveryTapAndStartTheNextSceneInTheRightState) {
    SettingButton& cog = Cog();
    // The column has to be out before its toggles can be tapped.
    Tap(cog.GetGameObject());
    Run(0.5);
    engine::GameObject* on = &Find("Sound On");
    engine::GameObject* off = &Find("Sound Off");
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    Tap(*on);
    EXPECT_TRUE(UserData::IsMute());
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());

    Open();  // the next level's main scene starts muted
    EXPECT_FALSE(Find("Sound On").ActiveSelf());
    EXPECT_TRUE(Find("Sound Off").ActiveSelf());
    Tap(Cog().GetGameObject());
    Run(0.5);
    Tap(Find("Sound Off"));
    EXPECT_FALSE(UserData::IsMute());
    EXPECT_TRUE(Find("Sound On").ActiveSelf());
}

}  // namespace
