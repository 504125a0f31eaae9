#pragma once
// The leaderboard calls of RankingManager, made on the shared service object.
#include "platform/NativePlugin.h"

class RankingPlugin : public NativePlugin {
public:
    void ShowLeaderBoard();
    void ReportScore(int rankingNo, int score);
};
