/*
 * Fills the ready screen from the saved user data and slides its side buttons in and out. OnEnter
 * refreshes the gem total, the level strip and the skin jar, then starts the entrance coroutine.
 * SetLevels derives the position in the cycle from the number of levels still remaining, and from
 * it both the strip and the clear screen's stage type. The widgets it feeds belong to the shared
 * UIController, and each one is skipped when it is not set.
 */
#include "screens/UIReady.h"

#include <vector>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISprite.h"
#include "frame/SceneNavigator.h"
#include "screens/GemsWidget.h"
#include "screens/GetSkinWidget.h"
#include "screens/LevelWidget.h"
#include "screens/Tweeners.h"
#include "screens/UIController.h"

namespace {

engine::TweenPosition* SlideOf(engine::GameObject* button) {
    return button ? button->GetComponent<engine::TweenPosition>() : nullptr;
}

// GAME_2 and GAME_4 count as special; GAME_3 is the bonus scene and is tested separately in
// SetLevels.
bool IsSpecialScene(const std::string& scene) {
    return scene == SceneName::GAME_2 || scene == SceneName::GAME_4;
}

engine::GameObject* ObjectOf(engine::UISprite* sprite) {
    return sprite ? &sprite->GetGameObject() : nullptr;
}

}  // namespace

void UIReady::Awake() {
    tweenerSetting = SlideOf(buttonSetting);
    tweenerGetSkin = SlideOf(buttonGetSkin);
    tweenerCollection = SlideOf(buttonCollection);
}

void UIReady::OnEnter() {
    // Returning here leaves _active as it was; OnExit has the same guard, so the tutorial plays
    // neither animation.
    if (UserData::IsTutorial()) return;
    UIController* ui = UIController::Exists() ? UIController::Instance() : nullptr;
    if (ui && ui->gemsWidget) ui->gemsWidget->SetGem(UserData::GetTotalGem());
    Show(TapToStart, true);
    SetLevels();
    SetGetSkinCounter();
    StartRoutine(PlayEnterAnimation());
    _active = true;
}

engine::Routine UIReady::PlayEnterAnimation() {
    co_await engine::NextFrame{};
    Tweeners::Forward(tweenerSetting);
    Tweeners::Forward(tweenerGetSkin);
    Tweeners::Forward(tweenerCollection);
    co_await engine::NextFrame{};
}

void UIReady::OnExit() {
    if (UserData::IsTutorial()) return;
    StartRoutine(PlayExitAnimation());
}

engine::Routine UIReady::PlayExitAnimation() {
    Tweeners::Reverse(tweenerSetting);
    Tweeners::Reverse(tweenerGetSkin);
    Tweeners::Reverse(tweenerCollection);
    co_await engine::WaitForSeconds{EXIT_SECONDS};
    // Dropped only after the slide's 0.25 s, because the state machine waits on this flag.
    _active = false;
}

void UIReady::OnRestore() {
    _active = true;
}

// Sends a badge to its resting place after BADGE_DELAY, moving it and scaling it to 1 together.
// With no resting place the badge stays where it is.
void UIReady::FlyBadge(engine::GameObject& badge, engine::GameObject* restingPlace) {
    if (!restingPlace) return;
    // The scheduled call comes 1.75 s later, so it holds the badge weakly and does nothing if the
    // object is gone by then.
    engine::Weak<engine::GameObject> flying(&badge);
    // Read now, not at take-off, so a later move of the resting place is not followed. The value
    // is local, so badge and resting place must share the same parent space.
    engine::Vec3 target = restingPlace->LocalPosition();
    Schedule(
        [flying, target] {
            if (!flying) return;
            engine::TweenSystem& tweens = engine::Tweens();
            tweens.LocalMove(*flying, target, BADGE_FLIGHT);
            tweens.Scale(*flying, 1.0f, BADGE_FLIGHT);
        },
        BADGE_DELAY);
}

void UIReady::SetLevels() {
    UIController* ui = UIController::Exists() ? UIController::Instance() : nullptr;
    UIGameClear* clear = ui ? ui->uiGameClear : nullptr;
    const int levelCount = UserData::LevelCount();
    const StringList remaining = UserData::RandomLevel();
    const StringList cycle = UserData::RandomLevelBK();
    // The first remaining entry is the level about to be played; the check keeps an empty list
    // from being indexed.
    const std::string current = remaining.Empty() ? std::string() : remaining[0];

    // The badge of a special or bonus level: flown in on a fresh start, simply shown on a retry.
    engine::GameObject* special = ui ? ObjectOf(ui->specialSprite) : nullptr;
    engine::GameObject* bonus = ui ? ObjectOf(ui->BonusSprite) : nullptr;
    engine::GameObject* specialStatic = ui ? ObjectOf(ui->SpecialSpriteStatic) : nullptr;
    engine::GameObject* bonusStatic = ui ? ObjectOf(ui->BonusSpriteStatic) : nullptr;
    // On a fresh start one badge at most is shown, and the other is hidden explicitly because
    // either may have been left visible in the scene.
    if (!UIController::IsRetry()) {
        if (IsSpecialScene(current)) {
            if (clear) clear->SetIsSpecial(true);
            Show(special, true);
            Show(bonus, false);
            if (special) FlyBadge(*special, specialStatic);
        } else if (current == SceneName::GAME_3) {
            Show(special, false);
            Show(bonus, true);
            if (bonus) FlyBadge(*bonus, bonusStatic);
        } else {
            Show(special, false);
            Show(bonus, false);
        }
    } else if (IsSpecialScene(current)) {
        // A retry flies no badge and works on the static sprite instead, but the clear screen
        // still has to be told that the level is special.
        if (clear) clear->SetIsSpecial(true);
        if (ui && ui->SpecialSpriteStatic) engine::Tweens().Fade(*ui->SpecialSpriteStatic, 1, 0);
    } else if (current == SceneName::GAME_3) {
        if (ui && ui->BonusSpriteStatic) engine::Tweens().Fade(*ui->BonusSpriteStatic, 1, 0);
    }

    // The strip: the cycle's last entry is the bonus level whatever its name.
    std::vector<LevelWidget::NodeType> nodes;
    for (int i = 0; i < cycle.Count(); ++i) {
        if (i + 1 == cycle.Count())
            nodes.push_back(LevelWidget::NodeType::NodeBonus);
        else if (IsSpecialScene(cycle[i]))
            nodes.push_back(LevelWidget::NodeType::NodeSpecial);
        else
            nodes.push_back(LevelWidget::NodeType::NodeNormal);
    }
    // Counts the levels of the cycle already behind the player, and relies on a cycle having six
    // entries. With 4 remaining, progress is 2; if levelCount is 14, the strip receives 12 and 2.
    const int progress = 6 - remaining.Count();
    if (ui && ui->levelWidget) ui->levelWidget->SetNodes(std::move(nodes), levelCount - progress, progress);

    if (clear) {
        // Progress is zero-based: 5 remaining gives 1 and a roulette stage, 3 remaining gives 3
        // and a gem box, 1 remaining gives 5 and the bonus. Other values fall to Normal.
        switch (progress) {
            case 1:
                clear->SetStageType(UIGameClear::Stage::Roulette);
                break;
            case 3:
                clear->SetStageType(UIGameClear::Stage::GemBox);
                break;
            case 5:
                clear->SetStageType(UIGameClear::Stage::Bonus);
                break;
            default:
                clear->SetStageType(UIGameClear::Stage::Normal);
                break;
        }
    }
}

void UIReady::SetGetSkinCounter() {
    const int gems = UserData::GetTotalGem();
    UIController::CheckGetableSkin();
    // Kept when neither tier reports a skin, so the jar then shows a fixed level that does not
    // depend on the balance.
    float fill = 0.66f;
    // The first tier takes precedence when both report a skin. The ratio is not capped here: a
    // balance of half the price gives 0.5, and one of twice the price gives 2.
    if (UIController::HasSkin1())
        fill = static_cast<float>(gems) / UIController::GET_SKIN_GEM_TYPE_1;
    else if (UIController::HasSkin2())
        fill = static_cast<float>(gems) / UIController::GET_SKIN_GEM_TYPE_2;
    UIController* ui = UIController::Exists() ? UIController::Instance() : nullptr;
    if (ui && ui->getSkinWidget) ui->getSkinWidget->SetFill(fill);
}

void UIReady::OnButtonGetSkinClicked() {
    if (SceneNavigator::Exists()) SceneNavigator::Instance()->LoadScene(std::string(SceneName::SKIN));
}
