#pragma once
// Runs a function when the UI button on its object is tapped; for the development overlay's buttons,
// which need no class of their own.
#include <functional>
#include <utility>

#include "engine/core/Component.h"

class ClickAction : public engine::Component {
public:
    explicit ClickAction(std::function<void()> action) : _action(std::move(action)) {}
    void OnClick() override;

private:
    std::function<void()> _action;
};
