#pragma once
// The main scene's screen state machine: exactly one current screen, others pushed over it and
// popped off again. It also keeps the few screen-flow flags that survive a reload of the main scene,
// and is how the level controller reaches the screens.
#include <map>
#include <stack>
#include <string>

#include "engine/core/Color.h"
#include "frame/SingletonComponent.h"
#include "screens/IUIStateBehaviour.h"

class CollectionIcon;
class ColorFrameWidget;
class UIInGame;
class UIReady;

class UIController : public SingletonComponent<UIController> {
public:
    static constexpr int GET_SKIN_GEM_TYPE_1 = 600;
    static constexpr int GET_SKIN_GEM_TYPE_2 = 1200;

    // Scene-set screens; any may be missing (then it is simply not registered).
    IUIStateBehaviour* uiReady = nullptr;
    IUIStateBehaviour* uiInGame = nullptr;
    IUIStateBehaviour* uiGameClear = nullptr;
    IUIStateBehaviour* uiGameOver = nullptr;
    IUIStateBehaviour* uiRoulette = nullptr;
    IUIStateBehaviour* uiGemBox = nullptr;
    IUIStateBehaviour* uiOfflineReward = nullptr;
    IUIStateBehaviour* uiPopUp = nullptr;
    ColorFrameWidget* colorFrameWidget = nullptr;
    CollectionIcon* IconCollection = nullptr;

    UIState State() const;
    bool Ready() const { return isReady; }

    static bool IsRetry() { return isRetry; }
    static void SetIsRetry(bool value) { isRetry = value; }
    static bool IsShowGetSkinOnce() { return isShowGetSkinOnce; }
    static void SetIsShowGetSkinOnce(bool value) { isShowGetSkinOnce = value; }
    static bool HasSkin1() { return hasSkin1; }
    static bool HasSkin2() { return hasSkin2; }
    static void CheckGetableSkin();
    static void ResetStaticsForTests();

    void SwitchState(UIState state);
    void PushState(UIState state);
    void PopState();
    UIState Peek() const;
    void SetStateWithoutTransition(UIState state);

    void InitTargetColor(const engine::Color& color, const std::string& name);
    void OnGameClear();
    void OnCollectionStageClear();

    void Start() override;

private:
    engine::Routine CoSwtichState(UIState state);
    engine::Routine CoPushState(UIState state);
    engine::Routine CoPopState();
    IUIStateBehaviour* Lookup(UIState state) const;
    void Register(UIState state, IUIStateBehaviour* screen);

    IUIStateBehaviour* currentStateBehaviour = nullptr;
    UIState _nextState = UIState::Loading;
    std::map<UIState, IUIStateBehaviour*> _dictState;
    std::stack<UIState> _stack;
    bool isReady = false;

    static inline bool isRetry = false;
    static inline bool isShowGetSkinOnce = false;
    static inline bool hasSkin1 = true;
    static inline bool hasSkin2 = true;
};
