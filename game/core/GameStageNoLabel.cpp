/*
 * Writes the shared record's stage number into the label on its own object at start; later changes
 * are not followed.
 */
#include "core/GameStageNoLabel.h"

#include <cstdio>

#include "engine/ui/UILabel.h"
#include "frame/CacheData.h"
#include "frame/Helper.h"

std::string GameStageNoLabel::StageText(int stageNo) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", stageNo);
    return buffer;
}

void GameStageNoLabel::Start() {
    if (auto* label = GetComponent<engine::UILabel>())
        label->SetText(Helper::Format(_textFormat, StageText(CacheData::Entity().StageNo)));
}
