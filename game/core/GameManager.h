#pragma once
// The general score keeping of a game between Begin and End: the score, the best scores (reported
// to the ranking service), the shared record of the last game, and the move to the result scene.
// Its behaviour follows the project's game type; in the Mini type (the colour-mixing flow) nothing
// begins or ends such a game and the manager stays idle.
#include "engine/core/Event.h"
#include "frame/SingletonComponent.h"

class GameManager : public SingletonComponent<GameManager> {
public:
    static constexpr float CLEAR_SOUND_DELAY = 0.5f;
    static constexpr float CLEAR_SECONDS = 3.0f;  // from the end of a cleared game to the scene change
    static constexpr float MISS_SECONDS = 0.9f;

    // Raised by End with whether the game was cleared; then with every new score.
    engine::Event<bool> OnGameEnd;
    engine::Event<int> OnChangeScore;

    bool IsPlayingGame() const { return _isPlayingGame; }
    int Score() const { return _score; }

    void Begin();
    void AddScore(int score);
    // Ends a running game (nothing when none runs): records, reports, sounds, then the scene "Skin".
    void End(bool isClear);

    void Start() override;

protected:
    void Init() override;

private:
    engine::Routine MoveToResult(bool isClear);

    bool _isPlayingGame = false;
    int _score = 0;
};
