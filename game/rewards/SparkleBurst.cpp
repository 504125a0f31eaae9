/*
 * Plays sprites as particles from a fixed pool: Awake makes the pieces once, and later bursts
 * reuse them. Play hands each piece to Launch with a random delay, Launch builds its flight as one
 * tween sequence, and Landed ends the flight by launching the piece again or hiding it. _pieces,
 * _flights and _inFlight share one index, so they must keep the same length.
 */
#include "rewards/SparkleBurst.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISprite.h"

namespace {

// The share of a piece's life spent bursting out; the rest it drifts and fades.
constexpr float BURST_SHARE = 0.4f;
// A burst launches its pieces within this window, so it reads as one pop and not a wall.
constexpr float BURST_SPREAD = 0.08f;
constexpr float START_SCALE = 0.3f;

}  // namespace

void SparkleBurst::Awake() {
    for (int i = 0; i < count; ++i) {
        engine::GameObject& piece = GetWorld().CreateObject(Name() + " piece", &GetGameObject());
        auto& sprite = piece.AddComponent<engine::UISprite>(spriteName);
        sprite.SetSize(pieceSize);
        sprite.SetDepth(depth);
        // Colours repeat in order: with three of them, piece 4 takes colors[1]. An empty list
        // leaves the sprite's own colour.
        if (!colors.empty()) sprite.SetColor(colors[static_cast<std::size_t>(i) % colors.size()]);
        piece.SetActive(false);
        _pieces.push_back(&piece);
    }
    _flights.resize(_pieces.size());
    _inFlight.assign(_pieces.size(), false);
}

void SparkleBurst::OnEnable() {
    if (playOnEnable) Play();
}

void SparkleBurst::OnDisable() {
    // The flights are owned by this component and have died with it; only the looks are left.
    _playing = false;
    Clear();
}

void SparkleBurst::Play() {
    Clear();
    _playing = true;
    // A loop spreads its first launches over a whole lifetime, so the pieces come as a stream
    // instead of in waves: with the default lifetime, 0 to 0.9 s against 0 to 0.08 s for a single
    // burst.
    for (std::size_t i = 0; i < _pieces.size(); ++i)
        Launch(i, engine::Random::Range(0.0f, loop ? lifetime : BURST_SPREAD));
}

void SparkleBurst::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

// A piece counts from its Launch, so one still waiting out its delay, and not yet visible, is
// included.
int SparkleBurst::PiecesInFlight() const {
    int n = 0;
    for (bool flying : _inFlight) n += flying ? 1 : 0;
    return n;
}

// Leaves _playing alone; the callers set it themselves.
void SparkleBurst::Clear() {
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        _flights[i].Kill();
        _inFlight[i] = false;
        if (_pieces[i]) _pieces[i]->SetActive(false);
    }
}

void SparkleBurst::Launch(std::size_t index, float delay) {
    engine::GameObject& piece = *_pieces[index];
    auto* sprite = piece.GetComponent<engine::UISprite>();
    if (!sprite) return;
    engine::TweenSystem& tweens = engine::Tweens(GetWorld());

    float angle = engine::Random::Range(0.0f, 360.0f) * engine::DEG_TO_RAD;
    float distance = engine::Random::Range(minDistance, maxDistance);
    engine::Vec3 out{std::cos(angle) * distance, std::sin(angle) * distance + rise, 0};
    engine::Vec3 drift{engine::Random::Range(-0.25f, 0.25f) * distance, -fall, 0};
    // With the default lifetime of 0.9 s a piece bursts for 0.36 s and fades for 0.54 s.
    float burstTime = lifetime * BURST_SHARE;
    float fadeTime = lifetime - burstTime;
    // Read at launch, when an earlier flight may have left the alpha at 0; the callback below
    // therefore puts it back to 1 and keeps just the colour.
    engine::Color tint = sprite->GetColor();

    engine::Weak<SparkleBurst> self(this);
    _inFlight[index] = true;
    _flights[index].Kill();
    _flights[index] = tweens.CreateSequence()
                          .AppendInterval(delay)
                          .AppendCallback([&piece, sprite, tint] {
                              piece.SetLocalPosition({0, 0, 0});
                              piece.SetLocalScale({START_SCALE, START_SCALE, 1});
                              piece.SetLocalRotation(engine::Random::Range(0.0f, 360.0f));
                              sprite->SetColor(tint.WithAlpha(1));
                              piece.SetActive(true);
                          })
                          .Append(tweens.LocalMove(piece, out, burstTime).SetEase(engine::Ease::OutCubic))
                          .Join(tweens.Scale(piece, 1.0f, burstTime).SetEase(engine::Ease::OutBack))
                          .Append(tweens.LocalMove(piece, out + drift, fadeTime)
                                      .SetEase(fall > 0 ? engine::Ease::InQuad : engine::Ease::OutSine))
                          .Join(tweens.Fade(*sprite, 0, fadeTime).SetEase(engine::Ease::InQuad))
                          .Join(tweens.LocalRotate(piece, spin, fadeTime).SetRelative())
                          .OnComplete([self, index] {
                              if (self) self->Landed(index);
                          })
                          .SetOwner(*this);
}

void SparkleBurst::Landed(std::size_t index) {
    // Cleared before the count below, so the last piece to land finds 0 in flight and ends the
    // burst.
    _inFlight[index] = false;
    if (_playing && loop) {
        Launch(index, engine::Random::Range(0.0f, lifetime * 0.25f));
        return;
    }
    _pieces[index]->SetActive(false);
    if (PiecesInFlight() == 0) _playing = false;
}
