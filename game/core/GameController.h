#pragma once
// Runs one level inside a game scene: picks the stage record of the current level, rolls glass and
// fill line on a new level, colours containers, buttons, background and target, holds the counters
// the drops and the glass update, starts play on the first hold of a release button, bounds every
// drop's speed, and announces start, end, reset and the bonus gem conversion.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "frame/SingletonComponent.h"
#include "stages/StageDataObject.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class Rigidbody2D;
class SpriteRenderer;
class Tintable;
class UILabel;
}  // namespace engine

class Counter;
class Glass;
class ReleaseButton;
class StatusEffect;

class GameController : public SingletonComponent<GameController> {
public:
    enum class GameMode : std::int32_t { Normal = 0, ExtraWater = 1, ExtraWaterPipe = 2, ExtraGem = 3 };
    static constexpr float SPEED_LIMIT = 5;
    static constexpr float TALL_CAMERA_SIZE = 8.11f;

    // Process-wide events; subscribers add a handler when enabled and remove it when disabled.
    static inline engine::Event<> OnStartGame;
    static inline engine::Event<> OnEndGame;
    static inline engine::Event<> OnResetGame;
    static inline engine::Event<> OnTurnGem;

    // ---- set by the scene ----
    bool IsDebug = false;
    GameMode Mode = GameMode::Normal;
    std::array<engine::GameObject*, 4> Texture{};  // the four liquid layers: first, second, mix, third colour
    engine::Prefab BonusWater;
    engine::Tintable* TextureTarget = nullptr;
    engine::UILabel* LabelCode = nullptr;
    engine::UILabel* ColorName = nullptr;
    std::array<engine::SpriteRenderer*, 4> ButtonTint{};  // 1 and 3 first colour, 2 and 4 second colour
    engine::GameObject* PressBar = nullptr;
    int Margin = 25;
    std::vector<StageDataObject> Stage;
    std::array<engine::GameObject*, 2> Glasses{};
    std::vector<engine::GameObject*> GlassesSP;
    engine::UILabel* LevelLbl = nullptr;
    engine::GameObject* ConfettiFX = nullptr;
    engine::Camera* MainCamera = nullptr;
    engine::Tintable* Back = nullptr;
    std::array<ReleaseButton*, 2> Button{};
    engine::GameObject* ThresholdWarning = nullptr;
    StatusEffect* Miss = nullptr;
    StatusEffect* Overflow = nullptr;
    engine::UILabel* ColelctionLbl = nullptr;

    // ---- state read and written by the drops, the glass and the judgment ----
    bool IsGameOver = false;
    bool AlreadyInitColor = false;
    int TargetCount = 0;
    int CurrentCount = 0;
    int WaterCount = 0;
    Counter* Spawn = nullptr;
    int WaterThreshold = 0;
    bool IsBonusLevel = false;
    std::vector<engine::GameObject*> Water;
    int Type1Count = 0, Type2Count = 0, Type3Count = 0, Type4Count = 0;
    engine::Color FirstColor, SecondColor, FinalColor;
    bool IsGameStart = false;
    std::vector<engine::Weak<engine::Rigidbody2D>> WaterBodyList;
    bool HasWaterBodyList = false;

    const std::string& StageMode() const { return _stageMode; }
    const StageDataObject& Data() const { return _data; }
    int Level() const { return _level; }
    int GlassIndex() const { return _glass; }
    Glass* GlassComp() const { return _glassComp; }
    int MinVollume() const { return _minVollume; }
    int LevelMode() const { return _mode; }
    const engine::Color& CurrentColor() const { return _currentColor; }
    int CheckCount() const { return _checkCount; }
    int DropCount() const { return _dropCount; }
    bool IsCollectionStage() const { return _stageMode == "ob"; }

    // ---- operations ----
    void Reset();
    void ResetGame(bool button);
    void ResetTutorial();
    void EndTutorial();
    void ForceStartGame();
    void GameEnd();
    void ShowThresholdWarning(bool enable);

    void InitFirstColor(int idx);
    void UpdateColor();
    void ResetPressBar();
    void UpdatePressBar();

    void CheckGameClear();
    static bool IsBetween(double testValue, double bound1, double bound2);
    void GameClear(bool clear, bool skip);
    void GameOver(bool instant);
    void FinishedInter(bool isComplete);
    void OnVideoComplete();
    void UpdateLevelStatus();

    void TurnWaterToGem(engine::Vec3 position, float rotation);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void SetUp();
    int ComputeLevelMode() const;
    void RollGlassAndLine();
    void ShowGlass();
    void PaintLevel();
    void SetMaterialColor(engine::Material* material, const engine::Color& color);
    void AddBonusWater();
    void ClearLater(float delay);

    engine::Color _color1, _color2, _color3, _color4;
    std::array<engine::Material*, 4> _material{};
    engine::Color _currentColor;
    int _totalCount = 0;
    float _percent1 = 0, _percent2 = 0, _percent3 = 0, _percent4 = 0;
    StageDataObject _data;
    int _level = 0;
    int _glass = 0;
    Glass* _glassComp = nullptr;
    int _checkCount = 0;
    int _minVollume = 75;
    int _mode = 1;
    int _dropCount = 0;
    engine::Rigidbody2D* _pressBarBody = nullptr;
    std::string _stageMode;
};
