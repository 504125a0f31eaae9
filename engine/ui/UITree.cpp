/*
 * Walks the objects under each root depth first, gives every draw and hit entry a sort key, then
 * sorts and hands back the bare items. Both lists take their keys from the same walk, which ties
 * touch order to drawing order. TopHit reads the sorted hits from the back, so it needs the list
 * as Collect left it.
 */
#include "engine/ui/UITree.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

// Compared field by field from the top: a widget of depth 0 in panel 2 sorts above one of depth 50
// in panel 1. rootIndex keeps roots of equal sorting order from mixing, and order settles the
// remaining ties, which std::sort alone would leave in no fixed order.
struct Keyed {
    int rootOrder;
    int rootIndex;
    int panelDepth;
    int depth;
    int order;
    auto Tie() const { return std::tie(rootOrder, rootIndex, panelDepth, depth, order); }
};

struct Walker {
    UIRoot* root = nullptr;
    int rootIndex = 0;
    int order = 0;
    bool wantDraws = true;
    bool wantHits = true;
    std::vector<std::pair<Keyed, UIDrawItem>> draws;
    std::vector<std::pair<Keyed, UIHitItem>> hits;
    // One buffer serves all levels of the recursion and a child's visit refills it, so Visit must
    // finish reading it before descending.
    std::vector<UIWidget*> widgets;  // scratch: the enabled widgets of the object being visited

    void Visit(const GameObject& object, const Affine2& parentVisual, float parentAlpha, int panelDepth, bool isRoot) {
        Affine2 visual = parentVisual;
        // UI space starts at the root, so the root object's own pose is left out, as in UIWidget's
        // Compose.
        if (!isRoot) {
            Vec3 s = object.LocalScale();
            Vec2 scale{s.x, s.y};
            if (auto* button = object.GetComponent<UIButton>(); button && button->IsEnabled())
                scale = scale * button->PressScale();
            visual = parentVisual * Affine2::TRS(object.LocalPosition().XY(), object.LocalRotation(), scale);
        }
        float childAlpha = parentAlpha;
        UIWidget* areaWidget = nullptr;
        EnabledWidgets(object);
        // A pass of its own, because a panel's depth also applies to widgets listed before it on
        // the same object. childAlpha is for the children only: the draw items below take
        // parentAlpha, as a widget's own alpha is already in its colour and would count twice.
        for (UIWidget* w : widgets) {
            if (w->IsPanel()) panelDepth = w->Depth();
            childAlpha *= w->Alpha();
        }
        for (UIWidget* w : widgets) {
            Keyed key{root->SortingOrder(), rootIndex, panelDepth, w->Depth(), order++};
            if (!w->IsPanel()) {
                if (!areaWidget) areaWidget = w;
                if (wantDraws) draws.push_back({key, {root, w, visual, parentAlpha}});
            }
        }
        auto* button = object.GetComponent<UIButton>();
        if (button && !button->IsEnabled()) button = nullptr;
        auto* collider = wantHits ? object.GetComponent<UICollider>() : nullptr;
        if (collider && !collider->IsEnabled()) collider = nullptr;
        // A button needs a collider or a drawn widget to have an area. Without areaWidget the
        // collider is certain to be set, so the depth below can be read from it.
        if (wantHits && (collider || (button && areaWidget))) {
            int depth = areaWidget ? areaWidget->Depth() : collider->Depth();
            hits.push_back({{root->SortingOrder(), rootIndex, panelDepth, depth, order++}, {root, button, collider, areaWidget}});
        }
        for (const auto& child : object.Children()) {
            // Skips the whole subtree, so objects under an inactive one are left out whatever
            // their own state.
            if (!child->ActiveSelf() || child->IsDestroying()) continue;
            // Collect visits it separately; going in here would list its widgets twice.
            if (child->GetComponent<UIRoot>()) continue;  // a root of its own
            Visit(*child, visual, childAlpha, panelDepth, false);
        }
    }

    // The object's enabled widgets in order, into `widgets`: one pass over its components where
    // GetComponents would make a list each time.
    void EnabledWidgets(const GameObject& object) {
        widgets.clear();
        for (const auto& c : object.Components())
            if (auto* w = dynamic_cast<UIWidget*>(c.get()); w && !w->IsDestroying() && w->IsEnabled())
                widgets.push_back(w);
    }
};

}  // namespace

namespace {

// The UI roots of a world, searched for again only after a change that touches a root: the search
// looks at every component of every object, drops included, and runs for every frame drawn and
// every touch.
const std::vector<UIRoot*>& RootsOf(World& world) {
    // Holds the roots of one world, so calls that alternate between two worlds search each time.
    // The returned reference is to this shared list, which the next search replaces.
    static const World* cachedWorld = nullptr;
    static std::uint64_t cachedVersion = 0;
    static std::vector<UIRoot*> roots;
    if (&world != cachedWorld || World::FindableVersionOf<UIRoot>() != cachedVersion) {
        roots = world.FindObjectsOfType<UIRoot>();
        cachedWorld = &world;
        cachedVersion = World::FindableVersionOf<UIRoot>();
    }
    return roots;
}

}  // namespace

void UITree::Collect(World& world, std::vector<UIDrawItem>* draws, std::vector<UIHitItem>* hits) {
    std::vector<UIRoot*> roots = RootsOf(world);
    int index = 0;
    Walker walker;
    walker.wantDraws = draws != nullptr;
    walker.wantHits = hits != nullptr;
    for (UIRoot* root : roots) {
        walker.root = root;
        walker.rootIndex = index++;
        walker.order = 0;
        walker.Visit(root->GetGameObject(), Affine2::Identity(), 1, 0, true);
    }
    std::vector<std::pair<Keyed, UIDrawItem>>& allDraws = walker.draws;
    std::vector<std::pair<Keyed, UIHitItem>>& allHits = walker.hits;
    auto byKey = [](const auto& a, const auto& b) { return a.first.Tie() < b.first.Tie(); };
    if (draws) {
        std::sort(allDraws.begin(), allDraws.end(), byKey);
        draws->clear();
        for (auto& d : allDraws) draws->push_back(d.second);
    }
    if (hits) {
        std::sort(allHits.begin(), allHits.end(), byKey);
        hits->clear();
        for (auto& h : allHits) hits->push_back(h.second);
    }
}

// The result points into hits and lasts only as long as that vector stays unchanged.
const UIHitItem* UITree::TopHit(const std::vector<UIHitItem>& hits, Vec2 screen) {
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        const UIHitItem& item = *it;
        // A disabled button lets touches through, even where it has a collider.
        if (item.button && !item.button->IsButtonEnabled()) continue;
        bool inside = item.collider ? item.collider->ContainsScreenPoint(screen)
                                    : item.widget && item.widget->ContainsScreenPoint(screen);
        if (inside) return &item;
    }
    return nullptr;
}

}  // namespace engine
