/*
 * Runs the shared click handling first, then loads; the stage number is not touched here.
 */
#include "screens/NextButton.h"

#include "screens/Navigate.h"

void NextButton::OnClick() {
    ButtonAssistant::OnClick();
    Navigate::Load(Navigate::LevelSceneLikeCurrent());
}
