#pragma once
// The five level scenes and the table that registers them by name and build number.
//   "Game"    a plain level (and the tutorial): two containers over one of the ordinary glasses
//   "Game_2"  the same, with a pool of third-colour water poured into the glass on levels that have it
//   "Game_3"  the bonus level
//   "Game_4"  a level whose third colour an automatic pipe pours from above
//   "Load"    a collection level: one of twelve picture glasses, gates closer together over its mouth
namespace engine {
class Scene;
class World;
}  // namespace engine

void BuildGameScene(engine::Scene& scene);
void BuildGame2Scene(engine::Scene& scene);
void BuildGame3Scene(engine::Scene& scene);
void BuildGame4Scene(engine::Scene& scene);
void BuildLoadScene(engine::Scene& scene);

// Registers the five scenes with the world under their names and build numbers (SCENE_TABLE).
void RegisterGameScenes(engine::World& world);
