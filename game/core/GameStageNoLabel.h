#pragma once
// The stage number in its format ("{0}" is replaced), at least two digits ("03", "12"), set when it
// starts.
#include <string>

#include "engine/core/Component.h"

class GameStageNoLabel : public engine::Component {
public:
    std::string _textFormat = "{0}";

    // The stage number with a leading zero below 10.
    static std::string StageText(int stageNo);
    void Start() override;
};
