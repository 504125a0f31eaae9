#pragma once
// Turns stage table rows into stage records. The level controller builds its records with these two
// steps when its scene is made; nothing calls them during play.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "stages/StageDataObject.h"

class Color_Data_New;

class StageDataConverter {
public:
    // A fresh record array with one default record per table row, in row order (rows with an empty
    // background included, so the array never runs short of the level rows).
    static std::vector<StageDataObject> GenerateArray(const Color_Data_New& table);

    // Fills the records from the table's level rows and then computes every record's target colour.
    // Rows with an empty background are skipped, so record i is the i-th level row. Fields the row
    // leaves open keep the record's previous values: the third colour and ratio when the row has no
    // third colour, and the two mode flags, which the conversion sets but never clears. Records are
    // added when the array is shorter than the level rows. Unreadable colour texts log a warning.
    static void GenerateColor(const Color_Data_New& table, std::vector<StageDataObject>& stage);

    // The target colour: the base colours weighted by their ratios (the third one only on a level with
    // a third colour). All four channels are mixed. A record whose ratios add up to 0 has no target: its
    // current FinalColor is returned unchanged.
    static engine::Color ComputeFinalColor(const StageDataObject& record);

    // A colour text of the table: hexadecimal digits without "#" (RRGGBB, RGB, RRGGBBAA or RGBA),
    // read as a web colour. Nothing when the text is not one.
    static std::optional<engine::Color> ParseColorText(std::string_view text);
};
