/*
 * Runs the shared click handling first, then loads; the stage number stays as it is.
 */
#include "screens/RetryButton.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "screens/Navigate.h"

void RetryButton::OnClick() {
    ButtonAssistant::OnClick();
    Navigate::Load(SceneName::GAME);
}
