#pragma once
// A per-process scratch record of the last level played, shared between scenes.

class CacheData {
public:
    // Loaded on first access (its values then reset to a fresh record); later calls keep values.
    static CacheData& Entity();
    static void ResetForTests();
    void Refresh();

    bool IsClear = false;
    bool IsNewRecored = false;
    int StageNo = 1;
    float CurrentScore = 0;
};
