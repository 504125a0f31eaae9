#include "Scripts/Constants/AutoCreating/SceneName.h"

// The table is constant data; this check keeps build numbers and indices in step.
static_assert([] {
    for (std::size_t i = 0; i < SCENE_TABLE.size(); ++i)
        if (SCENE_TABLE[i].buildNo != static_cast<int>(i)) return false;
    return true;
}());
