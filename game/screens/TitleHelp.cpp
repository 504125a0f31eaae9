/*
 * Hides its own object on a tap, then updates the adverts for GAME_3 if their manager exists.
 */
#include "screens/TitleHelp.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "platform/AdManager.h"

void TitleHelp::OnClick() {
    ButtonAssistant::OnClick();
    GetGameObject().SetActive(false);
    if (AdManager::Exists()) AdManager::Instance()->UpdateAdWithScene(SceneName::GAME_3, false);
}
