/*
 * The tutorial flag is set before the load, so the new scene finds it in place.
 */
#include "screens/HelpButtonAssistant.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "data/UserData.h"
#include "screens/Navigate.h"

void HelpButtonAssistant::OnClick() {
    ButtonAssistant::OnClick();
    UserData::SetIsTutorial(true);
    Navigate::Load(SceneName::UIMAIN);
}
