#pragma once
// A light particle effect for the reward screens: a handful of small sprites burst out of the
// object's centre, drift (or fall, for confetti) and fade. One burst per Play, or a steady stream
// until Stop when it loops. The pieces are children of its object, made when it first wakes.
// Game time; an effect that is hidden stops and drops the pieces in flight.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec.h"
#include "engine/tween/Sequence.h"

class SparkleBurst : public engine::Component {
public:
    // ---- set by the scene ----
    std::string spriteName;                                     // every piece's sprite
    std::vector<engine::Color> colors{engine::Color::White()};  // the pieces take them in turn
    int count = 12;
    engine::Vec2 pieceSize{40, 40};  // UI units
    float minDistance = 80;          // how far a piece flies out from the centre (UI units)
    float maxDistance = 300;
    float rise = 0;         // extra upward travel while bursting out
    float fall = 0;         // how far a piece drops while it fades (confetti)
    float lifetime = 0.9f;  // seconds from launch to gone
    float spin = 0;         // degrees a piece turns over its life
    bool loop = false;      // keeps launching pieces until Stop
    bool playOnEnable = false;
    int depth = 0;  // the pieces' widget depth

    // Starts a burst (or the stream, when looping); a burst already in flight starts over.
    void Play();
    // Stops launching pieces; pieces in flight finish unless clear, which hides them at once.
    void Stop(bool clear = false);
    bool IsPlaying() const { return _playing; }
    // Pieces launched and not yet faded.
    int PiecesInFlight() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Launch(std::size_t index, float delay);
    void Landed(std::size_t index);
    void Clear();

    std::vector<engine::GameObject*> _pieces;
    std::vector<engine::Sequence> _flights;
    std::vector<bool> _inFlight;
    bool _playing = false;
};
