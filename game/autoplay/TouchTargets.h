#pragma once
// Where a finger has to go: the screen points of the level's release buttons and of UI buttons, and
// the UI buttons of a screen found by their object names.
//
// A button has a name when its own object, or an object it sits under, has it, below the screen's
// object or its panel. Names match without regard to case, spaces and underscores ("Button Check"
// is "ButtonCheck"). The names the automatic player relies on are listed in FlowDriver.h.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Vec.h"

namespace engine {
class GameObject;
class UIButton;
class World;
}  // namespace engine

class IUIStateBehaviour;
class ReleaseButton;

class TouchTargets {
public:
    // The centre of the button's touch area (its sprite's bounds) on screen; nothing without a
    // sprite or a camera.
    static std::optional<engine::Vec2> CentreOf(const ReleaseButton& button);
    // The centre of the UI button's hit area on screen; nothing when it is not under a UI root.
    static std::optional<engine::Vec2> CentreOf(const engine::UIButton& button);
    // Whether a tap at the button's centre would land on it now: active, enabled, on screen and not
    // covered by another hit area.
    static bool IsTappable(engine::World& world, const engine::UIButton& button);
    // The tappable buttons below the screen's object (and its panel) with one of the names, in the
    // order of the names.
    static std::vector<engine::UIButton*> Tappable(engine::World& world, IUIStateBehaviour* screen,
                                                   const std::vector<std::string_view>& names);
    // The first of them; null when there is none.
    static engine::UIButton* FindTappable(engine::World& world, IUIStateBehaviour* screen,
                                          const std::vector<std::string_view>& names);
    // The object a screen lives on; null when the screen is not a component.
    static engine::GameObject* ObjectOf(IUIStateBehaviour* screen);
    // Whether an object name is the wanted one by the rule above.
    static bool NameMatches(std::string_view objectName, std::string_view wanted);
};
