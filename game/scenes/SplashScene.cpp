// The first scene: the title over a soft background, and the component that moves on after 1 s.
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "frame/Splash.h"
#include "scenes/SceneRegistry.h"

namespace {

constexpr engine::Color BACKGROUND{0.98f, 0.93f, 0.88f, 1};
constexpr engine::Color TITLE_INK{0.17f, 0.17f, 0.2f, 1};
constexpr engine::Color ACCENT{0.94f, 0.45f, 0.6f, 1};
constexpr float CAMERA_SIZE = 6;
constexpr float TITLE_SIZE = 120;
constexpr float SUBTITLE_SIZE = 56;

}  // namespace

// Parents come before children here: the UI root has to exist before the title and subtitle are
// created under it, while the camera and the Splash object hang directly off the scene.
void BuildSplashScene(engine::Scene& scene) {
    {
        engine::GameObject& camera = scene.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        auto& cam = camera.AddComponent<engine::Camera>();
        cam.SetOrthographicSize(CAMERA_SIZE);
        cam.SetBackgroundColor(BACKGROUND);
    }
    // Both labels below take this object as parent, so their local positions are offsets from it:
    // the title at y 120 and the subtitle at y -40 share one x and sit 160 units apart.
    engine::GameObject& root = scene.CreateObject("UI Root");
    root.AddComponent<engine::UIRoot>();
    {
        engine::GameObject& title = scene.CreateObject("Title", &root);
        title.SetLocalPosition({0, 120, 0});
        auto& label = title.AddComponent<engine::UILabel>("调色 Huefall", TITLE_SIZE);
        label.SetBold(true);
        label.SetTint(TITLE_INK);
    }
    {
        engine::GameObject& subtitle = scene.CreateObject("Subtitle", &root);
        subtitle.SetLocalPosition({0, -40, 0});
        auto& label = subtitle.AddComponent<engine::UILabel>("色を合わせて · Mix the colours", SUBTITLE_SIZE);
        label.SetTint(ACCENT);
    }
    // Nothing above starts the move to the next scene; that rests with this component, so removing
    // the object would leave the title standing.
    scene.CreateObject("Splash").AddComponent<Splash>();
}
