#pragma once
// The main scene's screen state machine: exactly one current screen, others pushed over it and
// popped off again. It also keeps the few screen-flow flags that survive a reload of the main scene,
// and is how the level controller reaches the screens.
#include <map>
#include <optional>
#include <stack>
#include <string>

#include "engine/core/Color.h"
#include "frame/SingletonComponent.h"
#include "screens/IUIStateBehaviour.h"
#include "screens/UIGameClear.h"

namespace engine {
class UISprite;
}

class CollectionIcon;
class ColorFrameWidget;
class GemsWidget;
class GetSkinWidget;
class LevelWidget;
class UIGameOver;
class UIInGame;
class UIPopUp;
class UIReady;

class UIController : public SingletonComponent<UIController> {
public:
    static constexpr int GET_SKIN_GEM_TYPE_1 = 600;
    static constexpr int GET_SKIN_GEM_TYPE_2 = 1200;

    // ---- set by the scene; any may be missing (a missing screen is simply not registered) ----
    ColorFrameWidget* colorFrameWidget = nullptr;
    LevelWidget* levelWidget = nullptr;
    GetSkinWidget* getSkinWidget = nullptr;
    GemsWidget* gemsWidget = nullptr;
    engine::UISprite* specialSprite = nullptr;        // the large special badge that flies into place
    engine::UISprite* BonusSprite = nullptr;          // the large bonus badge that flies into place
    engine::UISprite* SpecialSpriteStatic = nullptr;  // the special badge's resting place and look
    engine::UISprite* BonusSpriteStatic = nullptr;    // the bonus badge's resting place and look
    CollectionIcon* IconCollection = nullptr;
    UIReady* uiReady = nullptr;
    UIInGame* uiInGame = nullptr;
    UIGameClear* uiGameClear = nullptr;
    UIGameOver* uiGameOver = nullptr;
    IUIStateBehaviour* uiRoulette = nullptr;
    IUIStateBehaviour* uiGemBox = nullptr;
    IUIStateBehaviour* uiOfflineReward = nullptr;
    UIPopUp* uiPopUp = nullptr;

    UIState State() const;
    bool Ready() const { return isReady; }

    static bool IsRetry() { return isRetry; }
    static void SetIsRetry(bool value) { isRetry = value; }
    static bool IsShowGetSkinOnce() { return isShowGetSkinOnce; }
    static void SetIsShowGetSkinOnce(bool value) { isShowGetSkinOnce = value; }
    static bool HasSkin1() { return hasSkin1; }
    static bool HasSkin2() { return hasSkin2; }
    // The last clear-screen snapshot, kept when the player left the clear screen for the skins.
    static const std::optional<UIGameClear::GameClearState>& GameClearState() { return gameClearState; }
    static void SetGameClearState(std::optional<UIGameClear::GameClearState> state) {
        gameClearState = std::move(state);
    }
    // Recomputes HasSkin1 / HasSkin2 from the player's skins; every reader calls it first.
    static void CheckGetableSkin();
    static void ResetStaticsForTests();

    // Replaces the current screen: OnExit on it and on every covered screen (top of the stack
    // first), then, once the current one's Active has dropped, OnEnter on the new one. A request
    // for the state last asked for is dropped.
    void SwitchState(UIState state);
    // Shows a screen over the current one, which gets no call and keeps running underneath.
    void PushState(UIState state);
    // OnExit on the top screen and OnRestore on the one below; logs "Stack is EMPTY" without one.
    void PopState();
    // The state directly below the current screen; Loading when nothing is covered.
    UIState Peek() const;
    void SetStateWithoutTransition(UIState state);
    // Registers a screen under a state (replacing any); the scene's screens are registered at start.
    void RegisterScreen(UIState state, IUIStateBehaviour* screen);
    bool HasScreen(UIState state) const { return Lookup(state) != nullptr; }

    void InitTargetColor(const engine::Color& color, const std::string& name);
    void OnGameClear();
    void OnCollectionStageClear();

    void Start() override;

private:
    engine::Routine CoSwtichState(UIState state);
    engine::Routine CoPushState(UIState state);
    engine::Routine CoPopState();
    IUIStateBehaviour* Lookup(UIState state) const;

    IUIStateBehaviour* currentStateBehaviour = nullptr;
    UIState _nextState = UIState::Loading;
    std::map<UIState, IUIStateBehaviour*> _dictState;
    std::stack<UIState> _stack;
    bool isReady = false;

    static inline bool isRetry = false;
    static inline bool isShowGetSkinOnce = false;
    static inline bool hasSkin1 = true;
    static inline bool hasSkin2 = true;
    static inline std::optional<UIGameClear::GameClearState> gameClearState;
};
