#pragma once
// The level strip of the ready screen: one node per level of the current cycle of six, the
// completed ones, the current one (showing its number) and those ahead by kind, over a bar whose
// filled part reaches the current node, and the caption "LEVEL.<n>". The nodes are made from the
// scene's templates as children of the strip's area.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

class LevelWidget : public engine::Component {
public:
    enum class NodeType { NodeNormal = 0, NodeSpecial = 1, NodeBonus = 2 };

    engine::UILabel* levelLabel = nullptr;
    engine::UISprite* gaugeFiller = nullptr;  // its width is set in UI units
    engine::UIWidget* nodesPanel = nullptr;   // its width is the strip's; x = 0 is its left end
    int nodePadding = 0;
    engine::Prefab nodeCompleted;
    engine::Prefab nodeNormal;
    engine::Prefab nodeNormalCurrent;  // has a child label showing the level number
    engine::Prefab nodeSusprise;
    engine::Prefab nodeBonus;

    // Stores the three values and rebuilds the strip.
    void SetNodes(std::vector<NodeType> newNodes, int newStartLevel, int newProgress);
    int Progress() const { return progress; }
    // Rebuilds the strip.
    void SetProgress(int value);
    int StartLevel() const { return startLevel; }
    const std::vector<NodeType>& Nodes() const { return nodes; }

    // Where node i of n sits on a strip of width w with padding p (UI units from its left end).
    static float NodeX(int i, int n, int w, int p);
    // The filled part of the bar with `done` of n nodes completed.
    static int GaugeWidth(int done, int n, int w, int p);

    // Hidden for good while the tutorial runs.
    void Awake() override;

private:
    void ConstructLevelWidget();

    int progress = 0;
    int startLevel = 0;
    std::vector<NodeType> nodes;
};
