/*
 * Drives the screens through a map from state to screen, a pointer to the current one and a stack
 * of the states it covers. Start fills the map and opens the first screen; after that, switch,
 * push and pop requests each start a routine that makes the OnEnter, OnExit and OnRestore calls.
 * _nextState holds the state last asked for, so that repeated requests can be dropped, and has to
 * follow every change of screen.
 */
#include "screens/UIController.h"

#include "core/GameController.h"
#include "data/UserData.h"
#include "screens/ColorFrameWidget.h"
#include "screens/UIGameOver.h"
#include "screens/UIInGame.h"
#include "screens/UIPopUp.h"
#include "screens/UIReady.h"

UIState UIController::State() const {
    return currentStateBehaviour ? currentStateBehaviour->State() : UIState::Loading;
}

// A null screen is ignored and leaves an earlier registration in place.
void UIController::RegisterScreen(UIState state, IUIStateBehaviour* screen) {
    if (screen) _dictState[state] = screen;
}

IUIStateBehaviour* UIController::Lookup(UIState state) const {
    auto it = _dictState.find(state);
    return it == _dictState.end() ? nullptr : it->second;
}

void UIController::Start() {
    RegisterScreen(UIState::Ready, uiReady);
    RegisterScreen(UIState::InGame, uiInGame);
    RegisterScreen(UIState::GameClear, uiGameClear);
    RegisterScreen(UIState::GameOver, uiGameOver);
    RegisterScreen(UIState::Roulette, uiRoulette);
    RegisterScreen(UIState::GemBox, uiGemBox);
    RegisterScreen(UIState::OfflineReward, uiOfflineReward);
    RegisterScreen(UIState::PopUp, uiPopUp);

    if (IsRetry()) {
        // The flag is static and outlives the scene, so it has to be cleared; the 0.1 s delay lets
        // other code still see the retry while the scene starts.
        Schedule([] { SetIsRetry(false); }, 0.1f);
        // The level strip and stage type are needed although the ready screen is skipped.
        if (uiReady) uiReady->SetLevels();
        SwitchState(UIState::InGame);
        if (GameController::Exists()) GameController::Instance()->ForceStartGame();
    } else {
        SwitchState(UIState::Ready);
    }
    isReady = true;
}

void UIController::SwitchState(UIState state) {
    if (state == _nextState) return;
    // Recorded before the routine runs, so a second request for the same state is dropped while
    // the old screen is still leaving.
    _nextState = state;
    StartRoutine(CoSwtichState(state));
}

engine::Routine UIController::CoSwtichState(UIState state) {
    if (currentStateBehaviour) {
        currentStateBehaviour->OnExit();
        while (!_stack.empty()) {
            UIState covered = _stack.top();
            _stack.pop();
            if (IUIStateBehaviour* screen = Lookup(covered)) screen->OnExit();
        }
        while (currentStateBehaviour->Active()) co_await engine::NextFrame{};
    }
    currentStateBehaviour = Lookup(state);
    if (currentStateBehaviour) currentStateBehaviour->OnEnter();
}

void UIController::PushState(UIState state) {
    if (state == _nextState) return;
    _nextState = state;
    StartRoutine(CoPushState(state));
}

engine::Routine UIController::CoPushState(UIState state) {
    // Must come before the pointer changes, because State() reads the current screen.
    _stack.push(State());
    currentStateBehaviour = Lookup(state);
    if (currentStateBehaviour) currentStateBehaviour->OnEnter();
    co_await engine::NextFrame{};
}

void UIController::PopState() {
    StartRoutine(CoPopState());
}

engine::Routine UIController::CoPopState() {
    if (currentStateBehaviour) currentStateBehaviour->OnExit();
    IUIStateBehaviour* restored = nullptr;
    if (!_stack.empty()) {
        UIState top = _stack.top();
        _stack.pop();
        // Without this, pushing the popped screen again would look like a repeat. Example: PopUp
        // over InGame sets _nextState to PopUp; popping sets it back to InGame, so a later push of
        // PopUp is accepted.
        _nextState = top;
        restored = Lookup(top);
    }
    if (restored) {
        currentStateBehaviour = restored;
        restored->OnRestore();
    } else {
        engine::Log::Error("Stack is EMPTY");
    }
    co_await engine::NextFrame{};
}

UIState UIController::Peek() const {
    return _stack.empty() ? UIState::Loading : _stack.top();
}

// Calls neither OnExit nor OnEnter and leaves the stack alone. For an unregistered state the
// current screen becomes null and State() reports Loading.
void UIController::SetStateWithoutTransition(UIState state) {
    if (state == _nextState) return;
    _nextState = state;
    currentStateBehaviour = Lookup(state);
}

// Skins 1 to 9 form the first tier and 10 to 18 the second; a tier counts as open when one of its
// skins has a status other than 1. Each loop stops at the first hit: if skin 4 is the first such
// skin, 5 to 9 are not read.
void UIController::CheckGetableSkin() {
    hasSkin1 = hasSkin2 = false;
    for (int skin = 1; skin <= 9 && !hasSkin1; ++skin) hasSkin1 = UserData::GetSkinStatus(skin) != 1;
    for (int skin = 10; skin <= 18 && !hasSkin2; ++skin) hasSkin2 = UserData::GetSkinStatus(skin) != 1;
}

void UIController::ResetStaticsForTests() {
    isRetry = false;
    isShowGetSkinOnce = false;
    hasSkin1 = hasSkin2 = true;
    gameClearState.reset();
}

void UIController::InitTargetColor(const engine::Color& color, const std::string& name) {
    if (colorFrameWidget) colorFrameWidget->SetColor(color, name);
}

void UIController::OnGameClear() {
    if (uiInGame) uiInGame->OnGameClear();
    // The clear screen comes after the celebration, and opens its reward screen at once: both make
    // ready meanwhile.
    if (uiGameClear) uiGameClear->PrepareToEnter();
    if (std::optional<UIState> gacha = uiGameClear ? uiGameClear->GachaState() : std::nullopt)
        if (IUIStateBehaviour* reward = Lookup(*gacha)) reward->PrepareToEnter();
}

void UIController::OnCollectionStageClear() {
    if (uiInGame) uiInGame->OnCollectionStageClear();
}
