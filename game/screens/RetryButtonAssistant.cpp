/*
 * Runs the shared click handling first, then starts the fade; the stage number is left alone.
 */
#include "screens/RetryButtonAssistant.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "screens/Navigate.h"

void RetryButtonAssistant::OnClick() {
    ButtonAssistant::OnClick();
    Navigate::Fade(SceneName::GAME);
}
