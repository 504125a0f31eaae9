#pragma once
// Keeps a UI object against an edge or corner of the screen: its position in UI space becomes
// that point of the screen plus an offset (UI units, y up). Applied when it is enabled and again
// whenever the screen's size in UI units changes, so it never fights tweens that move the object
// in between.
#include "engine/core/Component.h"
#include "engine/core/Vec.h"

namespace engine {

enum class AnchorSide { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class UIAnchor : public Component {
public:
    explicit UIAnchor(AnchorSide side = AnchorSide::Center, Vec2 offset = {}) : _side(side), _offset(offset) {}

    AnchorSide Side() const { return _side; }
    Vec2 Offset() const { return _offset; }
    void SetAnchor(AnchorSide side, Vec2 offset);

    // The anchored point in the root's UI space.
    Vec2 Target() const;
    // Moves the object there now.
    void Apply();

    void OnEnable() override;
    void Update() override;

private:
    AnchorSide _side;
    Vec2 _offset;
    Vec2 _appliedFor{-1, -1};  // the screen size (UI units) last applied for
};

}  // namespace engine
