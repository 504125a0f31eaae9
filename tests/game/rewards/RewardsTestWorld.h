#pragma once
// The reward screens' tests' world: the permanent managers of a real start-up and the advert
// service recorded by a SilentService (PlatformTest), a tween system, and the main scene's UI
// root holding the real roulette and gem box screens under a UIController. The screen they cover
// is a stand-in that counts how often it is uncovered, so a test sees every pop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "rewards/UIGemBox.h"
#include "rewards/UIRoulette.h"
#include "scenes/RewardScreens.h"
#include "screens/GemsWidget.h"
#include "screens/UIController.h"
#include "tests/game/platform/PlatformTestWorld.h"

namespace testsupport {

// The screen the pop-ups are pushed over (registered under a state of its own; the test only
// needs to know when it is uncovered again).
class CoveredScreen : public engine::Component, public IUIStateBehaviour {
public:
    UIState State() const override { return UIState::OfflineReward; }
    bool Active() const override { return active; }
    void SetActive(bool value) override { active = value; }
    void OnEnter() override { active = true; }
    void OnExit() override { active = false; }
    void OnRestore() override {
        active = true;
        ++restores;
    }

    bool active = false;
    int restores = 0;
};

class RewardsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        UIController::ResetStaticsForTests();
        world->AddSubsystem<engine::TweenSystem>(world->Time());
        world->LoadSceneNow("UIMain");
        engine::Random::SetSeed(20240601);

        engine::GameObject& root = world->CreateObject("UI Root");
        root.AddComponent<engine::UIRoot>();
        roulette = BuildRouletteScreen(root);
        gemBox = BuildGemBoxScreen(root);
        covered = &world->CreateObject("Covered").AddComponent<CoveredScreen>();
        controller = &world->CreateObject("UIController").AddComponent<UIController>();
        controller->uiRoulette = roulette;
        controller->uiGemBox = gemBox;
        controller->uiOfflineReward = covered;
        {
            engine::GameObject& counter = world->CreateObject("Gems", &root);
            gems = &counter.AddComponent<GemsWidget>();
            gems->gemValue = &counter.AddComponent<engine::UILabel>("0");
            controller->gemsWidget = gems;
        }
        world->Frame(FRAME);
        controller->SwitchState(UIState::OfflineReward);
        world->Frame(FRAME);
        service->ClearCalls();
    }

    void TearDown() override {
        UIController::ResetStaticsForTests();
        PlatformTest::TearDown();
    }

    // A tap on a screen's button, as the toolkit delivers one.
    static void Tap(engine::GameObject* button) {
        ASSERT_NE(button, nullptr);
        auto* toolkit = button->GetComponentInChildren<engine::UIButton>(true);
        ASSERT_NE(toolkit, nullptr);
        toolkit->BeginPress();
        toolkit->EndPress(true);
    }

    // The ids of the rewarded videos asked of the advert service, oldest first.
    std::vector<std::string> VideoRequests() const {
        std::vector<std::string> ids;
        for (const auto& call : service->CallsOf("showAd"))
            if (call.args.size() == 2 &&
                call.args[0] == engine::NativeValue(PlatformManager::TYPE_AD_REWARD_VIDEO))
                ids.push_back(std::get<std::string>(call.args[1]));
        return ids;
    }
    // The advert service confirms a request: the player watched the video to its end.
    static void Confirm(const std::string& id) { Ads().AndroidToAppADCallBackSuccess(id); }

    // The analytics events sent so far.
    std::vector<std::string> Events() const {
        std::vector<std::string> keys;
        for (const auto& value : ArgsOf("reportToFlurry")) keys.push_back(std::get<std::string>(value));
        return keys;
    }

    // A player as on first launch: only skin 1 owned, no gems.
    void FreshPlayer() {
        std::filesystem::remove(store.Path());
        store.Reopen();
        UserData::ResetForTests();
    }

    std::string CounterText() const { return gems->gemValue->Text(); }

    static float ScaleOf(const engine::GameObject* object) { return object->LocalScale().x; }

    UIRoulette* roulette = nullptr;
    UIGemBox* gemBox = nullptr;
    CoveredScreen* covered = nullptr;
    UIController* controller = nullptr;
    GemsWidget* gems = nullptr;  // the gem counter at the top of the screen
};

}  // namespace testsupport
