#pragma once
// The one table of scenes: every scene's name, build number and the function that builds it.
#include <string_view>

namespace engine {
class Scene;
class World;
}  // namespace engine

using SceneBuildFn = void (*)(engine::Scene&);

// The builder of a scene by name; null for a scene without contents of its own yet.
SceneBuildFn SceneBuilderFor(std::string_view name);
// Registers every scene of the build table with the world.
void RegisterAllScenes(engine::World& world);

void BuildSplashScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);
