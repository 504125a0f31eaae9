/*
 * Builds the level strip from the stored node kinds, start level and progress. Both setters store
 * their values and then rebuild everything, destroying the old nodes and making new ones from the
 * templates. The bar and the nodes use the same spacing formula, so the two must be changed
 * together.
 */
#include "screens/LevelWidget.h"

#include <algorithm>
#include <string>

#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void LevelWidget::Awake() {
    if (UserData::IsTutorial()) GetGameObject().SetActive(false);
}

void LevelWidget::SetNodes(std::vector<NodeType> newNodes, int newStartLevel, int newProgress) {
    nodes = std::move(newNodes);
    startLevel = newStartLevel;
    progress = newProgress;
    ConstructLevelWidget();
}

void LevelWidget::SetProgress(int value) {
    progress = value;
    ConstructLevelWidget();
}

float LevelWidget::NodeX(int i, int n, int w, int p) {
    // A single node goes in the middle, which also keeps n - 1 from dividing by zero below.
    if (n == 1) return static_cast<float>(w / 2);
    // Integer arithmetic: with w 600, p 50 and n 6, node 2 sits at 2 * 500 / 5 + 50 = 250.
    return static_cast<float>((i * (w - 2 * p)) / (n - 1) + p);
}

int LevelWidget::GaugeWidth(int done, int n, int w, int p) {
    // Checked before the single-node case, so a lone completed node fills the whole bar instead of
    // half.
    if (done == n) return w;
    if (n == 1) return w / 2;
    return p + (done * (w - 2 * p)) / (n - 1);
}

void LevelWidget::ConstructLevelWidget() {
    if (nodes.empty()) return;
    int n = static_cast<int>(nodes.size());
    int w = nodesPanel ? static_cast<int>(nodesPanel->Size().x) : 0;
    int p = nodePadding;
    // Capped at n so that extra progress counts as a full strip; the caption below still uses the
    // uncapped value.
    int done = std::min(progress, n);

    if (levelLabel) levelLabel->SetText("LEVEL." + std::to_string(progress + startLevel));
    if (!nodesPanel) return;
    engine::GameObject& panel = nodesPanel->GetGameObject();
    for (const auto& child : panel.Children()) GetWorld().Destroy(child.get());

    if (gaugeFiller)
        gaugeFiller->SetSize({static_cast<float>(GaugeWidth(done, n, w, p)), gaugeFiller->Size().y});

    for (int i = 0; i < n; ++i) {
        // The node at i == done keeps this template whatever its kind; the kind matters only for
        // nodes further ahead.
        const engine::Prefab* prefab = &nodeNormalCurrent;
        if (i < done) {
            prefab = &nodeCompleted;
        } else if (i > done) {
            switch (nodes[static_cast<std::size_t>(i)]) {
                case NodeType::NodeNormal:
                    prefab = &nodeNormal;
                    break;
                case NodeType::NodeSpecial:
                    prefab = &nodeSusprise;
                    break;
                case NodeType::NodeBonus:
                    prefab = &nodeBonus;
                    break;
            }
        }
        // A template that isn't set leaves a gap, and the other nodes keep their places.
        if (!prefab->Valid()) continue;
        engine::GameObject& node = GetWorld().Instantiate(*prefab, &panel);
        node.SetLocalPosition({NodeX(i, n, w, p), 0, 0});
        if (prefab == &nodeNormalCurrent)
            if (auto* label = node.GetComponentInChildren<engine::UILabel>(true))
                label->SetText(std::to_string(i + startLevel));
        node.SetActive(true);
    }
}
