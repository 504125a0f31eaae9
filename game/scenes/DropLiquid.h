#pragma once
// What each liquid layer draws: the drops on its physics layer. The level controller keeps every
// drop's body (each drop adds its own when it starts), so a layer walks that list each frame and
// takes the active, simulated drops whose object is on its layer.
#include "engine/liquid/MetaballRenderer.h"

class DropLiquid {
public:
    // `reach` is the liquid's radius around each drop, in world units.
    static engine::MetaballRenderer::BlobSource OnLayer(int layer, float reach);
};
