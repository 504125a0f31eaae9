/*
 * Raises the stage number in the shared cache before the fade starts, so stage 4 is already 5 when
 * the scene changes.
 */
#include "screens/NextLevelButtonAssistant.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "frame/CacheData.h"
#include "screens/Navigate.h"

void NextLevelButtonAssistant::OnClick() {
    ButtonAssistant::OnClick();
    CacheData::Entity().StageNo += 1;
    Navigate::Fade(SceneName::GAME);
}
