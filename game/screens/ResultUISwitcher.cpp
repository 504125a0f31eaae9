/*
 * Works out one result flag from the cached game and compares it with the flags set on this
 * component. Missing project settings count as the Mini game type.
 */
#include "screens/ResultUISwitcher.h"

#include "engine/core/GameObject.h"
#include "frame/CacheData.h"
#include "frame/ProjectSetting.h"

ResultUISwitcher::ResultType ResultUISwitcher::CurrentResultType() {
    const CacheData& cache = CacheData::Entity();
    if (!cache.IsClear) return GameOver;
    ProjectSetting* setting = ProjectSetting::Entity();
    // Reaching the last stage is enough: with 10 stages, clearing stage 10 gives AllClear.
    if (setting && cache.StageNo >= setting->StageNum) return AllClear;
    bool mini = !setting || setting->GameType() == GameType::Mini;
    return mini ? AllClear : Clear;
}

void ResultUISwitcher::Start() {
    ProjectSetting* setting = ProjectSetting::Entity();
    int gameType = static_cast<int>(setting ? setting->GameType() : GameType::Mini);
    // A target of 6 takes AllClear and Clear; GameOver is 1, and 6 & 1 is 0, so the piece goes
    // off.
    bool on = (_targetResultType & CurrentResultType()) != 0 && (_targetGameType & gameType) != 0;
    for (engine::Component* behaviour : GetGameObject().GetComponentsInChildren<engine::Component>(true))
        if (behaviour != this) behaviour->SetEnabled(on);
}
