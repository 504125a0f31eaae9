/*
 * Finds where a finger has to land and which buttons would take it. Tappable gathers the buttons
 * below a screen's object and its panel, filters them by name through IsNamed and asks IsTappable,
 * which puts the point from CentreOf to the UI's own hit test. FindTappable takes the first
 * result. Nothing is cached, so an answer holds only for the moment of the call.
 */
#include "autoplay/TouchTargets.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/ReleaseButton.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "screens/UIScreen.h"

namespace {

// The button's own object or one it sits under carries the name (a button's face is often a child
// of the named object), up to the UI root.
bool IsNamed(const engine::UIButton& button, std::string_view name) {
    // The walk starts at the button's own object and ends before the object that carries the
    // UIRoot, so the root's own name is not tried.
    for (const engine::GameObject* o = &button.GetGameObject(); o && !o->GetComponent<engine::UIRoot>();
         o = o->Parent())
        if (TouchTargets::NameMatches(o->Name(), name)) return true;
    return false;
}

}  // namespace

std::optional<engine::Vec2> TouchTargets::CentreOf(const ReleaseButton& button) {
    auto* sprite = button.GetComponent<engine::SpriteRenderer>();
    engine::Camera* camera = engine::Camera::Main();
    if (!sprite || !camera) return std::nullopt;
    engine::Bounds bounds = sprite->Bounds();
    // An area without width or height gives no point, the same rule as for UI buttons below.
    if (bounds.Width() <= 0 || bounds.Height() <= 0) return std::nullopt;
    return camera->WorldToScreenPoint({bounds.center.x, bounds.center.y, 0}).XY();
}

std::optional<engine::Vec2> TouchTargets::CentreOf(const engine::UIButton& button) {
    const engine::GameObject& object = button.GetGameObject();
    engine::UIRoot* root = engine::UIRoot::Of(object);
    if (!root) return std::nullopt;
    // The same hit area the button tests: its collider, else its first widget that is not a panel.
    std::optional<engine::Rect> area;
    // A disabled collider does not count; the widgets are then tried in its place.
    if (auto* collider = object.GetComponent<engine::UICollider>(); collider && collider->IsEnabled()) {
        area = collider->LocalRect();
    } else {
        for (auto* widget : object.GetComponents<engine::UIWidget>())
            if (!widget->IsPanel() && widget->IsEnabled()) {
                area = widget->LocalRect();
                break;
            }
    }
    if (!area || area->width <= 0 || area->height <= 0) return std::nullopt;
    // The rectangle is local to the object, so its centre goes through the object's transform into
    // UI space first and from there to the screen.
    return root->UIToScreen(engine::UIWidget::TransformOf(object).Apply(area->Center()));
}

bool TouchTargets::IsTappable(engine::World& world, const engine::UIButton& button) {
    const engine::GameObject& object = button.GetGameObject();
    if (!object.ActiveInHierarchy() || !button.IsEnabled() || !button.IsButtonEnabled()) return false;
    std::optional<engine::Vec2> centre = CentreOf(button);
    if (!centre) return false;
    engine::Vec2 screen = engine::UIRoot::ScreenSize();
    if (centre->x < 0 || centre->y < 0 || centre->x > screen.x || centre->y > screen.y) return false;
    // The hit test has to return this very object. Something else on top of the centre makes the
    // button untappable, even when its edges are free.
    return engine::UIEventSystem::HitTest(world, *centre) == &object;
}

engine::GameObject* TouchTargets::ObjectOf(IUIStateBehaviour* screen) {
    // This casts across from the interface to the component, and a null screen gives null here as
    // well.
    auto* component = dynamic_cast<engine::Component*>(screen);
    return component ? &component->GetGameObject() : nullptr;
}

std::vector<engine::UIButton*> TouchTargets::Tappable(engine::World& world, IUIStateBehaviour* screen,
                                                      const std::vector<std::string_view>& names) {
    std::vector<engine::GameObject*> places;
    if (engine::GameObject* object = ObjectOf(screen)) places.push_back(object);
    if (auto* common = dynamic_cast<UIScreen*>(screen); common && common->Panel)
        places.push_back(common->Panel);
    std::vector<engine::UIButton*> buttons;
    for (engine::GameObject* place : places)
        for (engine::UIButton* button : place->GetComponentsInChildren<engine::UIButton>())
            buttons.push_back(button);
    // Names form the outer loop, so the caller's order sets the priority: with "Next" before
    // "Close", a tappable Next comes first wherever the two sit. A button is kept once, even if
    // two names match it or the panel lies below the screen's object.
    std::vector<engine::UIButton*> found;
    for (std::string_view name : names)
        for (engine::UIButton* button : buttons)
            if (IsNamed(*button, name) && IsTappable(world, *button) &&
                std::find(found.begin(), found.end(), button) == found.end())
                found.push_back(button);
    return found;
}

bool TouchTargets::NameMatches(std::string_view objectName, std::string_view wanted) {
    // Gives the next character that counts, in lower case, or -1 when the text is used up.
    // Separators at the end are skipped too, so "Play_" matches "play".
    auto next = [](std::string_view text, std::size_t& i) -> int {
        while (i < text.size() && (text[i] == ' ' || text[i] == '_')) ++i;
        return i < text.size() ? std::tolower(static_cast<unsigned char>(text[i++])) : -1;
    };
    std::size_t i = 0, j = 0;
    while (true) {
        int a = next(objectName, i), b = next(wanted, j);
        if (a != b) return false;
        if (a < 0) return true;
    }
}

engine::UIButton* TouchTargets::FindTappable(engine::World& world, IUIStateBehaviour* screen,
                                             const std::vector<std::string_view>& names) {
    std::vector<engine::UIButton*> found = Tappable(world, screen, names);
    return found.empty() ? nullptr : found.front();
}
