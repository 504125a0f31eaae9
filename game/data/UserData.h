#pragma once
// Everything the player keeps between launches, each value under one key of the engine's
// preference store (engine::Prefs()). There are no instances; every member is static.
//
// Naming: each of the game's properties X is a getter X() and a setter SetX(value); the game's own
// methods (GetTotalGem, UpdateTotalGem, SetSkinStatus …) keep their names.
//
// Five values are cached and reach the store only through Save(): PlayCount, HighScoreDict (and
// HighScore over it), IsMute, TimeOfPushedHouseAdButton and Glass. Their first read loads the
// stored value (the initial value when absent); a setter only replaces the cached value and does
// not mark it loaded, so a value set before its first read gives way to the stored one at that
// read. Every other value is read from the store on each get; most setters flush the store.
//
// A stored list, dictionary or date that cannot be decoded logs an error and reads as the default;
// the stored text is left as it is until the game assigns a new value (Save() skips it until then).
// Main-thread only.
#include <cstdint>
#include <limits>
#include <string>

#include "data/DateTime.h"
#include "data/StringIntDict.h"
#include "data/StringList.h"
#include "engine/core/Event.h"

class UserData {
public:
    // InteruptionTime when nothing (or nothing readable) is stored.
    static constexpr int64_t INTERUPTION_TIME_NONE = std::numeric_limits<int64_t>::max();

    static int LastCatergory;                        // set to 0 at start; nothing else uses it
    static bool ShowGDPR;                            // the native consent service asked for the consent pages
    static engine::Event<> OnGemUpdate;              // after every change of the gem total
    static engine::Event<bool> OnChangeMuteSetting;  // on every assignment of IsMute, with the new value

    // --- Cached values (written by Save only) ---
    static int32_t PlayCount();  // "PLAY_COUNT_KEY", integer, 0
    static void SetPlayCount(int32_t value);
    static const StringIntDict& HighScoreDict();  // "HIGH_SCORE_KEY", serialized dictionary, empty
    static void SetHighScoreDict(StringIntDict value);
    static bool IsMute();  // "IS_MUTE_KEY", boolean, false; the setter raises OnChangeMuteSetting
    static void SetIsMute(bool value);
    static DateTime
    TimeOfPushedHouseAdButton();  // "TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", 2000-01-01 16:32 local
    static void SetTimeOfPushedHouseAdButton(DateTime value);
    static int32_t Glass();  // "GLASS_KEY", integer, 0
    static void SetGlass(int32_t value);
    // The entry "1" of HighScoreDict (0 when absent); the setter assigns that entry.
    static int32_t HighScore();
    static void SetHighScore(int32_t value);

    // --- Direct values ---
    // True only for a stored 1; default 1, or 0 on a device whose model contains "iPad". Set flushes.
    static bool IsVibrate();
    static void SetIsVibrate(bool value);
    static int32_t GetLevelByMode(int32_t mode);  // set flushes
    static void SetLevelByMode(int32_t mode, int32_t level);
    static int32_t GetLevelModeStatus(int32_t mode, int32_t level);
    static void UpdateLevelModeStatus(int32_t mode, int32_t level);  // stores 1 and flushes
    static void ResetLevelModeStatus(int32_t mode, int32_t level);   // stores 0 and flushes
    static int32_t Level();                                          // set flushes
    static void SetLevel(int32_t value);
    static int32_t CurrentLevel();  // set flushes
    static void SetCurrentLevel(int32_t value);
    static int32_t LevelCount();  // default 1; set does not flush
    static void SetLevelCount(int32_t value);
    static int32_t LevelCount1();  // default 0; set does not flush
    static void SetLevelCount1(int32_t value);
    static int32_t LevelCount2();  // default 1; set does not flush
    static void SetLevelCount2(int32_t value);
    static int32_t LevelCount3();  // default 1; set does not flush
    static void SetLevelCount3(int32_t value);
    static int32_t LevelCount4();  // default 1; set does not flush
    static void SetLevelCount4(int32_t value);
    static int32_t Line();  // set flushes
    static void SetLine(int32_t value);
    static bool IsTutorial();  // default true; set flushes
    static void SetIsTutorial(bool value);
    static bool IsFadeIn();  // default false; set flushes
    static void SetIsFadeIn(bool value);
    static int32_t GetTotalGem();
    // Stores the total plus delta (may go below zero), does not flush, then raises OnGemUpdate.
    static void UpdateTotalGem(int32_t delta);
    static int32_t GetSkinStatus(int32_t skin);  // skin 1 always reads 1
    static void SetSkinStatus(int32_t skin);     // stores 1 and flushes
    static int32_t GetSelectedSkin();            // default 1
    static void SetSelectedSkin(int32_t skin);   // does not flush
    static int32_t GetSkinCost(int32_t skin);    // default 3 for 19, 23; 2 for 20, 21, 24, 25; else 1
    static void UpdateSkinCost(int32_t skin);    // stores GetSkinCost(skin) - 1, does not flush
    static bool IsFirstTime();                   // default true; set flushes
    static void SetIsFirstTime(bool value);
    static bool CollectionReady();  // default false; set flushes
    static void SetCollectionReady(bool value);
    static int32_t LastMode();  // default 1; set flushes
    static void SetLastMode(int32_t value);
    static bool NewStage();  // default true; set flushes
    static void SetNewStage(bool value);
    static StringList RandomLevel();  // the coming levels' scenes; set does not flush
    static void SetRandomLevel(const StringList& value);
    static StringList RandomLevelBK();  // the list as built for the group; set does not flush
    static void SetRandomLevelBK(const StringList& value);
    // A packed UTC date-time, INTERUPTION_TIME_NONE when none is stored. The setter ignores a
    // moment earlier than the stored one, otherwise stores it (as base-2 digits) and flushes.
    static int64_t InteruptionTime();
    static void SetInteruptionTime(int64_t value);
    static int32_t GetCollectionStatus(int32_t level);
    static void UpdateCollectionStatus(int32_t level);  // stores 1 and flushes
    static bool CanSendFacebookEvent();                 // default true; any non-zero integer is true
    static void SetCanSendFacebookEvent(bool value);    // flushes

    // Writes the five cached values (each through its getter), flushes the store and logs
    // "Save PlayerPrefs".
    static void Save();
    // Removes the first entry of RandomLevel and stores the list (no flush).
    static void UpdateRandomLevel();
    // How many of the skins 1 … 27 are owned.
    static int32_t GetUnlockAllSkin();

    // Back to the values of a fresh process: caches unloaded, events without handlers.
    static void ResetForTests();

private:
    static bool _isInitializedPlayCount;
    static bool _isInitializedHighScoreDict;
    static bool _isInitializedMuteSetting;
    static bool _isInitializedTimeOfPushedHouseAdButton;
    static bool _isInitializedGlassKey;
    static int32_t _playCount;
    static StringIntDict _highScoreDict;
    static bool _isMute;
    static DateTime _timeOfPushedHouseAdButton;
    static int32_t _glass;
    static bool _isTutorial;
    static bool _isFadeIn;
    // A cached value whose stored text could not be decoded, so Save() must not overwrite it yet.
    static bool _keepStoredHighScoreDict;
    static bool _keepStoredTimeOfPushedHouseAdButton;
};
