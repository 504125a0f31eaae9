/*
 * The shared click handling runs during the tutorial too, since the check comes after it.
 */
#include "screens/ResetButton.h"

#include "data/UserData.h"
#include "screens/Navigate.h"

void ResetButton::OnClick() {
    ButtonAssistant::OnClick();
    if (UserData::IsTutorial()) return;
    Navigate::Load(Navigate::LevelSceneLikeCurrent());
}
