/*
 * Fills the high score into the label on its own object; without a UILabel there nothing happens.
 */
#include "screens/BestLabel.h"

#include "data/UserData.h"
#include "engine/ui/UILabel.h"
#include "frame/Helper.h"

void BestLabel::Start() {
    UpdateText();
}

void BestLabel::UpdateText() {
    if (auto* label = GetComponent<engine::UILabel>())
        label->SetText(Helper::Format(_textFormat, std::to_string(UserData::HighScore())));
}
