/*
 * Gathers the draw items of all roots, then draws them in sorted order with a pixel context for
 * the root each belongs to.
 */
#include "engine/ui/UILayer.h"

#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITree.h"
#include "engine/ui/UIWidget.h"

namespace engine {

int UILayer::Install(Renderer& renderer, World& world) {
    return renderer.AddLayer(Renderer::UI_LAYER, [&world](RenderContext& context) { Draw(world, context); });
}

void UILayer::Draw(World& world, RenderContext& context) {
    std::vector<UIDrawItem> items;
    UITree::Collect(world, &items, nullptr);
    UIRoot* current = nullptr;
    RenderContext ui = context;
    for (const UIDrawItem& item : items) {
        if (item.root != current) {
            current = item.root;
            // Derived from the incoming context, not the last ui, so transforms of different roots
            // never stack. Sorting keeps a root's items together.
            ui = context.InSpace(current->UIToPixels());
        }
        Color color = item.widget->GetColor();
        color.a *= item.alpha;
        if (color.a <= 0) continue;
        item.widget->DrawWidget(ui, item.transform, color);
    }
}

}  // namespace engine
