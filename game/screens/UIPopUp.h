#pragma once
// The skip-level pop-up, pushed over the in-game screen: a rewarded video skips the level (counted
// as passed, without gems) and loads the next one; cancelling pops it and play goes on. While it is
// shown the release buttons ignore touches.
#include <vector>

#include "screens/UIScreen.h"

namespace engine {
class UITweener;
}

class UIPopUp : public UIScreen {
public:
    // ---- set by the scene ----
    engine::GameObject* popUpPanel = nullptr;
    // Played from their start each time the pop-up opens (the card's pop, the late "No thanks").
    std::vector<engine::UITweener*> enterTweens;

    UIState State() const override { return UIState::PopUp; }
    void OnEnter() override;
    // One frame later: the release buttons listen again, the panel hides and Active drops.
    void OnExit() override;
    void OnRestore() override;

    void OnButtonSkipClicked();
    void OnButtonCancelClicked();
    void finishedVideo(bool isComplete);

private:
    engine::Routine PlayExitAnimation();
    static void SetShowingSkipPopup(bool showing);
};
