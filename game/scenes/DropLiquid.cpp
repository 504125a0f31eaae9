/*
 * Makes the function that appends one blob per matching drop, reading the controller's weak body
 * list afresh on each call, so destroyed drops simply fall out. Without a controller it adds
 * nothing.
 */
#include "scenes/DropLiquid.h"

#include "core/GameController.h"
#include "engine/physics/Rigidbody2D.h"

engine::MetaballRenderer::BlobSource DropLiquid::OnLayer(int layer, float reach) {
    return [layer, reach](std::vector<engine::Blob>& out) {
        if (!GameController::Exists()) return;
        for (const auto& weak : GameController::Instance()->WaterBodyList) {
            engine::Rigidbody2D* body = weak.Get();
            if (!body || !body->Simulated()) continue;
            const engine::GameObject& drop = body->GetGameObject();
            if (drop.Layer() != layer || !drop.ActiveInHierarchy()) continue;
            out.push_back({drop.Position().XY(), reach});
        }
    };
}
