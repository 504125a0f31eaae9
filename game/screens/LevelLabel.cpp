/*
 * Writes the level count minus one: a count of 8 shows LEVEL.7.
 */
#include "screens/LevelLabel.h"

#include <string>

#include "data/UserData.h"
#include "engine/ui/UILabel.h"

void LevelLabel::Start() {
    if (auto* label = GetComponent<engine::UILabel>())
        label->SetText("LEVEL." + std::to_string(UserData::LevelCount() - 1));
}
