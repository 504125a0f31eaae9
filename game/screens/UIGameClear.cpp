/*
 * Runs the clear screen from entry to the next scene load as a chain of timed routines. OnEnter
 * ends the level, fixes the reward and either pushes the gem box or roulette, whose closing leads
 * to OnRestore, or goes straight to ShowEndingFx. A claim starts PlayClaimAnimation, which pays
 * the gems and then loads the main scene or brings in the skin offer. Accepting that offer saves a
 * snapshot and loads the skin scene; RestoreState rebuilds the screen from it. The buttons of both
 * phases share isClaimedOrCanceled, which is reopened between them.
 */
#include "screens/UIGameClear.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "core/CollectGemEffect.h"
#include "core/GameController.h"
#include "core/StageClearController.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/SceneNavigator.h"
#include "frame/UIAdjuster.h"
#include "platform/CommonNativeManager.h"
#include "platform/PlatformManager.h"
#include "screens/ColorFrameWidget.h"
#include "screens/GemsWidget.h"
#include "screens/ScreenPreparation.h"
#include "screens/Tweeners.h"
#include "screens/UIController.h"

namespace {

constexpr float BIRD_TO_GEM_BOX_SECONDS = 0.75f;
constexpr float STEP = 0.2f;

void SetLabel(engine::UILabel* label, int value) {
    if (label) label->SetText(std::to_string(value));
}

UIController* Controller() {
    return UIController::Exists() ? UIController::Instance() : nullptr;
}

}  // namespace

// Puts the entering elements in their start pose, so that the later Forward calls bring them in
// from there. The two Stay tweens are not touched; they start once their buttons have entered.
void UIGameClear::Awake() {
    Tweeners::Rewind(tweenerRewardInfo);
    Tweeners::Rewind(tweenerClaimedInfo);
    Tweeners::Rewind(tweenerButtonNext);
    Tweeners::Rewind(tweenerButtonBonus);
    Tweeners::Rewind(tweenerButtonVideoEnter);
    Tweeners::Rewind(tweenerButtonGetSkinEnter);
    Tweeners::Rewind(tweenerButtonCancel);
}

void UIGameClear::Start() {
    if (gameClearPanel) stageClearController = gameClearPanel->GetComponent<StageClearController>();
}

// Only stores the colour; the icons take it when ShowIcons runs, so it has to arrive before then.
void UIGameClear::SetTargetColor(const engine::Color& color, const std::string& name) {
    targetColor = color;
    targetColorName = name;
}

void UIGameClear::ReportAnalytic(const char* key) const {
    if (CommonNativeManager::Exists()) CommonNativeManager::Instance()->ReportAnalytic(key);
}

void UIGameClear::LoadScene(const std::string& name) {
    if (SceneNavigator::Exists())
        SceneNavigator::Instance()->LoadScene(name);
    else
        GetWorld().LoadScene(name);
}

// ---------------------------------------------------------------- entering

void UIGameClear::OnEnter() {
    // 1. The look for this device.
    Show(Header, false);
    bool ipad = UIAdjuster::IsIpad();
    Show(Back[ipad ? 1 : 0], true);

    // 2. The level has ended.
    if (GameController::Exists()) GameController::Instance()->GameEnd();
    _isBackFromOfflineReward = false;

    // 3. What this clear pays.
    if (_stage == Stage::Bonus && !isSkipped) {
        ReportAnalytic("x5button_ImpCount");
        Show(buttonNext, false);
        reward = BONUS_GEM;
        SetLabel(labelGemInfo, reward);
        SetLabel(labelGemBonus, reward);
        SetLabel(labelGemBonusVideo, reward * VIDEO_MULTIPLY);
    } else {
        Show(buttonBonusVideo, false);
        Show(buttonBonus, false);
        reward = isSpecial ? SPECIAl_GEM : NORMAL_GEM;
        SetLabel(labelGemInfo, reward);
    }
    if (isSkipped) Show(rewardInfo, false);

    // 4. The panel, then the roulette or gem box first when this level has one.
    Show(gameClearPanel, true);
    if (collectGemEffect) collectGemEffect->source = gemsPostiton;
    _active = true;
    // When a reward screen was pushed, the ending effects wait for OnRestore; running them here as
    // well would play them underneath it.
    if (!ShowGacha()) ShowEndingFx();
}

void UIGameClear::PrepareToEnter() {
    if (gameClearPanel) StartRoutine(ScreenPreparation::PaintAhead(*gameClearPanel));
}

// Normal and Bonus have no reward screen and give nullopt. The controller also uses this to
// prepare that screen ahead of time.
std::optional<UIState> UIGameClear::GachaState() const {
    if (_stage == Stage::GemBox) return UIState::GemBox;
    if (_stage == Stage::Roulette) return UIState::Roulette;
    return std::nullopt;
}

bool UIGameClear::ShowGacha() {
    UIController* ui = Controller();
    std::optional<UIState> gacha = GachaState();
    // A scene without that screen goes straight on to the reward rather than waiting for it.
    if (!ui || !gacha || !ui->HasScreen(*gacha)) return false;
    ReportAnalytic(*gacha == UIState::GemBox ? "PresentBox_imp" : "Roulette_imp");
    ui->PushState(*gacha);
    return true;
}

void UIGameClear::ShowIcons() {
    for (engine::UISprite* icon : icons) {
        if (!icon) continue;
        // Alpha starts at 0 and the icon's own tween raises it. Restart accepts a missing tween,
        // in which case the icon keeps alpha 0.
        icon->SetTint(targetColor.WithAlpha(0));
        Tweeners::Restart(icon->GetComponent<engine::TweenAlpha>());
    }
}

void UIGameClear::StartBirdTimer() {
    // Weak handles, since the scene may be unloaded before the delay is over.
    engine::Weak<engine::GameObject> bird(Bird), box(GemBox);
    Schedule(
        [bird, box] {
            if (bird) bird->SetActive(false);
            if (box) box->SetActive(true);
        },
        BIRD_TO_GEM_BOX_SECONDS);
}

// Reached from OnEnter when no reward screen opens, otherwise from OnRestore, so the balance below
// is read after that screen has closed.
void UIGameClear::ShowEndingFx() {
    Show(LevelLbl, true);
    StartRoutine(PlayEnterAnimation());
    for (engine::UISprite* icon : icons)
        if (icon) icon->GetGameObject().SetActive(true);
    ShowIcons();
    if (_stage == Stage::Bonus) StartBirdTimer();

    // Remembered now, so the claim can tell whether its payment crossed a skin price.
    UIController::CheckGetableSkin();
    const int gems = UserData::GetTotalGem();
    // Records that the balance is still below the price before this claim is paid. Example: 570
    // gems set canUnlockSkin1, and a payment of 40 then reaches 610, past 600; starting from 620
    // the flag stays false.
    if (gems < UIController::GET_SKIN_GEM_TYPE_1 && UIController::HasSkin1()) canUnlockSkin1 = true;
    if (gems < UIController::GET_SKIN_GEM_TYPE_2 && UIController::HasSkin2()) canUnlockSkin2 = true;
}

engine::Routine UIGameClear::PlayEnterAnimation() {
    if (starFx) {
        // Switching the object off and on again is what restarts the effect if it was already
        // active.
        starFx->SetActive(false);
        starFx->SetActive(true);
    }
    if (_stage == Stage::Bonus) {
        Tweeners::Forward(tweenerButtonVideoEnter);
        co_await engine::WaitForSeconds{STEP};
        Tweeners::Forward(tweenerButtonBonus);
        co_await engine::WaitForSeconds{0.3f};
        Tweeners::Forward(tweenerButtonVideoStay);
        co_await engine::WaitForSeconds{STEP};
    } else {
        Tweeners::Forward(tweenerButtonNext);
        co_await engine::WaitForSeconds{STEP};
    }
    Tweeners::Forward(tweenerRewardInfo);
}

void UIGameClear::OnRestore() {
    if (collectGemEffect) collectGemEffect->source = gemsPostiton;
    _active = true;
    _isBackFromOfflineReward = false;
    ShowEndingFx();
}

void UIGameClear::OnExit() {
    StartRoutine(PlayeExitAnimation());
}

// The controller's switch waits for this screen to become inactive, so the next screen enters only
// after this routine has run.
engine::Routine UIGameClear::PlayeExitAnimation() {
    co_await engine::NextFrame{};
    _active = false;
    Show(gameClearPanel, false);
}

// ---------------------------------------------------------------- claiming

void UIGameClear::StartClaim(int gemValue) {
    StartRoutine(PlayClaimAnimation(gemValue));
}

void UIGameClear::OnButtonNextClicked() {
    if (isClaimedOrCanceled) return;
    // Set before the animation starts, because the buttons are still on screen while they leave
    // and a second tap would pay twice.
    isClaimedOrCanceled = true;
    StartClaim(reward);
}

void UIGameClear::OnButtonBonusClicked() {
    if (isClaimedOrCanceled) return;
    isClaimedOrCanceled = true;
    StartClaim(reward);
}

void UIGameClear::OnButtonBonusVideoClicked() {
    if (isClaimedOrCanceled) return;
    // The advert may outlast this screen, so the callback checks a weak handle first.
    engine::Weak<UIGameClear> self(this);
    PlatformManager::getInstance().showAd(
        PlatformManager::TYPE_AD_REWARD_VIDEO,
        [self] {
            if (self) self->finishedVideo(true);
        },
        nullptr);
}

void UIGameClear::finishedVideo(bool isComplete) {
    engine::Log::Debug(std::string("finishedVideo Game Clear") + (isComplete ? "True" : "False"));
    if (isComplete) {
        ReportAnalytic("x5button_TapCount_New");
        StartClaim(reward * VIDEO_MULTIPLY);
    } else {
        // An incomplete video still pays the single reward, so the screen moves on either way.
        StartClaim(reward);
    }
}

// Works on its arguments alone. Once an offer has been made, the second tier counts only when the
// first has nothing left: going from 1180 to 1220 gems brings an offer if hasSkin1 is false, but
// none while it is true. For a first offer 1220 gems are enough in both cases, given an open tier.
bool UIGameClear::ShouldOfferSkin(bool offeredBefore, bool canUnlock1, bool canUnlock2, int gems,
                                  bool hasSkin1, bool hasSkin2) {
    if (offeredBefore)
        return (canUnlock1 && gems >= UIController::GET_SKIN_GEM_TYPE_1 && hasSkin1) ||
               (!hasSkin1 && canUnlock2 && gems >= UIController::GET_SKIN_GEM_TYPE_2 && hasSkin2);
    return (gems >= UIController::GET_SKIN_GEM_TYPE_1 && hasSkin1) ||
           (gems >= UIController::GET_SKIN_GEM_TYPE_2 && hasSkin2);
}

engine::Routine UIGameClear::PlayClaimAnimation(int gemValue) {
    // 1. The reward buttons and block leave.
    if (_stage == Stage::Bonus) {
        // Stopped before the enter tween is reversed, so that the two do not run on together.
        Tweeners::Stop(tweenerButtonVideoStay);
        Tweeners::Reverse(tweenerButtonVideoEnter);
        co_await engine::WaitForSeconds{STEP};
        Tweeners::Reverse(tweenerButtonBonus);
        co_await engine::WaitForSeconds{STEP};
    } else {
        Tweeners::Reverse(tweenerButtonNext);
        co_await engine::WaitForSeconds{STEP};
    }
    Tweeners::Reverse(tweenerRewardInfo);

    // 2. The gems fly into the counter and are paid (a skipped level pays nothing).
    if (isSkipped) {
        co_await engine::WaitForSeconds{0.5f};
    } else {
        // The number passed to the effect is a quarter of the payment in whole numbers: 40 gives
        // 10, 50 gives 12 and 400 gives 100. The payment itself is not rounded.
        const int visual = gemValue / 4;
        co_await engine::WaitForSeconds{STEP};
        if (collectGemEffect) collectGemEffect->Trigger(std::to_string(gemValue), visual);
        co_await engine::WaitForSeconds{0.5f};
        isClaimed = true;
        // Paid only after the buttons have left and the gems have flown, about 0.9 s into a normal
        // claim. The label is set from the balance read after the payment.
        UserData::UpdateTotalGem(gemValue);
        UIController* ui = Controller();
        if (ui && ui->gemsWidget) ui->gemsWidget->SetGemAnimated(UserData::GetTotalGem(), 1.5f);
        // Slightly longer than the counter's 1.5 s animation, so the count finishes before the
        // scene changes or the offer appears.
        co_await engine::WaitForSeconds{1.6f};
    }

    // 3. A skin offer, or the next level.
    UIController::CheckGetableSkin();
    if (ShouldOfferSkin(UIController::IsShowGetSkinOnce(), canUnlockSkin1, canUnlockSkin2,
                        UserData::GetTotalGem(), UIController::HasSkin1(), UIController::HasSkin2())) {
        // Kept in a static, so after the main scene reloads the stricter rule for later offers
        // applies.
        UIController::SetIsShowGetSkinOnce(true);
        co_await GetSkinEnter();
    } else {
        CallInterstitial();
    }
}

// Requests no advert: control goes straight on to loading the main scene.
void UIGameClear::CallInterstitial() {
    FinishedInterClaim(false);
}

void UIGameClear::FinishedInterClaim(bool /*isComplete*/) {
    engine::Log::Debug("Interstitial is Finished Claim");
    LoadScene(std::string(SceneName::UIMAIN));
}

// ---------------------------------------------------------------- the skin offer

engine::Routine UIGameClear::GetSkinEnter() {
    Tweeners::Forward(tweenerClaimedInfo);
    co_await engine::WaitForSeconds{STEP};
    Tweeners::Forward(tweenerButtonGetSkinEnter);
    co_await engine::WaitForSeconds{0.5f};
    // The claim buttons left the guard set. It is reopened only now that the offer button has come
    // in, so earlier taps on the offer are ignored.
    isClaimedOrCanceled = false;
    Tweeners::Forward(tweenerButtonGetSkinStay);
    co_await engine::WaitForSeconds{CANCEL_DELAY};
    // A tap during the delay has already started the way out, so the refusal button must not come
    // in any more.
    if (!isClaimedOrCanceled) Tweeners::Forward(tweenerButtonCancel);
}

// Undoes GetSkinEnter in reverse order; both answers to the offer wait for it before they load a
// scene.
engine::Routine UIGameClear::GetSkinExit() {
    Tweeners::Reverse(tweenerButtonCancel);
    co_await engine::WaitForSeconds{STEP};
    Tweeners::Stop(tweenerButtonGetSkinStay);
    Tweeners::Reverse(tweenerButtonGetSkinEnter);
    co_await engine::WaitForSeconds{STEP};
    Tweeners::Reverse(tweenerClaimedInfo);
}

void UIGameClear::OnButtonGetSkinClicked() {
    if (isClaimedOrCanceled) return;
    isClaimedOrCanceled = true;
    StartRoutine(PlayGoToSkinAnimation());
}

engine::Routine UIGameClear::PlayGoToSkinAnimation() {
    // Saved in the controller's static before the scene load destroys this component and its
    // fields.
    UIController::SetGameClearState(SaveState());
    co_await GetSkinExit();
    co_await engine::WaitForSeconds{0.5f};
    LoadScene(std::string(SceneName::SKIN));
}

void UIGameClear::OnButtonCancelClicked() {
    if (isClaimedOrCanceled) return;
    isClaimedOrCanceled = true;
    engine::Weak<UIGameClear> self(this);
    // The way on to the next level runs through this callback: FinishedInterNoThanks starts the
    // cancel routine, which loads the main scene.
    PlatformManager::getInstance().showAd(
        PlatformManager::TYPE_AD_INTERSTITAL,
        [self] {
            if (self) self->FinishedInterNoThanks(false);
        },
        nullptr);
}

void UIGameClear::FinishedInterNoThanks(bool /*isComplete*/) {
    engine::Log::Debug("Interstitial is Finished No Thanks");
    StartRoutine(PLayCancelAnimation());
}

engine::Routine UIGameClear::PLayCancelAnimation() {
    engine::Log::Debug("Interstitial is finished No Thanks IEnumerator");
    co_await GetSkinExit();
    co_await engine::WaitForSeconds{0.5f};
    LoadScene(std::string(SceneName::UIMAIN));
}

// ---------------------------------------------------------------- snapshot

UIGameClear::GameClearState UIGameClear::SaveState() const {
    // Filled by position, so the order must match the fields of GameClearState.
    return {targetColor, targetColorName, isClaimed, _stage};
}

// Rebuilds the screen without OnEnter: the level is not ended again, no reward is worked out and
// no reward screen opens. It goes directly to the skin offer, which is where the snapshot was
// taken.
void UIGameClear::RestoreState(const GameClearState& state) {
    targetColor = state.color;
    targetColorName = state.colorName;
    UIController* ui = Controller();
    if (ui && ui->colorFrameWidget) ui->colorFrameWidget->SetColor(targetColor, targetColorName);
    _stage = state.stage;
    isClaimed = state.isClaimed;
    Show(gameClearPanel, true);
    if (collectGemEffect) collectGemEffect->source = gemsPostiton;
    ShowIcons();
    if (_stage == Stage::Bonus) StartBirdTimer();
    StartRoutine(GetSkinEnter());
    _active = true;
}

void UIGameClear::NextStage() {
    UIController* ui = Controller();
    if (_stage == Stage::GemBox) {
        if (ui) ui->PushState(UIState::GemBox);
    } else if (_stage == Stage::Roulette) {
        if (ui) ui->PushState(UIState::Roulette);
    } else {
        LoadScene(std::string(SceneName::UIMAIN));
    }
}
