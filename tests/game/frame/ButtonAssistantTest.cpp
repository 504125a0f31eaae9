/*
 * Checks what a button click does: its sound, its actions and the order of the two. The fixture
 * puts a SEManager on one object and builds buttons on others, so a click has to reach the manager
 * through the world. Tests then either press and release the UIButton or call OnClick directly,
 * and count the sources playing the click sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "frame/ButtonAssistant.h"
#include "frame/SEManager.h"
#include "screens/ClosePopupButton.h"
#include "tests/engine/prefs/TestStore.h"

namespace {

// A silent world with the sound-effect manager (its shipped clips) and a button beside it.
class ButtonAssistantTest : public testing::Test {
protected:
    void SetUp() override {
        UserData::ResetForTests();
        world.AddSubsystem<engine::AudioSystem>(engine::AudioMode::Silent);
        se = &world.CreateObject("AudioManager").AddComponent<SEManager>();
        world.Frame(1.0 / 60);
    }
    void TearDown() override { UserData::ResetForTests(); }

    // The UIButton goes on before the assistant, so it is already there when the assistant looks
    // for it, and the frame lets both start up before the test uses them.
    template <typename T>
    T& MakeButton() {
        engine::GameObject& object = world.CreateObject("Button");
        object.AddComponent<engine::UIButton>();
        T& assistant = object.AddComponent<T>();
        world.Frame(1.0 / 60);
        return assistant;
    }
    // The clip is tested for null before its name is read, because a source that has never played
    // may have none.
    int ClickSoundsPlaying() const {
        int n = 0;
        for (engine::AudioSource* source : se->GetGameObject().GetComponents<engine::AudioSource>())
            n += source->IsPlaying() && source->Clip() &&
                 source->Clip()->Name() == ButtonAssistant::CLICK_SOUND;
        return n;
    }

    testsupport::ScopedTestStore store;
    engine::World world;
    // Owned by the world; set in SetUp and valid for as long as the world lives.
    SEManager* se = nullptr;
};

TEST_F(ButtonAssistantTest, AClickSoundsFirstThenRunsEveryActionInTheOrderTheyWereAdded) {
    auto& button = MakeButton<ButtonAssistant>();
    EXPECT_EQ(button.Button(), button.GetComponent<engine::UIButton>());
    std::vector<std::string> seen;
    // The count is taken inside the action, so "sound 1" proves that the click sound was already
    // playing when the first action ran.
    button.onClick.Add([&] { seen.push_back("first, sound " + std::to_string(ClickSoundsPlaying())); });
    button.onClick.Add([&] { seen.push_back("second"); });

    // What the toolkit does for a tap.
    button.GetComponent<engine::UIButton>()->BeginPress();
    button.GetComponent<engine::UIButton>()->EndPress(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"first, sound 1", "second"}));
}

TEST_F(ButtonAssistantTest, AButtonThatReplacesTheClickMakesNoSoundAndRaisesNothing) {
    auto& button = MakeButton<ClosePopupButton>();
    engine::GameObject& popup = world.CreateObject("Popup");
    button.Popup = &popup;
    int raised = 0;
    // This action must stay uncalled: ClosePopupButton puts closing the popup in place of the
    // usual click, sound included.
    button.onClick.Add([&] { ++raised; });

    button.OnClick();
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(ClickSoundsPlaying(), 0);
}

TEST_F(ButtonAssistantTest, WhileMutedTheClickIsSilentButItsActionsStillRun) {
    auto& button = MakeButton<ButtonAssistant>();
    UserData::SetIsMute(true);
    world.Frame(1.0 / 60);
    int raised = 0;
    button.onClick.Add([&] { ++raised; });
    button.OnClick();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ClickSoundsPlaying(), 0);
}

}  // namespace
