#pragma once
// The running score in its format ("{0}" is replaced): 0 when it starts, then every new total while
// it is enabled.
#include <string>

#include "engine/core/Component.h"

class GameScoreLabel : public engine::Component {
public:
    std::string _textFormat = "{0}";

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(int score);
    int _token = 0;
    bool _subscribed = false;
};
