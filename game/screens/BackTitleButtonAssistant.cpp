/*
 * Runs the base click response first, then the advert update for the Game location if an AdManager
 * exists, and fades last.
 */
#include "screens/BackTitleButtonAssistant.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "platform/AdManager.h"
#include "screens/Navigate.h"

void BackTitleButtonAssistant::OnClick() {
    ButtonAssistant::OnClick();
    if (_location == Location::Game && AdManager::Exists()) AdManager::Instance()->UpdateAdWithPause(false);
    Navigate::Fade(SceneName::GAME_3);
}
