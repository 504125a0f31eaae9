/*
 * Reads the high score once, at start, so later changes are not shown.
 */
#include "screens/TitleRecordLabel.h"

#include <string>

#include "data/UserData.h"
#include "engine/ui/UILabel.h"

void TitleRecordLabel::Start() {
    if (auto* label = GetComponent<engine::UILabel>())
        label->SetText("Best " + std::to_string(UserData::HighScore()));
}
