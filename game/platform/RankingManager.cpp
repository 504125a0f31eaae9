/*
 * Sends scores to the native leaderboard through a RankingPlugin that Init adds to the same
 * object. The overloads without a ranking number fill in ranking 1 and pass on to the numbered
 * ones, which log the score and call the plugin. Before Init has run, calls are still logged but
 * reach no service.
 */
#include "platform/RankingManager.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "data/Decimal.h"
#include "engine/log/Log.h"
#include "platform/RankingPlugin.h"

namespace {

// The shortest text that reads back as the same float (3.99, not 3.99000001).
std::string FloatText(float value) {
    char text[32];
    // The shortest text of a float is far below 32 characters, so the conversion cannot run out of
    // room.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

void RankingManager::Init() {
    _rankingPlugin = &GetGameObject().AddComponent<RankingPlugin>();
    _rankingPlugin->Init(false, "");
}

void RankingManager::ShowLeaderBoard() {
    engine::Log::Debug("ShowLeaderBoard");
    if (_rankingPlugin) _rankingPlugin->ShowLeaderBoard();
    OnShowLeaderBoard.Raise();
}

void RankingManager::ReportScore(int rankingNo, int score) {
    engine::Log::Debug(std::to_string(rankingNo) + ", スコア:" + std::to_string(score));
    if (_rankingPlugin) _rankingPlugin->ReportScore(rankingNo, score);
}

void RankingManager::ReportScore(int rankingNo, float score) {
    engine::Log::Debug(std::to_string(rankingNo) + ", スコア:" + FloatText(score));
    if (_rankingPlugin) _rankingPlugin->ReportScore(rankingNo, static_cast<int>(score));
}

void RankingManager::ReportScore(int score) { ReportScore(1, score); }

void RankingManager::ReportScore(float score) { ReportScore(1, score * 100); }

void RankingManager::ReportScore(const Decimal& score) {
    // Goes through text to a double and is scaled there: "12.5" becomes 1250 before the numbered
    // float overload truncates it.
    double value = std::strtod(score.ToString().c_str(), nullptr);
    ReportScore(1, static_cast<float>(value * 100));
}
