/*
 * Converts table rows into stage records in two steps. GenerateArray sizes the array, then
 * GenerateColor packs the level rows to its front through FillRecord and mixes the target colours
 * in a second pass. Colour texts go through ParseColorText, with black as the fallback, so one bad
 * cell does not stop the conversion.
 */
#include "stages/StageDataConverter.h"

#include <string>

#include "engine/log/Log.h"
#include "stages/Color_Data_New.h"

namespace {

// An unreadable colour becomes opaque black: plainly wrong on screen, never a crash.
engine::Color ColorOrBlack(const Color_Data_NewData& row, const std::string& text) {
    if (auto color = StageDataConverter::ParseColorText(text)) return *color;
    engine::Log::Warning("Color_Data_New row " + std::to_string(row.Index()) + ": \"" + text +
                         "\" is not a colour");
    return engine::Color::Black();
}

// Each unreadable colour logs its own warning, so a row with two bad cells logs two. The caller
// has already skipped rows without a background.
void FillRecord(const Color_Data_NewData& row, StageDataObject& record) {
    record.BackgroundColor = ColorOrBlack(row, row.Backgroundcolor());
    record.Name = row.Colorname();
    record.FirstColor = ColorOrBlack(row, row.Color_1());
    record.SecondColor = ColorOrBlack(row, row.Color_2());
    if (!row.Color_3().empty()) {
        record.ThirdColor = ColorOrBlack(row, row.Color_3());
        record.ThirdRatio = row.Ratio_3();
    }
    record.FirstRatio = row.Ratio_1();
    record.SecondRatio = row.Ratio_2();
    // Flags are only ever set: a record converted again keeps the flag an earlier row gave it.
    if (row.Mode() == "-") {
        record.BonusColor = true;
    } else if (row.Mode() == "x") {
        record.ExtraPipe = true;
    }
    record.Mode = row.Mode();
    record.Order = row.Order();
}

}  // namespace

std::vector<StageDataObject> StageDataConverter::GenerateArray(const Color_Data_New& table) {
    return std::vector<StageDataObject>(table.dataArray.size());
}

void StageDataConverter::GenerateColor(const Color_Data_New& table, std::vector<StageDataObject>& stage) {
    // Counts level rows, not table rows: if row 1 of rows 0 to 2 has no background, row 2 fills
    // record 1.
    std::size_t i = 0;
    for (const auto& row : table.dataArray) {
        if (row.Backgroundcolor().empty()) continue;
        if (i == stage.size()) stage.emplace_back();
        FillRecord(row, stage[i]);
        ++i;
    }
    // Covers records that no row filled as well; with their default ratios of 0 they keep their
    // FinalColor.
    for (auto& record : stage) record.FinalColor = ComputeFinalColor(record);
}

engine::Color StageDataConverter::ComputeFinalColor(const StageDataObject& record) {
    // The mode flags decide this, so a ThirdRatio without a flag carries no weight.
    bool third = record.HasThirdColor();
    float total = static_cast<float>(record.FirstRatio) + static_cast<float>(record.SecondRatio) +
                  (third ? static_cast<float>(record.ThirdRatio) : 0.0f);
    // Returning here avoids a division by zero. Otherwise ratios 1, 2 and 1 with a third colour
    // give total 4 and weights 0.25, 0.5 and 0.25.
    if (total == 0.0f) return record.FinalColor;
    engine::Color mix =
        record.FirstColor * (record.FirstRatio / total) + record.SecondColor * (record.SecondRatio / total);
    if (third) mix = mix + record.ThirdColor * (record.ThirdRatio / total);
    return mix;
}

std::optional<engine::Color> StageDataConverter::ParseColorText(std::string_view text) {
    // No web colour has more than eight digits; longer texts are refused before they are parsed.
    if (text.size() > 8) return std::nullopt;
    // The table leaves out the "#", so "FF8000" is handed on as "#FF8000".
    return engine::Color::ParseHtml("#" + std::string(text));
}
