#pragma once
// Builds the parts the five level scenes share, top-down, one block per object; each scene's
// function (GameScenes.h) calls the parts it has, in the order the level reads best. The builder
// only places objects and sets their fields: every behaviour lives in the components.
//
// Controller() comes last: it creates the level controller and hands it everything built before.
#include <array>
#include <vector>

#include "core/GameController.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class Scene;
class SpriteRenderer;
class UILabel;
class Tintable;
}  // namespace engine

class Counter;
class ReleaseButton;
class StatusEffect;

class LevelBuilder {
public:
    struct Options {
        GameController::GameMode mode = GameController::GameMode::Normal;
        float containerGap = 0.3f;  // LevelLayout::CONTAINER_GAP or CONTAINER_GAP_NARROW
        bool pictureGlasses = false;
        bool collectionCaption = false;
    };

    LevelBuilder(engine::Scene& scene, Options options);

    void Physics();
    void Camera();
    void Background();
    // The two ordinary glasses with their fill lines, hidden until the controller picks one.
    void Glasses();
    // The twelve picture glasses of the collection levels, hidden likewise.
    void PictureGlasses();
    // Both containers with their walls, gates, drop roots, refill points and first drops.
    void Containers();
    void RefillCounter();
    void ReleaseButtons();
    void PressBar();
    void LiquidLayers();
    void OverflowTrap();
    void Floor();
    // The automatic third-colour pipe and its art.
    void Pipe();
    // Level title, target card, warning, the miss and overflow pop-ups, the collection caption.
    void LevelUi();
    void Confetti();
    GameController& Controller();

    // The camera's half-height for a screen of this width / height: the visible width stays that
    // of a 640 × 1136 screen showing a half-height of 6.
    static float CameraHalfHeight(float aspect);

private:
    engine::GameObject& Create(const char* name, engine::GameObject* parent = nullptr);
    engine::GameObject& BuildGlass(int index);
    engine::GameObject& BuildPictureGlass(int order);
    // A fill line at `height` over the stretches of a glass, with evenly spread trigger areas.
    engine::GameObject& BuildLine(engine::GameObject& glass, int index, float height,
                                  const std::vector<std::pair<float, float>>& spans);
    void BuildContainer(int side);

    engine::Scene& _scene;
    Options _options;

    engine::Camera* _camera = nullptr;
    engine::Tintable* _back = nullptr;
    std::array<engine::GameObject*, 2> _glasses{};
    std::vector<engine::GameObject*> _pictureGlasses;
    std::array<engine::GameObject*, 2> _roots{}, _gemRoots{}, _refills{};
    std::array<engine::Collider2D*, 2> _gates{};
    std::array<engine::SpriteRenderer*, 2> _gateSprites{}, _containerTints{}, _buttonSprites{};
    std::array<ReleaseButton*, 2> _buttons{};
    engine::GameObject* _pressBar = nullptr;
    std::array<engine::GameObject*, 4> _liquid{};
    engine::Tintable* _targetSwatch = nullptr;
    engine::UILabel* _labelCode = nullptr;
    engine::UILabel* _colorName = nullptr;
    engine::UILabel* _levelTitle = nullptr;
    engine::UILabel* _collectionCaption = nullptr;
    engine::GameObject* _thresholdWarning = nullptr;
    StatusEffect* _miss = nullptr;
    StatusEffect* _overflow = nullptr;
    engine::GameObject* _confetti = nullptr;
};
