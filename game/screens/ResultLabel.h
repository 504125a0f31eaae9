#pragma once
// The last game's score in its format ("{0}" is replaced), set when it starts.
#include <string>

#include "engine/core/Component.h"

class ResultLabel : public engine::Component {
public:
    std::string _textFormat = "{0}";

    // A float as the shortest decimal text that reads back as the same value ("12", "12.5").
    static std::string ScoreText(float score);
    void Start() override;
};
