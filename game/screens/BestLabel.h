#pragma once
// Shows the best score in its format ("{0}" is replaced) when it starts; UpdateText shows it again.
#include <string>

#include "engine/core/Component.h"

class BestLabel : public engine::Component {
public:
    std::string _textFormat = "{0}";

    void UpdateText();
    void Start() override;
};
