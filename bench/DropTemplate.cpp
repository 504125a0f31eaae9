// The drop template of the game's scenes, read from the scene "Game" when it has been built: its
// refill counter holds the first-colour drop template, and a copy made from it carries the circle.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "GameWorld.h"
#include "PileWorld.h"
#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "autoplay/SoloLevel.h"
#include "core/Counter.h"
#include "engine/physics/CircleCollider2D.h"
#include "scenes/SceneRegistry.h"

namespace bench {

// Loads the scene on the first call only; later calls return the kept material and source,
// whatever scratchDir they pass.
DropMaterial GameDropMaterial(const std::string& scratchDir, std::string& source) {
    static DropMaterial material;
    static std::string from;
    if (!from.empty()) {
        source = from;
        return material;
    }
    // Set before the attempt, so a failure at any step below leaves the default material with this
    // label, and the non-empty text also marks the lookup as done.
    from = "no drop template in the game's scenes yet; the default radius";
    if (SceneBuilderFor(SceneName::GAME)) {
        std::error_code ec;
        auto store = std::filesystem::path(scratchDir) / "template.json";
        {
            GameWorld game(store.string(), 1080, 1920);
            if (game.Open()) {
                // The attempt is prepared before the load, the same order StartLevel keeps.
                SoloLevel::PrepareFreshAttempt(1, std::string(SceneName::GAME));
                game.world.LoadSceneNow(std::string(SceneName::GAME));
                Counter* counter = game.world.FindObjectOfType<Counter>(true);
                if (counter && counter->WaterA.Valid()) {
                    // The copy is built, measured and destroyed within one build bracket; its
                    // values must be read before Destroy.
                    game.world.BeginBuild();
                    engine::GameObject& copy = game.world.CreateObject("template");
                    counter->WaterA.build(copy);
                    if (auto* circle = copy.GetComponentInChildren<engine::CircleCollider2D>(true)) {
                        // The larger axis by absolute value, so mirroring cannot make the radius
                        // negative: radius 0.5 at scale (-0.2, 0.1) gives 0.1.
                        float scale =
                            std::max(std::fabs(copy.LossyScale().x), std::fabs(copy.LossyScale().y));
                        material.radius = circle->Radius() * scale;
                        material.density = circle->Density();
                        material.friction = circle->Friction();
                        material.bounciness = circle->Bounciness();
                        from = "the game's drop template";
                    }
                    game.world.Destroy(&copy);
                    game.world.EndBuild();
                }
            }
        }
        // Runs once the GameWorld's scope has closed; the error code form does not throw if the
        // removal fails.
        std::filesystem::remove(store, ec);
    }
    source = from;
    return material;
}

}  // namespace bench
