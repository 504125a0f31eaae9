/*
 * Runs a level from set-up to verdict. SetUp reads the stage row and the stored progress, chooses
 * mode and glass, paints the scene and clears the counts. During play the counts per drop type
 * feed UpdateColor, which mixes _currentColor and moves the press bar, and CheckGameClear judges
 * that colour and the filling. An attempt ends in GameOver, which leads to a retry or a fade, or
 * in GameClear, which advances the stored level and queues the clear screen. IsGameOver guards
 * both endings, so one attempt does not end twice.
 */
#include "core/GameController.h"

#include <cmath>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "core/Glass.h"
#include "core/Line.h"
#include "core/ReleaseButton.h"
#include "core/StatusEffect.h"
#include "core/Counter.h"
#include "data/UserData.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UILabel.h"
#include "frame/FadeController.h"
#include "frame/SceneNavigator.h"
#include "platform/CommonNativeManager.h"
#include "platform/CustomVibration.h"
#include "platform/PlatformManager.h"
#include "rewards/CollectionIcon.h"
#include "screens/UIController.h"
#include "screens/UIGameClear.h"
#include "stages/ColorNames.h"
#include "tutorial/ToturialController.h"

namespace {

constexpr float PRESS_BAR_WAIT_HEIGHT = 1.0f;
constexpr float PRESS_BAR_WAIT_HEIGHT_COLLECTION = 1.5f;
constexpr float PRESS_BAR_REST_HEIGHT = -2.05f;
constexpr float PRESS_BAR_STEP = 0.175f;
constexpr int PRESS_BAR_DROPS_PER_STEP = 20;
constexpr float PRESS_BAR_MOVE_SECONDS = 2.0f;
constexpr float OVERFLOW_RETRY_SECONDS = 2.15f;
constexpr float TUTORIAL_FADE_SECONDS = 3.0f;

const engine::Color TUTORIAL_FIRST{1, 0.96862745f, 0, 1};
const engine::Color TUTORIAL_SECOND{1, 0.1882353f, 0.5411765f, 1};
const engine::Color TUTORIAL_FINAL{1, 0.5764706f, 0.27058825f, 1};

// An empty list gives an empty name, which equals none of the scene names it is compared with.
std::string FirstRandomLevel() {
    auto list = UserData::RandomLevel();
    return list.Empty() ? std::string() : list[0];
}

int RandomInt(int minInclusive, int maxExclusive) { return engine::Random::Range(minInclusive, maxExclusive); }

}  // namespace

// ---------------------------------------------------------------- set-up

void GameController::OnEnable() {
    int w = engine::Device::ScreenWidth(), h = engine::Device::ScreenHeight();
    // The ratio is height to width and the limit is included: 1080 by 2160 gives exactly 2.0 and
    // takes the tall camera size.
    if (MainCamera && w > 0 && static_cast<float>(h) / static_cast<float>(w) >= 2.0f)
        MainCamera->SetOrthographicSize(TALL_CAMERA_SIZE);
    if (FirstRandomLevel() == SceneName::GAME_3) IsBonusLevel = true;
}

void GameController::Start() { SetUp(); }

// The order matters: the mode needs the stage row in _data, the roll needs the previous glass in
// _glass, ShowGlass sets the _glassComp that the minimum volume is read from, and Reset takes its
// colours from _data after PaintLevel may have replaced them. EndTutorial runs all of this a
// second time.
void GameController::SetUp() {
    _pressBarBody = PressBar ? PressBar->GetComponent<engine::Rigidbody2D>() : nullptr;
    _level = UserData::CurrentLevel();
    if (_level >= 0 && _level < static_cast<int>(Stage.size())) _data = Stage[_level];
    _data.Name = ColorNameOf(_level);
    _stageMode = _data.Mode;
    bool tutorial = UserData::IsTutorial();
    _glass = tutorial ? 0 : UserData::Glass();
    if (IsCollectionStage() && UIController::Exists() && UIController::Instance()->IconCollection)
        UIController::Instance()->IconCollection->Init(_data.Order);
    _mode = ComputeLevelMode();
    if (UserData::NewStage()) RollGlassAndLine();
    UserData::SetLastMode(_mode);
    ShowGlass();
    bool ordinary = !IsCollectionStage() || tutorial;
    // On a collection level outside the tutorial the minimum is 0, because its filling is judged
    // by the limit line, and WaterThreshold keeps the value it already has.
    _minVollume = ordinary && _glassComp ? _glassComp->GetMinVollume() : 0;
    if (ordinary) WaterThreshold = _glass == 1 ? 180 : 275;
    PaintLevel();
    Reset();
    if (UIController::Exists()) UIController::Instance()->InitTargetColor(FinalColor, _data.Name);
    // An overflow ends an attempt in the middle of its heaviest pouring: its badge and caption are
    // made now, while the level loads, rather than in that frame. (The tutorial shows its own.)
    if (Overflow && !tutorial) Overflow->PrepareFirstShow();
}

// The collection test comes before the other scenes, so such a stage has mode 1 whatever the list
// says. Otherwise an empty list or an unlisted scene ends up with mode 4.
int GameController::ComputeLevelMode() const {
    std::string first = FirstRandomLevel();
    if (first == SceneName::GAME || IsCollectionStage()) return 1;
    if (first == SceneName::GAME_2) return 2;
    if (first == SceneName::GAME_3) return 1;
    return 4;
}

void GameController::RollGlassAndLine() {
    // Clearing the flag first means the glass and line are rolled once per new stage; a retry or a
    // reload keeps the stored ones until GameClear sets the flag again.
    UserData::SetNewStage(false);
    std::string first = FirstRandomLevel();
    if (first == SceneName::GAME_3) {
        UserData::SetGlass(0);
        UserData::SetLine(RandomInt(0, 2));
    } else if (first == SceneName::GAME_2 || first == SceneName::GAME_4) {
        UserData::SetGlass(0);
        UserData::SetLine(1);
    } else {
        // The glass alternates from level to level.
        do UserData::SetGlass(RandomInt(0, 2));
        while (UserData::Glass() == _glass);
        // The upper bound is exclusive: up to level count 4 the line is 0 or 1, from 5 on it is 0
        // to 4. Collection stages stay with 0 or 1.
        if (IsCollectionStage()) UserData::SetLine(RandomInt(0, 2));
        else UserData::SetLine(UserData::LevelCount() > 4 ? RandomInt(0, 5) : RandomInt(0, 2));
    }
    _glass = UserData::Glass();
}

void GameController::ShowGlass() {
    engine::GameObject* shown = nullptr;
    if (!IsCollectionStage() || UserData::IsTutorial()) {
        if (_glass >= 0 && _glass < 2) shown = Glasses[_glass];
    } else {
        // Order counts from 1, so Order 3 shows GlassesSP[2]. An Order outside the array shows
        // nothing and leaves _glassComp as it was, which is why its users test it for null.
        int index = _data.Order - 1;
        if (index >= 0 && index < static_cast<int>(GlassesSP.size())) shown = GlassesSP[index];
    }
    if (!shown) return;
    shown->SetActive(true);
    _glassComp = shown->GetComponent<Glass>();
}

void GameController::PaintLevel() {
    bool tutorial = UserData::IsTutorial();
    engine::Color background = tutorial && !Stage.empty() ? Stage[0].BackgroundColor : _data.BackgroundColor;
    if (MainCamera) MainCamera->SetBackgroundColor(background);
    if (Back) Back->SetTint(background);
    for (std::size_t i = 0; i < Texture.size(); ++i) {
        // The shared material is taken, so one colour change reaches everything drawn with it.
        // Slots 0 and 1 hold the two base colours, 2 the mixture and 3 the third colour.
        auto* renderer = Texture[i] ? Texture[i]->GetComponent<engine::Renderer2D>() : nullptr;
        _material[i] = renderer ? renderer->SharedMaterial().get() : nullptr;
    }
    if (_data.BonusColor || _data.ExtraPipe) {
        SetMaterialColor(_material[3], _data.ThirdColor);
        // Water of the third colour that is there from the start is added here for the first
        // attempt; ResetGame adds it again for later ones, since Reset itself does not.
        if (!tutorial && _data.BonusColor) AddBonusWater();
    }
    if (tutorial) {
        _data.FirstColor = TUTORIAL_FIRST;
        _data.SecondColor = TUTORIAL_SECOND;
        _data.FinalColor = TUTORIAL_FINAL;
        _data.Name = std::string(COLOR_NAME_TUTORIAL);
        if (_level >= 0 && _level < static_cast<int>(Stage.size())) Stage[_level] = _data;
        if (LevelLbl) LevelLbl->SetText("新手教程");
    } else if (LevelLbl) {
        LevelLbl->SetText("LEVEL." + std::to_string(UserData::LevelCount()));
    }
    if (ColorName) ColorName->SetText(_data.Name);
    // Tints come in pairs: even entries take the first colour, odd ones the second.
    for (std::size_t i = 0; i < ButtonTint.size(); ++i)
        if (ButtonTint[i]) ButtonTint[i]->SetTint(i % 2 == 0 ? _data.FirstColor : _data.SecondColor);
    FirstColor = _data.FirstColor;
    SecondColor = _data.SecondColor;
    FinalColor = _data.FinalColor;
    if (TextureTarget) TextureTarget->SetTint(FinalColor);
    if (LabelCode) LabelCode->SetText(FinalColor.ToHex());
}

void GameController::SetMaterialColor(engine::Material* material, const engine::Color& color) {
    if (!material) return;
    material->SetColor("_Color", color);
    material->SetColor("_StrokeColor", color);
}

void GameController::AddBonusWater() {
    if (BonusWater.Valid()) GetWorld().Instantiate(BonusWater, *GetGameObject().GetScene(), {0, 0, 0});
}

// Puts counts, colours and press bar back to the start of an attempt. It leaves the glass, the
// line and IsGameStart alone, so a retry plays the same set-up and does not raise OnStartGame
// again.
void GameController::Reset() {
    AlreadyInitColor = false;
    IsGameOver = false;
    TargetCount = CurrentCount = _checkCount = 0;
    Type1Count = Type2Count = Type3Count = Type4Count = 0;
    _color1 = _data.FirstColor;
    _color2 = _data.SecondColor;
    _color4 = _data.ThirdColor;
    SetMaterialColor(_material[0], _color1);
    SetMaterialColor(_material[1], _color2);
    SetMaterialColor(_material[3], _color4);
    ResetPressBar();
}

// ---------------------------------------------------------------- play

void GameController::Update() {
    if (UIController::Exists()) {
        UIController* ui = UIController::Instance();
        if (ui->State() == UIState::Ready && ReleaseButton::HasFirstTouch()) ui->SwitchState(UIState::InGame);
    }
    if (ReleaseButton::HasFirstTouch()) ForceStartGame();
}

void GameController::ForceStartGame() {
    // Update calls this on any frame where a first touch is reported; the flag keeps the event to
    // a single raise.
    if (IsGameStart) return;
    IsGameStart = true;
    OnStartGame.Raise();
}

void GameController::FixedUpdate() {
    if (!HasWaterBodyList) return;
    for (const auto& weak : WaterBodyList) {
        // The list holds weak references, so a drop that has been destroyed gives null here and is
        // passed over.
        engine::Rigidbody2D* body = weak.Get();
        if (!body || !body->GetGameObject().ActiveInHierarchy()) continue;
        engine::Vec2 v = body->Velocity();
        float speed = v.Length();
        // Scaling the whole vector caps the speed but keeps the direction: at twice the limit,
        // both components are halved.
        if (speed > SPEED_LIMIT) body->SetVelocity(v * (SPEED_LIMIT / speed));
    }
}

void GameController::ResetGame(bool button) {
    Reset();
    // The retry after an overflow passes false and so drops running tweens, a queued press bar
    // move among them. This comes before OnResetGame, so tweens that listeners start in answer to
    // the event are not stopped.
    if (!button) engine::Tweens().KillAll();
    OnResetGame.Raise();
    if (Overflow) Overflow->GetGameObject().SetActive(false);
    if (Miss) Miss->GetGameObject().SetActive(false);
    if (!UserData::IsTutorial() && _data.BonusColor) AddBonusWater();
}

void GameController::ResetTutorial() {
    Reset();
    OnResetGame.Raise();
    if (Overflow) Overflow->GetGameObject().SetActive(false);
    if (Miss) Miss->GetGameObject().SetActive(false);
}

void GameController::EndTutorial() {
    if (UserData::LevelCount() == 1 && CommonNativeManager::Exists())
        CommonNativeManager::Instance()->ReportAnalytic("TutorialEndCount");
    // SetUp switches one glass on but none off, so the tutorial's glass has to be hidden before
    // another may be chosen.
    for (engine::GameObject* glass : Glasses)
        if (glass) glass->SetActive(false);
    SetUp();
}

void GameController::GameEnd() { OnEndGame.Raise(); }

void GameController::ShowThresholdWarning(bool enable) {
    if (ThresholdWarning) ThresholdWarning->SetActive(enable);
}

// ---------------------------------------------------------------- mixing and the press bar

void GameController::InitFirstColor(int idx) {
    AlreadyInitColor = true;
    // The first drop gives the mixture its own pure colour. The numbers are the drop types; any
    // other value keeps the previous _color3.
    if (idx == 1) _color3 = _color1;
    else if (idx == 2) _color3 = _color2;
    else if (idx == 4) _color3 = _color4;
    _currentColor = _color3;
    SetMaterialColor(_material[2], _currentColor);
}

// Each colour weighs by its share of the counted drops, so at least one drop must have been
// counted. Type 3 drops add to the total but bring no colour: with 2 first, 1 second and 1 of type
// 3 the mix is 0.5 of the first plus 0.25 of the second.
void GameController::UpdateColor() {
    engine::Color mix;
    if (_data.BonusColor || _data.ExtraPipe) {
        float total = static_cast<float>(Type1Count + Type2Count + Type3Count + Type4Count);
        _totalCount = static_cast<int>(total);
        _percent1 = Type1Count / total;
        _percent2 = Type2Count / total;
        _percent4 = Type4Count / total;
        mix = _color1 * _percent1 + _color2 * _percent2 + _color4 * _percent4;
    } else {
        float total = static_cast<float>(Type1Count + Type2Count + Type3Count);
        _totalCount = static_cast<int>(total);
        _percent1 = Type1Count / total;
        _percent2 = Type2Count / total;
        mix = _color1 * _percent1 + _color2 * _percent2;
    }
    mix.a = 1;
    _currentColor = mix;
    SetMaterialColor(_material[2], _currentColor);
    // Equal counts mean that as many drops have been counted here as passed the refill counter.
    // The press bar moves only then, and both counts start again for the next pour.
    if (TargetCount == CurrentCount) {
        UpdatePressBar();
        TargetCount = 0;
        CurrentCount = 0;
    }
}

void GameController::ResetPressBar() {
    if (!PressBar) return;
    bool collection = IsCollectionStage() && !UserData::IsTutorial();
    float wait = collection ? PRESS_BAR_WAIT_HEIGHT_COLLECTION : PRESS_BAR_WAIT_HEIGHT;
    if (PressBar->Position().y >= wait) return;
    PressBar->SetPosition({0, wait, 0});
    // Without this a move still running would pull the bar down again from its waiting height.
    engine::Tweens().Kill(*PressBar);
    if (collection && _pressBarBody) {
        // UpdatePressBar hands the bar to physics on collection levels, so it is made kinematic
        // and stopped here, or it would go on falling.
        _pressBarBody->SetBodyType(engine::BodyType2D::Kinematic);
        _pressBarBody->SetVelocity({0, 0});
    }
}

void GameController::UpdatePressBar() {
    if (!PressBar) return;
    if (IsCollectionStage() && !UserData::IsTutorial()) {
        // On a collection level the bar falls as a physics body; elsewhere its height is computed
        // from the drop count.
        if (_pressBarBody) _pressBarBody->SetBodyType(engine::BodyType2D::Dynamic);
        return;
    }
    // On the next tween update, so every join of this step is counted first.
    engine::Weak<GameController> self(this);
    engine::Tweens().CreateSequence().AppendInterval(0).AppendCallback([self] {
        GameController* controller = self.Get();
        // The callback runs later, so the controller may be gone or the attempt over by then.
        if (!controller || controller->IsGameOver || !controller->PressBar) return;
        int total = controller->Type1Count + controller->Type2Count + controller->Type3Count + controller->Type4Count;
        // The integer division makes steps of 20 drops: up to 39 drops the bar goes to -2.05, with
        // 45 drops 45 / 20 is 2 and the height is -1.875.
        float height = total < PRESS_BAR_DROPS_PER_STEP
                           ? PRESS_BAR_REST_HEIGHT
                           : (total / PRESS_BAR_DROPS_PER_STEP - 1) * PRESS_BAR_STEP + PRESS_BAR_REST_HEIGHT;
        engine::Tweens().MoveY(*controller->PressBar, height, PRESS_BAR_MOVE_SECONDS);
    });
}

// ---------------------------------------------------------------- judgment

bool GameController::IsBetween(double testValue, double bound1, double bound2) {
    return testValue >= std::min(bound1, bound2) && testValue <= std::max(bound1, bound2);
}

void GameController::CheckGameClear() {
    ++_checkCount;
    // Counted anew with type 4 included, which UpdateColor leaves out on levels without a third
    // colour.
    _totalCount = Type1Count + Type2Count + Type3Count + Type4Count;
    // Compares in hundredths with both ends included: with a Margin of 25, a target of 0.5 accepts
    // 0.25 to 0.75. Red, green and blue must each pass; alpha is not judged.
    auto channelRight = [this](float target, float mix) {
        double t = target * 100.0, m = mix * 100.0;
        return IsBetween(m, t - Margin, t + Margin);
    };
    bool colorRight = channelRight(_data.FinalColor.r, _currentColor.r) &&
                      channelRight(_data.FinalColor.g, _currentColor.g) &&
                      channelRight(_data.FinalColor.b, _currentColor.b);
    bool filled = IsCollectionStage() ? (_glassComp && _glassComp->LimitLine && _glassComp->LimitLine->IsFull())
                                      : _totalCount >= _minVollume;
    if (filled && colorRight) {
        GameClear(true, false);
        return;
    }
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
    // Too little filling is reported before a wrong colour, so the miss effect appears only when
    // the glass is full enough.
    if (!filled) {
        ShowThresholdWarning(true);
    } else {
        ShowThresholdWarning(false);
        if (Miss) Miss->Show();
    }
}

void GameController::GameOver(bool instant) {
    if (IsGameOver) return;
    IsGameOver = true;
    bool tutorial = UserData::IsTutorial();
    if (tutorial && ToturialController::Exists()) ToturialController::Instance()->ShowOverFlow();
    else if (!tutorial && Overflow) Overflow->Show();
    for (ReleaseButton* button : Button)
        if (button) button->Disable();
    auto fade = [] {
        engine::Log::Error("Game Over");
        if (FadeController::Exists()) FadeController::Instance()->Show();
    };
    if (instant) {
        fade();
    } else if (tutorial) {
        Schedule([fade] {
            // The tutorial may have ended while the delay ran, in which case the fade is left out.
            if (UserData::IsTutorial()) fade();
        }, TUTORIAL_FADE_SECONDS);
    } else {
        // An ordinary overflow restarts in the same scene: the retry mark is stored at once, and
        // ResetGame runs after the badge has had its time.
        UIController::SetIsRetry(true);
        Schedule([this] { ResetGame(false); }, OVERFLOW_RETRY_SECONDS);
    }
}

void GameController::GameClear(bool clear, bool skip) {
    // Stops a second call from advancing the stored level twice.
    if (IsGameOver) return;
    if (clear) {
        if (_glassComp) _glassComp->ShowAnimation();
        if (ColelctionLbl) {
            ColelctionLbl->SetText((ColorName ? ColorName->Text() : _data.Name) + " COLLECTED!");
            ColelctionLbl->GetGameObject().SetActive(true);
            OnResetGame.Raise();
            if (UIController::Exists()) UIController::Instance()->OnCollectionStageClear();
            // Only a status still at 0 is updated, so clearing the same collection again does not
            // announce it as ready once more.
            if (UserData::GetCollectionStatus(_data.Order) == 0) {
                UserData::UpdateCollectionStatus(_data.Order);
                UserData::SetCollectionReady(true);
            }
        }
    }
    UserData::SetNewStage(true);
    IsGameOver = true;
    if (IsBonusLevel && !skip) {
        // TurnWaterToGem counts in threes from here, so the count has to be zero before the event
        // goes out.
        _dropCount = 0;
        OnTurnGem.Raise();
    }
    int n = UserData::LevelCount();
    // Reports levels 1 to 10 and then every tenth up to 200: 7 and 20 are sent, 11 and 210 are
    // not. The number is read before the level count is raised, so it names the level just
    // cleared.
    if ((n <= 10 || (n <= 200 && n % 10 == 0)) && CommonNativeManager::Exists())
        CommonNativeManager::Instance()->ReportAnalytic("Lv_" + std::to_string(n) + "_Clear");
    UserData::SetCanSendFacebookEvent(true);
    for (ReleaseButton* button : Button)
        if (button) button->Disable();
    ShowThresholdWarning(false);
    UserData::SetLevelCount(UserData::LevelCount() + 1);
    UserData::SetCurrentLevel(UserData::CurrentLevel() + 1);
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
    ClearLater(IsCollectionStage() ? 0.75f : 0.0f);
    UpdateLevelStatus();
    if (UIController::Exists()) UIController::Instance()->OnGameClear();
}

// Confetti, then the clear screen behind an interstitial; timed with tweens so a skip can cancel them.
void GameController::ClearLater(float delay) {
    engine::Weak<GameController> self(this);
    engine::Tweens().CreateSequence().AppendInterval(delay).AppendCallback([self] {
        if (self && self->ConfettiFX) self->ConfettiFX->SetActive(true);
    });
    // With no delay this runs after 2 s; with the 0.75 s of a collection stage after 0.75 * 1.25 +
    // 2, about 2.94 s, so the confetti always comes first.
    engine::Tweens().CreateSequence().AppendInterval(delay * 1.25f + 2.0f).AppendCallback([self] {
        if (!self || !UIController::Exists()) return;
        if (auto* clear = dynamic_cast<UIGameClear*>(UIController::Instance()->uiGameClear))
            clear->SetTargetColor(self->FinalColor, self->_data.Name);
        UserData::SetPlayCount(UserData::PlayCount() + 1);
        // The state changes only when the ad call reports back; by then the controller may be
        // gone, hence the weak reference.
        PlatformManager::getInstance().showAd(PlatformManager::TYPE_AD_INTERSTITAL, [self] {
            if (self) self->FinishedInter(false);
        }, nullptr);
    });
}

void GameController::FinishedInter(bool /*isComplete*/) {
    engine::Log::Debug("Interstitial is finished EndGame");
    if (UIController::Exists()) UIController::Instance()->SwitchState(UIState::GameClear);
}

void GameController::OnVideoComplete() {
    // GameClear returns at once while this flag is set, so it is lowered first. The call then
    // stores the progress without the glass animation or the gems. KillAll has to follow it,
    // because it cancels the confetti and the clear screen that GameClear has just queued.
    IsGameOver = false;
    GameClear(false, true);
    if (ConfettiFX) ConfettiFX->SetActive(false);
    engine::Tweens().KillAll();
    if (SceneNavigator::Exists()) SceneNavigator::Instance()->LoadScene(std::string(SceneName::UIMAIN));
}

void GameController::UpdateLevelStatus() {
    UserData::UpdateRandomLevel();
    // _level was read in SetUp, so it still means the level just cleared although the stored index
    // has already moved on.
    UserData::UpdateLevelModeStatus(_mode, _level);
}

// Every third drop of the cleared bonus level becomes a gem.
void GameController::TurnWaterToGem(engine::Vec3 position, float rotation) {
    // The first two calls only count; the third puts a gem at its own position and starts the
    // count again, so seven drops give two gems.
    if (++_dropCount < 3) return;
    _dropCount = 0;
    if (Spawn) Spawn->AddGem(position, rotation);
}
