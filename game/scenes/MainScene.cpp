// The main scene: the screens around a level and the level-sequence controller, which adds the next
// level's scene on top. The level's own camera draws the level; these screens draw above it in the
// UI root's 1080-wide space, anchored to the screen's edges so tall phones and tablets fit.
#include "core/CollectGemEffect.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "rewards/UIGemBox.h"
#include "rewards/UIRoulette.h"
#include "scenes/RewardScreens.h"
#include "scenes/SceneRegistry.h"
#include "scenes/ScreenBuilders.h"
#include "screens/GemsWidget.h"
#include "screens/ScreenArt.h"
#include "screens/UIController.h"
#include "stages/MasterController.h"

namespace {

constexpr engine::Color BACKGROUND{0.96f, 0.95f, 0.99f, 1};
constexpr float CAMERA_SIZE = 6;
constexpr int UI_SORTING_ORDER = 10;  // over the level scene's own UI, if it has one

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    ScreenArt::Register();
    {
        engine::GameObject& camera = scene.CreateObject("UI Camera");
        auto& cam = camera.AddComponent<engine::Camera>();
        cam.SetOrthographicSize(CAMERA_SIZE);
        cam.SetBackgroundColor(BACKGROUND);
    }
    auto& ui = scene.CreateObject("UIController").AddComponent<UIController>();
    {
        engine::GameObject& root = scene.CreateObject("UI Root");
        root.AddComponent<engine::UIRoot>().SetSortingOrder(UI_SORTING_ORDER);
        ScreenBuilders::Hud(root, ui);
        ScreenBuilders::Ready(root, ui);
        ScreenBuilders::InGame(root, ui);
        ScreenBuilders::GameClear(root, ui);
        ScreenBuilders::PopUp(root, ui);
        ScreenBuilders::GameOver(root, ui);
        // The rewards the clear screen opens on roulette and gem-box levels; their gems fly into
        // the same counter as the clear screen's.
        UIRoulette* roulette = BuildRouletteScreen(root);
        UIGemBox* gemBox = BuildGemBoxScreen(root);
        ui.uiRoulette = roulette;
        ui.uiGemBox = gemBox;
        engine::GameObject* counter = ui.gemsWidget ? ui.gemsWidget->GetGameObject().Find("Gem") : nullptr;
        if (roulette && roulette->collectGemEffect && counter)
            roulette->collectGemEffect->destination = counter;
        if (gemBox && gemBox->collectGemEffect && counter) gemBox->collectGemEffect->destination = counter;
    }
    scene.CreateObject("MasterController").AddComponent<MasterController>();
}
