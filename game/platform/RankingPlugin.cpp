/*
 * Passes both leaderboard requests straight to the shared native service object.
 */
#include "platform/RankingPlugin.h"

void RankingPlugin::ShowLeaderBoard() { CommonService().Call("showLeaderBoard", 0); }

void RankingPlugin::ReportScore(int rankingNo, int score) { CommonService().Call("reportScore", rankingNo, score); }
