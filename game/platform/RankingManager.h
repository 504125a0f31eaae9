#pragma once
// Reports scores to the platform leaderboard and opens it (on the "NativeManager" object).
#include "engine/core/Event.h"
#include "frame/SingletonComponent.h"

class Decimal;
class RankingPlugin;

class RankingManager : public SingletonComponent<RankingManager> {
public:
    // Raised after the leaderboard was asked for (AdManager shows its optional advert then).
    engine::Event<> OnShowLeaderBoard;

    void ShowLeaderBoard();
    void ReportScore(int rankingNo, int score);
    // The service gets the score truncated toward zero.
    void ReportScore(int rankingNo, float score);
    // Ranking 1.
    void ReportScore(int score);
    // Ranking 1, the score in hundredths (0.5 reaches the service as 50).
    void ReportScore(float score);
    void ReportScore(const Decimal& score);

protected:
    void Init() override;

private:
    RankingPlugin* _rankingPlugin = nullptr;
};
