/*
 * Turns the cached score into text and puts it into the label on the same object, if there is one.
 */
#include "screens/ResultLabel.h"

#include <charconv>

#include "engine/ui/UILabel.h"
#include "frame/CacheData.h"
#include "frame/Helper.h"

std::string ResultLabel::ScoreText(float score) {
    char buffer[32];
    // No precision is given, so 0.1f becomes "0.1", not a long tail of digits.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, score);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

void ResultLabel::Start() {
    if (auto* label = GetComponent<engine::UILabel>())
        label->SetText(Helper::Format(_textFormat, ScoreText(CacheData::Entity().CurrentScore)));
}
