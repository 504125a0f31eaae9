// The main scene: the screens and the level-sequence controller, which adds the next level's scene.
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "scenes/SceneRegistry.h"
#include "screens/UIController.h"
#include "stages/MasterController.h"

namespace {

constexpr engine::Color BACKGROUND{0.96f, 0.95f, 0.99f, 1};
constexpr engine::Color TITLE_INK{0.17f, 0.17f, 0.2f, 1};
constexpr float CAMERA_SIZE = 6;

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    {
        engine::GameObject& camera = scene.CreateObject("UI Camera");
        auto& cam = camera.AddComponent<engine::Camera>();
        cam.SetOrthographicSize(CAMERA_SIZE);
        cam.SetBackgroundColor(BACKGROUND);
    }
    engine::GameObject& root = scene.CreateObject("UI Root");
    root.AddComponent<engine::UIRoot>();
    {
        engine::GameObject& title = scene.CreateObject("Title", &root);
        title.SetLocalPosition({0, 760, 0});
        auto& label = title.AddComponent<engine::UILabel>("调色 Huefall", 72);
        label.SetBold(true);
        label.SetTint(TITLE_INK);
    }
    scene.CreateObject("UIController").AddComponent<UIController>();
    scene.CreateObject("MasterController").AddComponent<MasterController>();
}
