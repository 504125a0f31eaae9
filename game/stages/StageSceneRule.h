#pragma once
// Which game scene plays a stage table row. The level sequence builds each group's scene list with it
// (the bonus level of a group is chosen by its position, not by this rule).
#include <string>

#include "stages/Color_Data_NewData.h"

class StageSceneRule {
public:
    // "Game", "Load" (collection, mode "ob"), "Game_2" (third colour pre-filled) or "Game_4" (third
    // colour from the pipe, mode "x"). Only an empty Color_3 makes a two-colour row, whatever the mode.
    static std::string SceneOfRow(const Color_Data_NewData& row);
};
