#pragma once
// The templates the level code copies at play time: drops of each colour, gems, and the pool of
// third-colour water that "Game_2" pours into the glass before play.
#include "engine/core/Prefab.h"

class LevelPrefabs {
public:
    // A drop of kind `type` (1 first colour, 2 second, 4 third) on its water layer.
    static engine::Prefab Drop(int type);
    // A gem of the first (1) or second (2) colour.
    static engine::Prefab Gem(int type);
    // Third-colour drops lying in glass 0, already part of the mix's source (Bonus drops). Its
    // object's name carries "Game_2", which is how a reset knows to clear them.
    static engine::Prefab BonusWater();
    // Sets a fresh object up as a drop of kind `type` (the body of Drop's template).
    static void MakeDrop(engine::GameObject& drop, int type, bool bonus = false);
};
