#pragma once
// Which scene plays a level, and the player's store as it stands before the first attempt at a
// level, so that a level can be played on its own without going through the ones before it.
#include <string>
#include <string_view>

class SoloLevel {
public:
    // The five scenes that hold a level.
    static bool IsGameScene(std::string_view name);
    // The scene of level index `level` in the normal sequence: the bonus scene for the sixth level of
    // every group of six, otherwise the scene of its stage table row. "Game" when the row is missing.
    static std::string SceneOfLevel(int level);
    // Writes what the level controller reads at a new level: tutorial done, level index and number,
    // a scene list holding only `scene` (so that scene's rules apply), a new stage (glass and line
    // are rolled), no retry pending. The glass stored from "the level before" follows the index and
    // the seed, so a level rolls the same glass whatever was played before it, and another seed
    // gives the other glass.
    static void PrepareFreshAttempt(int level, const std::string& scene, long long seed = 0);
};
