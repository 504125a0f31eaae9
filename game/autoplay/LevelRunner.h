#pragma once
// Plays levels one by one, each from a fresh first attempt in its own scene loaded alone (no main
// scene, so no screens), and writes one line per level and a summary to its output:
//
//   level 12 scene Game_2: cleared after 1 check, 14.2 s, 118 drops
//   level 13 scene Load: failed after 3 checks, 60.0 s, 97 drops (time limit (filling); glass 0, line 1, ...)
//   autoplay: 341/342 levels cleared
//
// Failed lines end with the reason in parentheses, then the attempt's glass, fill line and the
// glass's needs, so a content fault can be found again. Overflows and retries, when there were any,
// are listed there too. Each level rolls its glass and line from a seed of its own (the --seed value
// plus the level index), so a level plays the same alone as within a range; another --seed plays
// it in other glasses and lines. When the last level is
// done the runner asks the world to quit.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelRange.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameController;

class LevelRunner : public engine::Component {
public:
    struct Job {
        int level = 0;
        std::string scene;
    };

    // The levels of the range in order, each in `scene` or, when it is empty, in its own scene.
    static std::vector<Job> JobsFor(const LevelRange& range, const std::string& scene);

    // Set before the first frame. out must outlive the runner.
    void Configure(std::vector<Job> jobs, LevelPlayer::Limits limits, long long seed, std::ostream& out);

    // The player of the level being played; null between levels.
    const LevelPlayer* Player() const { return _player.get(); }
    int Cleared() const { return _cleared; }
    bool Done() const { return _done; }

    void Update() override;
    void OnDisable() override;

private:
    void BeginJob();
    void EndJob(const LevelOutcome& outcome);

    std::vector<Job> _jobs;
    LevelPlayer::Limits _limits;
    long long _seed = 0;
    std::ostream* _out = nullptr;
    std::size_t _next = 0;
    bool _loading = false;
    long _loadRequestedAt = 0;
    engine::Weak<GameController> _previous;
    std::unique_ptr<LevelPlayer> _player;
    std::string _setting;  // glass, line and needs of the level being played
    int _cleared = 0;
    bool _done = false;
};
