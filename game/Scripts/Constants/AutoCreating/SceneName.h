/*
 * Ties each scene name to its build number through SCENE_TABLE, whose order SceneTable.cpp checks
 * at compile time. A new scene needs a name, a number, a row at that index and a larger array
 * size.
 */
#pragma once
// Scene names and build numbers: the one table every scene lookup reads.
#include <array>
#include <string_view>

namespace SceneName {
inline constexpr std::string_view SPLASH = "Splash";
inline constexpr std::string_view CHEAT = "Cheat";
inline constexpr std::string_view COLLECTION = "Collection";
inline constexpr std::string_view GAME = "Game";
inline constexpr std::string_view GAME_2 = "Game_2";
inline constexpr std::string_view GAME_3 = "Game_3";
inline constexpr std::string_view GAME_4 = "Game_4";
inline constexpr std::string_view LOAD = "Load";
inline constexpr std::string_view SKIN = "Skin";
inline constexpr std::string_view UIMAIN = "UIMain";
}  // namespace SceneName

namespace SceneNo {
// Numbers run from 0 without gaps because each is also a table index: GAME_2 is row 4. Inserting
// one shifts all later numbers.
inline constexpr int SPLASH = 0;
inline constexpr int CHEAT = 1;
inline constexpr int COLLECTION = 2;
inline constexpr int GAME = 3;
inline constexpr int GAME_2 = 4;
inline constexpr int GAME_3 = 5;
inline constexpr int GAME_4 = 6;
inline constexpr int LOAD = 7;
inline constexpr int SKIN = 8;
inline constexpr int UIMAIN = 9;
}  // namespace SceneNo

// The names view string literals, so entries can be copied freely without owning any text.
struct SceneEntry {
    std::string_view name;
    int buildNo;
};

// Every scene in build order; the index is the build number.
inline constexpr std::array<SceneEntry, 10> SCENE_TABLE{{
    {SceneName::SPLASH, SceneNo::SPLASH},
    {SceneName::CHEAT, SceneNo::CHEAT},
    {SceneName::COLLECTION, SceneNo::COLLECTION},
    {SceneName::GAME, SceneNo::GAME},
    {SceneName::GAME_2, SceneNo::GAME_2},
    {SceneName::GAME_3, SceneNo::GAME_3},
    {SceneName::GAME_4, SceneNo::GAME_4},
    {SceneName::LOAD, SceneNo::LOAD},
    {SceneName::SKIN, SceneNo::SKIN},
    {SceneName::UIMAIN, SceneNo::UIMAIN},
}};
