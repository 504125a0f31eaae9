#pragma once
// A group of widgets: it draws nothing, its alpha fades everything below it, and its depth orders
// the whole group against other panels of the same root (widgets of a higher panel are always on
// top of a lower one, whatever their own depths). Pop-ups and screens are usually one panel each.
#include "engine/ui/UIWidget.h"

namespace engine {

class UIPanel : public UIWidget {
public:
    bool IsPanel() const override { return true; }
};

}  // namespace engine
