#pragma once
// The stage record: one level's row converted for play, with parsed colours and the computed target
// colour. The level controller holds one per level row, in row order, and writes `Name` at the start
// of every attempt (the tutorial also overwrites the colours of the record it plays). Plain and mutable.
#include <string>

#include "engine/core/Color.h"

class StageDataObject {
public:
    int Category = 0;  // never set or read by any logic
    std::string Name;  // colour name shown to the player
    engine::Color BackgroundColor;
    engine::Color FirstColor;
    engine::Color SecondColor;
    engine::Color ThirdColor;  // meaningful only when BonusColor or ExtraPipe is set
    int FirstRatio = 0;
    int SecondRatio = 0;
    int ThirdRatio = 0;
    engine::Color FinalColor;  // target colour of the level
    bool BonusColor = false;   // mode "-": the third colour is already in the glass
    bool ExtraPipe = false;    // mode "x": the third colour comes from the automatic pipe
    std::string Mode;          // the row's mode text, unchanged
    int Order = 0;             // the row's collection picture number

    // The level mixes a third colour, whichever way it reaches the glass.
    bool HasThirdColor() const;
};
